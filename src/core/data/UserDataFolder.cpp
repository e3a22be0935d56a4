// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/UserDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace larkwell {

namespace {

// Null, empty and relative texts all give false: an empty one has the terminating zero as its
// first character.
bool isAbsolute(const char *path) {
    return path != nullptr && path[0] == '/';
}

// The account's home directory, for a process started without HOME (some service managers).
std::optional<std::string> accountHome() {
    // This is only a starting size, and sysconf gives -1 when it has none to suggest; the loop
    // below doubles the buffer for as long as the entry does not fit.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found == nullptr || !isAbsolute(found->pw_dir))
        return std::nullopt;
    // Copied into a string because pw_dir points into the local buffer.
    return std::string(found->pw_dir);
}

} // namespace

std::optional<std::filesystem::path> userDataFolder(const char *xdgDataHome, const char *home) {
    if (isAbsolute(xdgDataHome))
        return std::filesystem::path(xdgDataHome) / "larkwell";
    if (isAbsolute(home))
        return std::filesystem::path(home) / ".local/share/larkwell";
    return std::nullopt;
}

std::optional<std::filesystem::path> userDataFolder() {
    const char *xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // One absolute variable is enough, so the account is looked up only when neither can be used.
    if (isAbsolute(home) || isAbsolute(xdgDataHome))
        return userDataFolder(xdgDataHome, home);
    const std::optional<std::string> account = accountHome();
    return userDataFolder(nullptr, account ? account->c_str() : nullptr);
}

std::string createUserDataFolder(const std::filesystem::path &folder) {
    std::filesystem::path path;
    // Parents come first: "/home/ann/x" is tried as "/", "/home", "/home/ann" and "/home/ann/x".
    // Folders made before a failure stay.
    for (const std::filesystem::path &part : folder) {
        path /= part;
        if (::mkdir(path.c_str(), 0700) == 0) {
            // mkdir applies the umask; the mode must not depend on it.
            if (::chmod(path.c_str(), 0700) != 0)
                return "cannot set the permissions of " + path.string() + ": " +
                       std::strerror(errno);
        } else if (errno != EEXIST) {
            return "cannot create " + path.string() + ": " + std::strerror(errno);
        }
    }
    // EEXIST also comes back for a regular file of that name, so the end result is checked here.
    // stat follows links, so a link to a folder is accepted.
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return folder.string() + " is not a folder";
    return {};
}

} // namespace larkwell
