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

// The system's machine id: 32 lowercase hex digits. Only such a line tells computers apart.
bool isMachineId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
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
    const FileDescriptor fd(
        injectedFileFault(FileOperation::Open, lockName) != 0
            ? -1
            : ::openat(folder, lockName,
                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return {errno == ENOENT  ? LockFileReading::Kind::Missing
                : errno == ELOOP ? LockFileReading::Kind::NotAFile
                                 : LockFileReading::Kind::Unreadable,
                {}};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {LockFileReading::Kind::NotAFile, {}};
    return readingOf(fd.get());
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
    // left alone. Anything else there (a damaged record, a hand edit) is no machine id: it must
    // not make this computer's own stale lock look like another computer's, which would lock
    // the user out of their own folder.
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
        if (isMachineId(machine))
            holder.machine = std::string(machine);
    }
    return holder;
}

LockFileReading readLockFile(const std::string &folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return {LockFileReading::Kind::Unreadable, {}};
    return readLockFileAt(fd.get());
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
        const FileDescriptor fd(::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!fd.valid())
            continue;
        std::array<char, 64> buffer{};
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        std::string id(buffer.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
        while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
            id.pop_back();
        if (isMachineId(id))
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
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
        refuse(errno, problemOf(errno));
        return lock;
    }
    const LockHolder self{::getpid(), std::string(application), thisHostName(), thisMachineId()};
    const bool syncedFolder = syncFolderRoot(folder).has_value();
    // Each round either ends or removes what stood in the way; another program doing the same
    // at the same moment may send it round a few times.
    for (int round = 0; round < 16; ++round) {
        struct stat found {};
        const bool existed = ::fstatat(dir.get(), lockName, &found, AT_SYMLINK_NOFOLLOW) == 0;
        if (existed && !S_ISREG(found.st_mode)) {
            lock.replaced_ = LockFileReading::Kind::NotAFile;
            const bool isFolder = S_ISDIR(found.st_mode);
            if (::unlinkat(dir.get(), lockName, isFolder ? AT_REMOVEDIR : 0) != 0 &&
                errno != ENOENT) {
                const int error = errno;
                refuse(error, isFolder && (error == ENOTEMPTY || error == EEXIST)
                                  ? Problem::NotALockFile
                                  : problemOf(error));
                return lock;
            }
            continue;
        }
        FileDescriptor fd(
            injectedFileFault(FileOperation::Open, lockName) != 0
                ? -1
                : ::openat(dir.get(), lockName,
                           O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                           0644));
        if (!fd.valid()) {
            // Swapped for a link or a folder since the look: look again.
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
                continue;
            refuse(errno, problemOf(errno));
            return lock;
        }
        struct stat opened {};
        if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            continue;
        bool systemLocks = true;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                const LockFileReading reading = readingOf(fd.get());
                lock.status_ = Status::Held;
                if (reading.kind == LockFileReading::Kind::Holder)
                    lock.holder_ = reading.holder;
                return lock;
            }
            if (errno == EINTR)
                continue;
            systemLocks = false; // a file system without them
        }
        // The name may have been removed or replaced between the open and the lock (its holder
        // ending, another program taking it over): then this lock guards a file nobody sees.
        struct stat now {};
        if (::fstatat(dir.get(), lockName, &now, AT_SYMLINK_NOFOLLOW) != 0 ||
            !sameFile(now, opened))
            continue;
        const LockFileReading reading = readingOf(fd.get());
        const bool named = reading.kind == LockFileReading::Kind::Holder;
        // A holder on another computer can be neither asked nor seen to end, and a file system
        // without locks leaves the process number as the only sign of life. In a synced folder,
        // though, each computer has its own copy: a record from another computer travelled
        // with the sync and holds nothing here.
        if (named &&
            ((!onThisComputer(reading.holder) && !syncedFolder) ||
             (!systemLocks && reading.holder.pid != self.pid && processRuns(reading.holder.pid)))) {
            lock.status_ = Status::Held;
            lock.holder_ = reading.holder;
            return lock;
        }
        if (existed && lock.replaced_ == LockFileReading::Kind::Missing)
            lock.replaced_ = reading.kind;
        if (const int error = writeRecord(fd.get(), lockFileText(self)); error != 0) {
            // Nothing half-made stays behind: the next start finds the folder as before, less
            // a stale lock.
            ::unlinkat(dir.get(), lockName, 0);
            refuse(error, problemOf(error));
            return lock;
        }
        lock.status_ = Status::Taken;
        lock.folder_ = std::move(dir);
        lock.file_ = std::move(fd);
        return lock;
    }
    refuse(EAGAIN, Problem::Other);
    return lock;
}

FolderLock::FolderLock(FolderLock &&other) noexcept
    : status_(other.status_), problem_(other.problem_), error_(other.error_),
      holder_(std::move(other.holder_)), replaced_(other.replaced_),
      folder_(std::move(other.folder_)), file_(std::move(other.file_)) {}

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept {
    if (this != &other) {
        release();
        status_ = other.status_;
        problem_ = other.problem_;
        error_ = other.error_;
        holder_ = std::move(other.holder_);
        replaced_ = other.replaced_;
        folder_ = std::move(other.folder_);
        file_ = std::move(other.file_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() noexcept {
    if (file_.valid()) {
        // Removed only while it is still this program's file: one that someone put in its
        // place belongs to another program.
        struct stat mine {};
        struct stat now {};
        if (::fstat(file_.get(), &mine) == 0 &&
            ::fstatat(folder_.get(), lockName, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(mine, now))
            ::unlinkat(folder_.get(), lockName, 0);
        file_.reset();
    }
    folder_.reset();
}

bool FolderLock::heldElsewhere() const noexcept {
    return status_ == Status::Held && holder_ && !onThisComputer(*holder_);
}

} // namespace larkwell
