// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/FileIdentity.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace larkwell {

namespace {

// Takes a snapshot of a file's status and remembers, per path, the one that followed the program's
// own last write. noteOwnWrite stores it; standsAsWrittenHere takes a fresh one and compares, so a
// later change shows as a mismatch. Both share one map behind a mutex, and look at the file before
// they take the lock.
std::int64_t nanoseconds(const timespec &t) noexcept {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Keyed by the absolute path, since writers and watchers name the same file differently.
std::string keyOf(const std::string &name) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(name, error);
    if (error)
        return name;
    // Works on the text alone: "/d/x/../a" and "/d/./a" both become "/d/a", but a link and its
    // target keep separate keys.
    return path.lexically_normal().string();
}

struct OwnWrites {
    std::mutex mutex;
    std::map<std::string, FileIdentity> written;
};

OwnWrites &ownWrites() {
    static OwnWrites writes;
    return writes;
}

} // namespace

FileIdentity fileIdentity(const std::string &name) noexcept {
    FileIdentity identity;
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return identity;
    // Set only once the status was read, so all missing files share the default identity and
    // compare equal.
    identity.exists = true;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::int64_t>(status.st_size);
    identity.modifiedNs = nanoseconds(status.st_mtim);
    identity.changedNs = nanoseconds(status.st_ctim);
    return identity;
}

void noteOwnWrite(const std::string &name) noexcept {
    try {
        const FileIdentity identity = fileIdentity(name);
        std::string key = keyOf(name);
        OwnWrites &writes = ownWrites();
        const std::lock_guard lock(writes.mutex);
        writes.written[std::move(key)] = identity;
    } catch (...) {
        // Without the note the write only looks like one from outside: a reload, nothing lost.
    }
}

bool standsAsWrittenHere(const std::string &name) noexcept {
    try {
        const FileIdentity identity = fileIdentity(name);
        const std::string key = keyOf(name);
        OwnWrites &writes = ownWrites();
        const std::lock_guard lock(writes.mutex);
        const auto found = writes.written.find(key);
        // A name that was never noted is false; one noted as missing and still missing is true.
        return found != writes.written.end() && found->second == identity;
    } catch (...) {
        return false;
    }
}

} // namespace larkwell
