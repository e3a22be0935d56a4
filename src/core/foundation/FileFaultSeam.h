// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace larkwell {

// The system calls on data files at which a test build can inject a failure (see below).
enum class FileOperation {
    Open,   // any open of a data file or of a temporary file beside it
    Write,  // each write of bytes to an output or append file
    Flush,  // each flush of buffered output
    Sync,   // the sync of a staged temporary file
    Rename, // the rename that puts a staged file in place
};

// Zero when the call on `path` may go ahead; otherwise the errno that a test's hook (below) makes
// it fail with, set in errno as the call would set it. Always zero outside test builds. Every
// file the core opens or writes asks it (data files, the folder's lock, backups, shipped files),
// so that the tests' fault and kill walks reach them all.
[[nodiscard]] int injectedFileFault(FileOperation operation, const std::string &path) noexcept;

// Renames `from` to `to`, as the fault seam allows: false when the rename failed (errno says
// why) or a test's hook made it fail.
[[nodiscard]] bool renameAskingFaults(const std::string &from, const std::string &to) noexcept;

#ifdef LARKWELL_FILE_FAULTS
// For tests only (builds with the test suites): a hook that runs before each of those calls, so
// that a failure can be injected at any point of a read or a write. A hook that returns an
// errno value makes that call fail with it, without the call being made; 0 lets it go through.
// nullptr removes the hook. Not for use while another thread reads or writes files. Builds
// without the tests have no hook and pay nothing for it.
using FileFaultHook = int (*)(FileOperation operation, const char *path);
void setFileFaultHookForTesting(FileFaultHook hook) noexcept;
#endif

} // namespace larkwell
