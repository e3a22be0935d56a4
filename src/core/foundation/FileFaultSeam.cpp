// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/FileFaultSeam.h"

#include "core/foundation/FileIdentity.h"

#include <cerrno>
#include <cstdio>

namespace larkwell {

namespace {
#ifdef LARKWELL_FILE_FAULTS
// Lets a test's hook fail a file call before it is made, and sends renames through that check. A
// rename asks the hook, then the system, and is noted as the program's own write only once both
// let it through. The hook is a plain shared pointer without a lock.
FileFaultHook faultHook = nullptr;
#endif
} // namespace

int injectedFileFault([[maybe_unused]] FileOperation operation,
                      [[maybe_unused]] const std::string &path) noexcept {
#ifdef LARKWELL_FILE_FAULTS
    if (faultHook != nullptr) {
        const int error = faultHook(operation, path.c_str());
        if (error != 0)
            errno = error;
        return error;
    }
#endif
    return 0;
}

#ifdef LARKWELL_FILE_FAULTS
void setFileFaultHookForTesting(FileFaultHook hook) noexcept {
    faultHook = hook;
}
#endif

bool renameAskingFaults(const std::string &from, const std::string &to) noexcept {
    if (injectedFileFault(FileOperation::Rename, to) != 0 ||
        std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // Comes after the rename because the note records `to` as it stands on the disk now.
    noteOwnWrite(to);
    return true;
}

} // namespace larkwell
