#pragma once

#include <string>

namespace larkwell {

// The data folder's lock, in the form the desktop program takes it: the file brenvale.lock,
// created exclusively, holding the holder's process id, program name and host, one a line, and
// locked with flock for as long as it is held. A lock whose process no longer runs on this host
// was left by a crash and counts as free.
class FolderLock {
  public:
    // Whether another running program holds the working directory's data folder. Creates
    // nothing.
    [[nodiscard]] static bool heldByAnother();

    // Takes the lock; throws CalcError when another program holds it or it cannot be made.
    FolderLock();
    ~FolderLock(); // removes the lock file again
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

  private:
    int fd_ = -1;
};

inline constexpr const char *folderHeldText =
    "The desktop program is running on this data folder. Close it, then try again.";

} // namespace larkwell
