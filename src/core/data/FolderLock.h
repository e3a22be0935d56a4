#pragma once

#include "core/data/DataFileRegistry.h"

#include <string>
#include <string_view>

namespace larkwell {

// The lock file that the desktop program holds in its data folder for as long as it runs.
inline constexpr std::string_view folderLockFileName = lockFile.pattern;

// The data folder's lock, taken without waiting: a program that finds the folder held goes on
// without writing instead of waiting for the holder to end.
//
// The file is the one the desktop program's lock writes and reads: created exclusively, held
// with a whole-file lock for as long as it exists, and holding five lines (the process id, the
// name of the running executable, the host name, the machine id and the boot id). A lock whose
// holder is gone (its process ended, or the machine restarted since) is taken over, judged as
// the desktop program judges it; a lock from another machine is never taken over. A file that
// is still locked by a live holder is never removed, whatever its contents say.
class FolderLock {
  public:
    enum class State {
        Held,          // this process holds the lock until the object is destroyed
        HeldElsewhere, // another running program holds it
        Unavailable,   // no lock can be made here (a read-only folder, no permission)
    };

    // One attempt, and a second after removing a stale lock: never blocks, never waits.
    [[nodiscard]] static FolderLock tryTake(const std::string &directory = ".");

    FolderLock(FolderLock &&other) noexcept;
    FolderLock &operator=(FolderLock &&other) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock(); // releases a held lock: the file is removed

    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] bool held() const noexcept { return state_ == State::Held; }

    // The contents this process writes into a lock file it takes.
    [[nodiscard]] static std::string contentsForThisProcess();

  private:
    FolderLock(State state, std::string path, int fd) noexcept
        : state_(state), path_(std::move(path)), fd_(fd) {}
    void release() noexcept;

    State state_ = State::Unavailable;
    std::string path_;
    int fd_ = -1;
};

} // namespace larkwell
