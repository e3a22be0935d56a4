#include "core/data/FolderLock.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace larkwell {

namespace {

// A lock file is a few short lines; anything longer is not one.
constexpr std::size_t maxLockFileSize = 4096;

std::string_view trimmedLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

// At most `limit` bytes of a small system file, or nothing.
std::optional<std::string> readSmallFile(const char *path, std::size_t limit) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::string bytes(limit, '\0');
    const ssize_t length = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (length < 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

// The machine's id, as the desktop program's lock records it: the D-Bus machine id, else the
// system's.
std::string machineId() {
    for (const char *path :
         {"/var/lib/dbus/machine-id", "/usr/local/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        if (std::optional<std::string> id = readSmallFile(path, 32)) {
            const std::string_view trimmed = trimmedLine(*id);
            if (!trimmed.empty())
                return std::string(trimmed);
        }
    }
    return {};
}

std::string bootId() {
    const std::optional<std::string> id = readSmallFile("/proc/sys/kernel/random/boot_id", 64);
    return id ? std::string(trimmedLine(*id)) : std::string();
}

std::string hostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return std::string(name.data());
}

std::string_view baseName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The file name of the executable that a process runs, or nothing when it cannot be seen.
std::optional<std::string> executableNameOf(std::int64_t pid) {
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    std::array<char, 4096> target{};
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
    if (length <= 0)
        return std::nullopt;
    std::string_view path(target.data(), static_cast<std::size_t>(length));
    constexpr std::string_view deleted = " (deleted)";
    if (path.ends_with(deleted))
        path.remove_suffix(deleted.size());
    return std::string(baseName(path));
}

// The whole-file locks that keep a held lock file from being removed: one that other processes
// on this machine see, and one that a network file system passes on.
bool lockWholeFile(int fd) noexcept {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0; // to the end, however long
    return ::fcntl(fd, F_SETLK, &range) == 0;
}

struct LockInfo {
    std::int64_t pid = 0;
    std::string application;
    std::string host;
    std::string machine;
    std::string boot;
};

std::optional<LockInfo> parseLockFile(std::string_view contents) {
    std::vector<std::string_view> lines;
    while (!contents.empty() && lines.size() < 5) {
        const std::size_t end = contents.find('\n');
        if (end == std::string_view::npos)
            break; // a line still being written
        lines.push_back(contents.substr(0, end));
        contents.remove_prefix(end + 1);
    }
    if (lines.size() < 3)
        return std::nullopt;
    LockInfo info;
    const std::string_view pid = lines[0];
    const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), info.pid);
    if (error != std::errc() || end != pid.data() + pid.size() || info.pid <= 0)
        return std::nullopt;
    info.application = lines[1];
    info.host = lines[2];
    if (lines.size() > 3)
        info.machine = lines[3];
    if (lines.size() > 4)
        info.boot = lines[4];
    return info;
}

std::optional<std::string> readLockFile(const std::string &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> contents;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string bytes(maxLockFileSize, '\0');
        const ssize_t length = ::read(fd, bytes.data(), bytes.size());
        if (length >= 0) {
            bytes.resize(static_cast<std::size_t>(length));
            contents = std::move(bytes);
        }
    }
    ::close(fd);
    return contents;
}

// Whether the holder that the lock file names is gone. Unreadable or half-written contents, and
// a holder on another machine, count as alive: only a lock that is certainly left behind is
// taken over.
bool holderIsGone(const std::string &path) {
    const std::optional<std::string> contents = readLockFile(path);
    if (!contents)
        return false;
    const std::optional<LockInfo> info = parseLockFile(*contents);
    if (!info)
        return false;
    const bool sameMachine = info->machine.empty() ? info->host.empty() || info->host == hostName()
                                                   : info->machine == machineId();
    if (!sameMachine)
        return false;
    if (!info->boot.empty() && info->boot != bootId())
        return true; // the machine restarted since: every process of then has ended
    if (::kill(static_cast<pid_t>(info->pid), 0) != 0 && errno == ESRCH)
        return true;
    // A process id used again by another program. A process that cannot be looked at counts
    // as another program too; the whole-file lock still keeps a live holder's file.
    const std::optional<std::string> running = executableNameOf(info->pid);
    return !running || *running != baseName(info->application);
}

// Removes a lock file whose holder is gone, but only while nobody holds it locked: a holder
// that took the name in the meantime keeps its file.
bool removeStaleLock(const std::string &path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT; // gone already
    const bool removed = lockWholeFile(fd) && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

bool writeAll(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::string FolderLock::contentsForThisProcess() {
    const std::int64_t pid = ::getpid();
    const std::string name = executableNameOf(pid).value_or("larkwell");
    return std::to_string(pid) + '\n' + name + '\n' + hostName() + '\n' + machineId() + '\n' +
           bootId() + '\n';
}

FolderLock FolderLock::tryTake(const std::string &directory) {
    const std::string path = directory + '/' + std::string(folderLockFileName);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno != EEXIST)
                return {State::Unavailable, path, -1};
            if (attempt == 0 && holderIsGone(path) && removeStaleLock(path))
                continue;
            return {State::HeldElsewhere, path, -1};
        }
        // The file is ours from its creation; the whole-file lock tells the others it is in use.
        (void)lockWholeFile(fd);
        if (!writeAll(fd, contentsForThisProcess())) {
            ::unlink(path.c_str());
            ::close(fd);
            return {State::Unavailable, path, -1}; // a full disk
        }
        (void)::fdatasync(fd);
        return {State::Held, path, fd};
    }
    return {State::HeldElsewhere, path, -1};
}

FolderLock::FolderLock(FolderLock &&other) noexcept
    : state_(other.state_), path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {
    other.state_ = State::Unavailable;
}

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept {
    if (this != &other) {
        release();
        state_ = std::exchange(other.state_, State::Unavailable);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() noexcept {
    if (fd_ < 0)
        return;
    // Removed while still locked, so nobody takes the name over between the two steps; and only
    // while the name is still this file (someone may have removed it and locked anew).
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    state_ = State::Unavailable;
}

} // namespace larkwell
