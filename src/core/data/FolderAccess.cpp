// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/FolderAccess.h"

#include "core/foundation/Cp1252.h"
#include "core/foundation/TextFile.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace larkwell {

// Tells whether a data file is absent, whether text has readable line lengths, and what path
// messages show; no state is shared, but relative names depend on the working directory.
bool dataFileMissing(const std::string &name) noexcept {
    struct stat info {};
    return ::lstat(name.c_str(), &info) != 0 && errno == ENOENT;
}

bool linesFitReaders(std::string_view text) noexcept {
    std::size_t length = 0;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            // CR LF resets the count twice, which does no harm because empty lines always fit.
            length = 0;
        } else if (++length > TextFile::maxLineLength) {
            return false;
        }
    }
    return true;
}

std::string dataFilePathText(std::string_view name) {
    std::vector<char> buffer(PATH_MAX);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr)
        return std::string(name);
    std::string path(buffer.data());
    // The root folder already ends in a slash, so a name there becomes "/name", not "//name".
    if (!path.ends_with('/'))
        path += '/';
    path += name;
    // File names on this system are UTF-8; messages are Windows-1252 text.
    return utf8ToCp1252(path);
}

} // namespace larkwell
