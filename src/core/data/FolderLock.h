// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace larkwell {

// What the lock file says about the program that holds the folder: three lines, its process
// number, the program's name and the computer's name, then the computer's machine id where it
// has one. Host names repeat across computers (two laptops called "localhost" on one shared
// folder); the machine id does not.
struct LockHolder {
    long long pid = 0;
    std::string application;
    std::string host;
    std::string machine; // empty when the record has none

    friend bool operator==(const LockHolder &, const LockHolder &) = default;
};

// The lock file as found in a folder.
struct LockFileReading {
    enum class Kind {
        Missing,    // no entry of that name
        Holder,     // a regular file that names its holder
        Unreadable, // a regular file that names nobody: empty, cut short, garbage, too large
        NotAFile,   // a folder, a link, a FIFO, a device or a socket
    };
    Kind kind = Kind::Missing;
    LockHolder holder; // for Holder
};

// A lock file is a few dozen bytes; anything larger is no lock of this program.
inline constexpr std::size_t maxLockFileSize = 4096;

// The lock file's text for `holder`, and the reading of such a text (nothing when it names no
// holder: the lines must be a process number of 1 or more, a name and a computer's name, each
// of printable ASCII, ended by LF; a fourth line of 32 lowercase hex digits is the machine id,
// and any other fourth line is no part of the holder).
[[nodiscard]] std::string lockFileText(const LockHolder &holder);
[[nodiscard]] std::optional<LockHolder> parseLockFileText(std::string_view text);

// Reads the lock file of `folder` by the rules of the data files: a link is never followed,
// what is not a regular file is never opened, the open never blocks, and at most
// maxLockFileSize bytes are read. Never fails: what cannot be read is Unreadable.
[[nodiscard]] LockFileReading readLockFile(const std::string &folder);

// The name of this computer, as lock files give it.
[[nodiscard]] std::string thisHostName();
// This computer's machine id (the system's 32 hex digits), empty when it has none.
[[nodiscard]] std::string thisMachineId();
// Whether a holder runs on this computer: the same machine id when both sides have one, the
// same host name otherwise.
[[nodiscard]] bool onThisComputer(const LockHolder &holder);

// The lock that keeps a second program off a data folder. The holder keeps the lock file open
// with an exclusive lock of the system on it, so its end (however it comes: a crash, a kill, a
// power cut) frees the folder at once, and the process number in the file is only for people
// to read. A lock whose system lock is free is stale whatever it holds, and is taken over; a
// folder, a link, a FIFO or a device in its place is removed first (a folder only when empty),
// since nothing but this program puts a file of that name there.
//
// On a file system without such locks, a holder named in the file counts as alive while its
// process runs on this computer; one on another computer cannot be checked and counts as alive.
class FolderLock {
  public:
    enum class Status {
        Taken,   // this program holds the folder
        Held,    // another program holds it
        Refused, // nobody holds it, but no lock could be made there: see problem()
    };
    enum class Problem {
        None,
        DiskFull,     // no space (or quota) for the lock file
        NotWritable,  // the folder or the lock file may not be written, or is on a read-only disk
        NotALockFile, // a folder that is not empty lies where the lock file goes
        Other,        // anything else; error() tells
    };

    // Takes the lock of `folder` for `application`, without waiting. Never throws for what the
    // folder holds; the result says what happened.
    static FolderLock take(const std::string &folder, std::string_view application);
    // The same for the command-line tool, which goes on without writing when it cannot.
    static FolderLock tryTake(const std::string &folder = ".") { return take(folder, "larkwell"); }

    FolderLock(FolderLock &&other) noexcept;
    FolderLock &operator=(FolderLock &&other) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    // Releases a lock that was taken: the file is removed, then the system lock freed.
    ~FolderLock();

    [[nodiscard]] Status status() const noexcept { return status_; }
    [[nodiscard]] bool held() const noexcept { return status_ == Status::Taken; }
    [[nodiscard]] Problem problem() const noexcept { return problem_; }
    // The errno behind a problem, 0 when none.
    [[nodiscard]] int error() const noexcept { return error_; }
    // Held: who holds it, when the file says so.
    [[nodiscard]] const std::optional<LockHolder> &holder() const noexcept { return holder_; }
    // Held: whether the holder runs on another computer, where it can neither be asked nor
    // seen to end.
    [[nodiscard]] bool heldElsewhere() const noexcept;
    // Taken: what lay there before and was taken over (Missing when nothing did).
    [[nodiscard]] LockFileReading::Kind replaced() const noexcept { return replaced_; }

  private:
    FolderLock() = default;
    void release() noexcept;

    Status status_ = Status::Refused;
    Problem problem_ = Problem::None;
    int error_ = 0;
    std::optional<LockHolder> holder_;
    LockFileReading::Kind replaced_ = LockFileReading::Kind::Missing;
    FileDescriptor folder_; // the open folder, while taken
    FileDescriptor file_;   // the open lock file, while taken
};

} // namespace larkwell
