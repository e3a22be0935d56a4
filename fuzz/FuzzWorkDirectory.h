// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The working directory of the fuzz targets that read and write data files.

#include <cstddef>
#include <cstdint>
#include <string>

namespace larkwell::fuzz {

// Writes the input as the file `name` in the working directory, whole; aborts when it cannot.
void writeInputFile(const char *name, const std::uint8_t *data, std::size_t size);

// The whole file `name` of the working directory; aborts when it cannot be read.
[[nodiscard]] std::string readInputFile(const char *name);

// Whether the input holds a line longer than a data file's line may be (split at CR or LF),
// the one reason a reader of a small regular file may fail.
[[nodiscard]] bool hasOverlongLine(const std::uint8_t *data, std::size_t size);

// A private directory, made once, which is the working directory while one input runs: the
// target never touches files it did not create. Memory backed where possible, since every
// output commit syncs to disk. The fuzzer's own working directory comes back after each input,
// because its corpus and artifact paths may be relative.
class WorkDirectory {
  public:
    WorkDirectory();
    ~WorkDirectory();
    WorkDirectory(const WorkDirectory &) = delete;
    WorkDirectory &operator=(const WorkDirectory &) = delete;

  private:
    int previous_;
};

} // namespace larkwell::fuzz
