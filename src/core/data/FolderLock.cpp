// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/FolderLock.h"

#include "core/data/SyncFolder.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace larkwell {

namespace {

constexpr const char *lockName = lockFile.pattern.data();

bool printableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

FolderLock::Problem problemOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FolderLock::Problem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return FolderLock::Problem::NotWritable;
    default:
        return FolderLock::Problem::Other;
    }
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// At most maxLockFileSize + 1 bytes of an open file from its start, or nothing on a read error.
std::optional<std::string> readBounded(int fd) {
    std::array<char, maxLockFileSize + 1> buffer{};
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count =
            ::pread(fd, buffer.data() + filled, buffer.size() - filled, static_cast<off_t>(filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    return std::string(buffer.data(), filled);
}

LockFileReading readingOf(int fd) {
    LockFileReading reading{LockFileReading::Kind::Unreadable, {}};
    const std::optional<std::string> text = readBounded(fd);
    if (!text || text->size() > maxLockFileSize)
        return reading;
    if (const std::optional<LockHolder> holder = parseLockFileText(*text)) {
        reading.kind = LockFileReading::Kind::Holder;
        reading.holder = *holder;
    }
    return reading;
}

LockFileReading readLockFileAt(int folder) {
    struct stat info {};
    if (::fstatat(folder, lockName, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {errno == ENOENT ? LockFileReading::Kind::Missing
                                : LockFileReading::Kind::Unreadable,
                {}};
    if (!S_ISREG(info.st_mode))
        return {LockFileReading::Kind::NotAFile, {}};
    if (info.st_size > static_cast<off_t>(maxLockFileSize))
        return {LockFileReading::Kind::Unreadable, {}};
    // Without following a link and without blocking: what was swapped in since the look is
    // refused instead of waited on.
    const int fd =
        injectedFileFault(FileOperation::Open, lockName) != 0
            ? -1
            : ::openat(folder, lockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {errno == ENOENT  ? LockFileReading::Kind::Missing
                : errno == ELOOP ? LockFileReading::Kind::NotAFile
                                 : LockFileReading::Kind::Unreadable,
                {}};
    LockFileReading reading{LockFileReading::Kind::NotAFile, {}};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        reading = readingOf(fd);
    ::close(fd);
    return reading;
}

// Whether a process of that number runs on this computer (one of another user counts).
bool processRuns(long long pid) {
    if (pid <= 0 || pid > INT_MAX)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Writes the record over the open lock file: emptied, written, synced, so that a power cut
// leaves the whole record or an empty file (which the next start takes over).
int writeRecord(int fd, const std::string &text) {
    if (::ftruncate(fd, 0) != 0)
        return errno;
    if (injectedFileFault(FileOperation::Write, lockName) != 0)
        return errno;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count =
            ::pwrite(fd, text.data() + written, text.size() - written, static_cast<off_t>(written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? errno : ENOSPC;
        written += static_cast<std::size_t>(count);
    }
    if (injectedFileFault(FileOperation::Sync, lockName) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

} // namespace

std::string lockFileText(const LockHolder &holder) {
    std::string text =
        std::to_string(holder.pid) + '\n' + holder.application + '\n' + holder.host + '\n';
    if (!holder.machine.empty())
        text += holder.machine + '\n';
    return text;
}

std::optional<LockHolder> parseLockFileText(std::string_view text) {
    std::array<std::string_view, 3> lines;
    for (std::string_view &line : lines) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!printableAscii(line))
            return std::nullopt;
    }
    // A fourth line is the machine id; whatever follows it (a later version's additions) is
    // left alone.
    LockHolder holder;
    const std::string_view pid = lines[0];
    const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), holder.pid);
    if (pid.empty() || error != std::errc() || end != pid.data() + pid.size() || holder.pid <= 0 ||
        lines[2].empty())
        return std::nullopt;
    holder.application = std::string(lines[1]);
    holder.host = std::string(lines[2]);
    if (const std::size_t lineEnd = text.find('\n'); lineEnd != std::string_view::npos) {
        const std::string_view machine = text.substr(0, lineEnd);
        if (printableAscii(machine))
            holder.machine = std::string(machine);
    }
    return holder;
}

LockFileReading readLockFile(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {LockFileReading::Kind::Unreadable, {}};
    LockFileReading reading = readLockFileAt(fd);
    ::close(fd);
    return reading;
}

std::string thisHostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0)
        return "localhost";
    std::string host(name.data());
    // A name that a lock file could not hold (it would read as garbage) is replaced.
    return host.empty() || !printableAscii(host) ? std::string("localhost") : host;
}

std::string thisMachineId() {
    for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        std::array<char, 64> buffer{};
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        std::string id(buffer.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
        while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
            id.pop_back();
        if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos)
            return id;
    }
    return {};
}

bool onThisComputer(const LockHolder &holder) {
    static const std::string machine = thisMachineId();
    if (!holder.machine.empty() && !machine.empty())
        return holder.machine == machine;
    return holder.host == thisHostName();
}

FolderLock FolderLock::take(const std::string &folder, std::string_view application) {
    FolderLock lock;
    const auto refuse = [&lock](int error, Problem problem) {
        lock.status_ = Status::Refused;
        lock.error_ = error;
        lock.problem_ = problem;
    };
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        refuse(errno, problemOf(errno));
        return lock;
    }
    const LockHolder self{::getpid(), std::string(application), thisHostName(), thisMachineId()};
    const bool syncedFolder = syncFolderRoot(folder).has_value();
    // Each round either ends or removes what stood in the way; another program doing the same
    // at the same moment may send it round a few times.
    for (int round = 0; round < 16; ++round) {
        struct stat found {};
        const bool existed = ::fstatat(dir, lockName, &found, AT_SYMLINK_NOFOLLOW) == 0;
        if (existed && !S_ISREG(found.st_mode)) {
            lock.replaced_ = LockFileReading::Kind::NotAFile;
            const bool isFolder = S_ISDIR(found.st_mode);
            if (::unlinkat(dir, lockName, isFolder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT) {
                const int error = errno;
                refuse(error, isFolder && (error == ENOTEMPTY || error == EEXIST)
                                  ? Problem::NotALockFile
                                  : problemOf(error));
                ::close(dir);
                return lock;
            }
            continue;
        }
        const int fd =
            injectedFileFault(FileOperation::Open, lockName) != 0
                ? -1
                : ::openat(dir, lockName,
                           O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0) {
            // Swapped for a link or a folder since the look: look again.
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
                continue;
            refuse(errno, problemOf(errno));
            ::close(dir);
            return lock;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        bool systemLocks = true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                const LockFileReading reading = readingOf(fd);
                ::close(fd);
                ::close(dir);
                lock.status_ = Status::Held;
                if (reading.kind == LockFileReading::Kind::Holder)
                    lock.holder_ = reading.holder;
                return lock;
            }
            if (errno == EINTR) {
                ::close(fd);
                continue;
            }
            systemLocks = false; // a file system without them
        }
        // The name may have been removed or replaced between the open and the lock (its holder
        // ending, another program taking it over): then this lock guards a file nobody sees.
        struct stat now {};
        if (::fstatat(dir, lockName, &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, opened)) {
            ::close(fd);
            continue;
        }
        const LockFileReading reading = readingOf(fd);
        const bool named = reading.kind == LockFileReading::Kind::Holder;
        // A holder on another computer can be neither asked nor seen to end, and a file system
        // without locks leaves the process number as the only sign of life. In a synced folder,
        // though, each computer has its own copy: a record from another computer travelled
        // with the sync and holds nothing here.
        if (named &&
            ((!onThisComputer(reading.holder) && !syncedFolder) ||
             (!systemLocks && reading.holder.pid != self.pid && processRuns(reading.holder.pid)))) {
            ::close(fd);
            ::close(dir);
            lock.status_ = Status::Held;
            lock.holder_ = reading.holder;
            return lock;
        }
        if (existed && lock.replaced_ == LockFileReading::Kind::Missing)
            lock.replaced_ = reading.kind;
        if (const int error = writeRecord(fd, lockFileText(self)); error != 0) {
            // Nothing half-made stays behind: the next start finds the folder as before, less
            // a stale lock.
            ::unlinkat(dir, lockName, 0);
            ::close(fd);
            ::close(dir);
            refuse(error, problemOf(error));
            return lock;
        }
        lock.status_ = Status::Taken;
        lock.folder_ = dir;
        lock.file_ = fd;
        return lock;
    }
    ::close(dir);
    refuse(EAGAIN, Problem::Other);
    return lock;
}

FolderLock::FolderLock(FolderLock &&other) noexcept
    : status_(other.status_), problem_(other.problem_), error_(other.error_),
      holder_(std::move(other.holder_)), replaced_(other.replaced_),
      folder_(std::exchange(other.folder_, -1)), file_(std::exchange(other.file_, -1)) {}

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept {
    if (this != &other) {
        release();
        status_ = other.status_;
        problem_ = other.problem_;
        error_ = other.error_;
        holder_ = std::move(other.holder_);
        replaced_ = other.replaced_;
        folder_ = std::exchange(other.folder_, -1);
        file_ = std::exchange(other.file_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() noexcept {
    if (file_ >= 0) {
        // Removed only while it is still this program's file: one that someone put in its
        // place belongs to another program.
        struct stat mine {};
        struct stat now {};
        if (::fstat(file_, &mine) == 0 &&
            ::fstatat(folder_, lockName, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(mine, now))
            ::unlinkat(folder_, lockName, 0);
        ::close(file_);
        file_ = -1;
    }
    if (folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
}

bool FolderLock::heldElsewhere() const noexcept {
    return status_ == Status::Held && holder_ && !onThisComputer(*holder_);
}

} // namespace larkwell
