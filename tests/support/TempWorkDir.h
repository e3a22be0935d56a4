// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell::testing {

// A fresh temporary directory that is the working directory while the object lives, since the
// program opens its data files by bare name. Removed, and the old working directory restored,
// on destruction.
class TempWorkDir {
  public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir &) = delete;
    TempWorkDir &operator=(const TempWorkDir &) = delete;

    [[nodiscard]] const std::filesystem::path &path() const { return path_; }

    // Whole-file helpers, bytes exactly as given.
    void write(const std::string &name, std::string_view bytes) const;
    [[nodiscard]] std::string read(const std::string &name) const;
    [[nodiscard]] bool exists(const std::string &name) const;
    // The names in the directory, sorted: a temporary file left behind by a write shows here.
    [[nodiscard]] std::vector<std::string> entries() const;

    // Sets the file's modification time to a local date-time (whole seconds).
    void setModificationTime(const std::string &name, const DateTime &local) const;

    // Puts a directory where the data file `name` would be, so that the file can be neither
    // read nor replaced. (Tests run as root in CI, where a read-only directory blocks nothing.)
    void blockFile(const std::string &name) const;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Joins lines with CR LF after each, as the program writes them.
std::string crlfLines(std::initializer_list<std::string_view> lines);

} // namespace larkwell::testing
