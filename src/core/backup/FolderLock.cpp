#include "core/backup/FolderLock.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/CalcError.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace larkwell {

namespace {

const std::string lockName(lockFile.pattern);

std::string hostName() {
    std::array<char, 256> name{}; // NOLINT: gethostname fills it
    if (::gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return name.data();
}

std::string programName() {
    std::array<char, PATH_MAX> path{}; // NOLINT: readlink fills it
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return "larkwell";
    const std::string_view full(path.data(), static_cast<std::size_t>(length));
    return std::string(full.substr(full.rfind('/') + 1));
}

// The record's lines: process id, program name, host.
struct Record {
    long pid = 0;
    std::string host;
};

Record readRecord(int fd) {
    std::string text(512, '\0');
    const ssize_t length = ::pread(fd, text.data(), text.size(), 0);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    Record record;
    const std::size_t first = text.find('\n');
    try {
        record.pid = std::stol(text.substr(0, first));
    } catch (const std::exception &) {
        record.pid = 0;
    }
    if (first != std::string::npos) {
        const std::size_t second = text.find('\n', first + 1);
        if (second != std::string::npos) {
            const std::size_t third = text.find('\n', second + 1);
            record.host = text.substr(second + 1, third == std::string::npos ? std::string::npos
                                                                             : third - second - 1);
        }
    }
    return record;
}

bool heldThrough(int fd) {
    // A holder that locks the file with flock is there for sure.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return errno == EWOULDBLOCK;
    ::flock(fd, LOCK_UN);
    const Record record = readRecord(fd);
    if (record.pid <= 0)
        return false; // no record: a lock being made, or a broken one
    // A program on another computer (a folder on a network drive) cannot be checked from here.
    if (!record.host.empty() && record.host != hostName())
        return true;
    if (record.pid == static_cast<long>(::getpid()))
        return false;
    return ::kill(static_cast<pid_t>(record.pid), 0) == 0 || errno == EPERM;
}

} // namespace

bool FolderLock::heldByAnother() {
    const int fd = ::open(lockName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = heldThrough(fd);
    ::close(fd);
    return held;
}

FolderLock::FolderLock() {
    if (heldByAnother())
        throw CalcError(folderHeldText);
    // A lock left by a program that no longer runs is taken over.
    ::unlink(lockName.c_str());
    fd_ = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        if (errno == EEXIST)
            throw CalcError(folderHeldText);
        throw CalcError("Cannot lock the data folder: " + std::string(std::strerror(errno)));
    }
    const std::string record =
        std::to_string(::getpid()) + "\n" + programName() + "\n" + hostName() + "\n";
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 ||
        ::write(fd_, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
        const int error = errno;
        ::unlink(lockName.c_str());
        ::close(fd_);
        throw CalcError("Cannot lock the data folder: " + std::string(std::strerror(error)));
    }
}

FolderLock::~FolderLock() {
    ::unlink(lockName.c_str());
    ::close(fd_);
}

} // namespace larkwell
