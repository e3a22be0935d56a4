// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/TextFile.h"

#include <array>
#include <cerrno>
#include <functional>
#include <set>
#include <string>

namespace larkwell::testing {

// The operations at which a failure can be injected, in a fixed order for tables of cases.
inline constexpr std::array<FileOperation, 5> fileOperations = {
    FileOperation::Open, FileOperation::Write, FileOperation::Flush, FileOperation::Sync,
    FileOperation::Rename};
[[nodiscard]] std::string operationName(FileOperation operation);

// Counts the data-file operations while the object lives and, when asked, makes one of them
// fail: the `number`-th call (from 1) of `operation` fails with `error` without being made.
// One FileFaults or FailingRenames object at a time.
class FileFaults {
  public:
    FileFaults(); // counts only
    FileFaults(FileOperation operation, int number, int error = ENOSPC);
    // Asks `decide` before each call, with the call's number among those of its operation: the
    // errno to fail it with, or 0 to let it go through. It may also stop the process there.
    explicit FileFaults(std::function<int(FileOperation, int)> decide);
    ~FileFaults();
    FileFaults(const FileFaults &) = delete;
    FileFaults &operator=(const FileFaults &) = delete;

    // How many calls of `operation` were asked for so far, the failed one included.
    [[nodiscard]] int count(FileOperation operation) const noexcept;
    // Whether the failing call was reached.
    [[nodiscard]] bool injected() const noexcept;
};

// Injects failures into the renames that put staged data files in place, for as long as the
// object lives. Renames are numbered from 1 in the order they happen; those in `failing` fail
// with ENOSPC, the others go through. `beforeRename`, when set, runs before each rename with
// its number, so a test can look at the files at that moment. One object at a time.
class FailingRenames {
  public:
    explicit FailingRenames(std::set<int> failing, std::function<void(int)> beforeRename = {});
    ~FailingRenames();
    FailingRenames(const FailingRenames &) = delete;
    FailingRenames &operator=(const FailingRenames &) = delete;

    // How many renames were asked for so far.
    [[nodiscard]] int count() const noexcept;
};

} // namespace larkwell::testing
