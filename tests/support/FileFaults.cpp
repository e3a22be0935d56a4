// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFaults.h"

#include <cstddef>
#include <unistd.h>
#include <utility>

namespace larkwell::testing {

namespace {

// Keeps the shared state behind FileFaults and FailingRenames, which have no data of their own.
// Either constructor resets it and installs faultHook, which numbers each file operation and asks
// decide for an errno. The destructors remove the hook and clear the counts, so these must be read
// while the object lives.
struct Faults {
    std::array<int, fileOperations.size()> counts{};
    // The errno for the call of an operation with its number, 0 to let it go through.
    std::function<int(FileOperation, int)> decide;
    bool injected = false;
};

// Global because the hook is a plain function pointer without a context argument.
Faults faults;

std::size_t indexOf(FileOperation operation) {
    return static_cast<std::size_t>(operation);
}

int faultHook(FileOperation operation, const char * /*path*/) {
    // Counted before the decision, so numbers start at 1 and failed calls are included.
    const int number = ++faults.counts.at(indexOf(operation));
    const int error = faults.decide ? faults.decide(operation, number) : 0;
    if (error != 0)
        faults.injected = true;
    return error;
}

void install(std::function<int(FileOperation, int)> decide) {
    faults = Faults{};
    faults.decide = std::move(decide);
    setFileFaultHookForTesting(&faultHook);
}

void uninstall() {
    // The hook goes first, so that no operation is counted in the cleared state.
    setFileFaultHookForTesting(nullptr);
    faults = Faults{};
}

} // namespace

std::string operationName(FileOperation operation) {
    switch (operation) {
    case FileOperation::Open:
        return "open";
    case FileOperation::Write:
        return "write";
    case FileOperation::Flush:
        return "flush";
    case FileOperation::Sync:
        return "sync";
    case FileOperation::Rename:
        return "rename";
    }
    return "?";
}

FileFaults::FileFaults() {
    install({});
}

FileFaults::FileFaults(FileOperation operation, int number, int error) {
    // Matches one number only, so a later try of the same operation goes through.
    install([operation, number, error](FileOperation called, int calledNumber) {
        return called == operation && calledNumber == number ? error : 0;
    });
}

FileFaults::FileFaults(std::function<int(FileOperation, int)> decide) {
    install(std::move(decide));
}

FileFaults::~FileFaults() {
    uninstall();
}

int FileFaults::count(FileOperation operation) const noexcept {
    return faults.counts[indexOf(operation)];
}

bool FileFaults::injected() const noexcept {
    return faults.injected;
}

FailingRenames::FailingRenames(std::set<int> failing, std::function<void(int)> beforeRename) {
    install([failing = std::move(failing),
             beforeRename = std::move(beforeRename)](FileOperation operation, int number) {
        // Other operations never fail here, though faultHook has counted them.
        if (operation != FileOperation::Rename)
            return 0;
        // Runs before the lookup, so renames about to fail are seen too.
        if (beforeRename)
            beforeRename(number);
        return failing.count(number) != 0 ? ENOSPC : 0;
    });
}

FailingRenames::~FailingRenames() {
    uninstall();
}

int FailingRenames::count() const noexcept {
    return faults.counts[indexOf(FileOperation::Rename)];
}

} // namespace larkwell::testing
