#include "FileFaults.h"

#include "foundation/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace larkwell::testing {

namespace {

struct RenameFaults {
    std::set<int> failing;
    std::function<void(int)> beforeRename;
    int count = 0;
};

RenameFaults faults;

int faultyRename(const char *from, const char *to) {
    const int number = ++faults.count;
    if (faults.beforeRename)
        faults.beforeRename(number);
    if (faults.failing.count(number) != 0) {
        errno = ENOSPC;
        return -1;
    }
    return std::rename(from, to);
}

} // namespace

FailingRenames::FailingRenames(std::set<int> failing, std::function<void(int)> beforeRename) {
    faults = RenameFaults{std::move(failing), std::move(beforeRename), 0};
    setRenameFunctionForTesting(&faultyRename);
}

FailingRenames::~FailingRenames() {
    setRenameFunctionForTesting(nullptr);
    faults = RenameFaults{};
}

int FailingRenames::count() const noexcept {
    return faults.count;
}

bool runningAsRoot() noexcept {
    return ::geteuid() == 0;
}

} // namespace larkwell::testing
