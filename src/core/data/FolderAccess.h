// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/foundation/Translate.h"
#include <string_view>

// How the program meets the data folder outside the files' own formats: whether a file is
// there at all, how a message names it, and whether the defaults that stand in for missing
// files are written.
namespace larkwell {

// What becomes of a default that stands in for a missing or unreadable data file (the side
// files' defaults, a first template, an empty journal).
enum class DefaultFiles {
    Write,        // written, so the folder holds it from then on
    KeepInMemory, // used as if written, and nothing is written (the folder is another's)
};

// Whether no entry of that name exists in the working directory: a name that the system cannot
// look at (no permission on the folder) or a link that leads nowhere is there, only unreadable.
// Only a missing file may be replaced by a default without destroying what a user kept there.
[[nodiscard]] bool dataFileMissing(const std::string &name) noexcept;

// Whether every line of `text`, split where the readers split lines (CR LF, a lone CR, a lone
// LF), is short enough for them to read back (TextFile::maxLineLength). A writer refuses text
// that fails this rather than store a file that would no longer read.
[[nodiscard]] bool linesFitReaders(std::string_view text) noexcept;

// What a writer that refuses such a text says.
inline constexpr const char *lineTooLongText = QT_TRANSLATE_NOOP(
    "data",
    "A line of this text is longer than 1,048,576 characters, more than Larkwell can read back, "
    "so it has not been saved. Break it into shorter lines and try again.");

// A data file as a message names it where the user has to find it: the data folder's full path
// (the working directory, which the program changes into) and the name as it lies on disk, as
// Windows-1252 text. Just the name when the working directory cannot be told.
[[nodiscard]] std::string dataFilePathText(std::string_view name);

} // namespace larkwell
