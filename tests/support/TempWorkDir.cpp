// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempWorkDir.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>

namespace larkwell::testing {

// Gives a test a directory of its own and makes it the current one, which holds for the whole
// process, not just for this object. Each object restores the directory it found, so nested ones
// must end in reverse order. The file helpers build their paths from path_.
TempWorkDir::TempWorkDir() : previous_(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "larkwell-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempWorkDir::~TempWorkDir() {
    std::error_code ignored;
    // Leaves the directory before deleting it. The error_code forms keep a failure from throwing
    // out of the destructor.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempWorkDir::write(const std::string &name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

std::string TempWorkDir::read(const std::string &name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True for a directory as well, so also after blockFile.
bool TempWorkDir::exists(const std::string &name) const {
    return std::filesystem::exists(path_ / name);
}

std::vector<std::string> TempWorkDir::entries() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

void TempWorkDir::blockFile(const std::string &name) const {
    // A missing file is no error here, so `name` need not exist.
    std::filesystem::remove(path_ / name);
    std::filesystem::create_directory(path_ / name);
}

std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void TempWorkDir::setModificationTime(const std::string &name, const DateTime &local) const {
    const CivilDate date = civilFromDays(local.day);
    std::tm parts{};
    parts.tm_year = date.year - 1900;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day;
    // Second 27000 of the day gives 7 hours, 450 % 60 = 30 minutes and 0 seconds.
    parts.tm_hour = local.second / 3600;
    parts.tm_min = local.second / 60 % 60;
    parts.tm_sec = local.second % 60;
    // Lets mktime work out whether summer time applies on that date.
    parts.tm_isdst = -1;
    const std::time_t stamp = std::mktime(&parts);
    // utimensat takes access time and modification time, in that order; both get the stamp.
    const std::array<timespec, 2> times = {{{stamp, 0}, {stamp, 0}}};
    if (::utimensat(AT_FDCWD, (path_ / name).c_str(), times.data(), 0) != 0)
        throw std::runtime_error("cannot set the time of " + name);
}

} // namespace larkwell::testing
