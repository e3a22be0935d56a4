#pragma once

#include <functional>
#include <set>

namespace larkwell::testing {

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

// Root may read and write files whatever their permissions, so tests of permissions skip then.
[[nodiscard]] bool runningAsRoot() noexcept;

} // namespace larkwell::testing
