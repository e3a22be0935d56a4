// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/FileDescriptor.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

namespace larkwell {

// The one way the core opens and reads a file that must be a regular file of bounded size:
// data files, backups, the shipped files and their list.
//
// The kind is checked before the open and again on what was opened, in case the name changed
// in between; the open does not block either way, so a FIFO or a device fails at once instead
// of hanging the program, and nothing but a regular file is ever read. A file larger than the
// bound (also one that grows past it while it is read) fails instead of filling the memory.
// Each open asks the fault-injection seam (FileFaultSeam.h) as an Open of `path`.

// Why a file could not be opened or read, in the words a message shows after the file's name.
class FileReadError : public std::exception {
  public:
    FileReadError(std::string_view step, std::string reason)
        : step_(step), reason_(std::move(reason)), what_(step_ + ": " + reason_) {}
    // "Cannot open" or "Cannot read".
    [[nodiscard]] const std::string &step() const noexcept { return step_; }
    // The system's text for the error, "not a regular file" or "larger than 64 MiB".
    [[nodiscard]] const std::string &reason() const noexcept { return reason_; }
    // "Cannot open NAME: REASON", with the name as the caller shows it.
    [[nodiscard]] std::string message(std::string_view name) const {
        return step_ + " " + std::string(name) + ": " + reason_;
    }
    [[nodiscard]] const char *what() const noexcept override { return what_.c_str(); }

  private:
    std::string step_;
    std::string reason_;
    std::string what_;
};

// Whether a symbolic link in the last place of the path is followed to the file it names.
enum class FinalLink { Follow, Refuse };

inline constexpr std::int64_t unboundedFileSize = std::numeric_limits<std::int64_t>::max();

// An existing regular file open for reading, and its size when it was opened.
struct OpenedFile {
    FileDescriptor fd;
    std::int64_t size = 0;
};

// Opens `path` for reading. Throws FileReadError when it is missing, not a regular file, larger
// than `maxSize` bytes or cannot be opened.
[[nodiscard]] OpenedFile openRegularFile(const std::string &path, std::int64_t maxSize,
                                         FinalLink link = FinalLink::Follow);

// The whole content of an open file from where it stands, at most `maxSize` bytes; `size` is what
// the file held when it was opened (the buffer is sized once from it). Throws FileReadError.
[[nodiscard]] std::string readOpenedFile(OpenedFile &file, std::int64_t maxSize);

// The whole content of the regular file at `path`, at most `maxSize` bytes, bytes exactly as
// stored. Throws FileReadError.
[[nodiscard]] std::string readWholeFile(const std::string &path, std::int64_t maxSize,
                                        FinalLink link = FinalLink::Follow);

} // namespace larkwell
