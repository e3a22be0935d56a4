// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/BackupContents.h"

#include <string>
#include <string_view>

namespace larkwell {

// The files of a snapshot handed to a process of the program's own: the process inherits their
// open descriptors, and this text, on its standard input, says what each one is.
//
//   larkwell-backup-files 1
//   created 2026-12-20T07:45:12
//   program 1.4.0
//   file 7 1234 1766216712 brenvale.dat      descriptor, size, modification time, name
//   ...
//   end
//
// Every line ends with LF. The last line is the mark that the text is whole, so a writer whose
// sender went away half way writes nothing. The process reads each file through its descriptor
// up to the size given, so what the program writes after handing them over never reaches it.
[[nodiscard]] std::string handedFilesText(const FolderSnapshot &snapshot);

// The snapshot that the text hands over, each descriptor duplicated. Throws BackupError starting
// "The backup's contents are incomplete: " or "The backup's contents are damaged: " with what
// is wrong: a text cut short anywhere, a line out of place, a name that is not a data file's or
// comes twice, a size beyond a data file's limit, a descriptor that is not open on a regular
// file of at least that size.
[[nodiscard]] FolderSnapshot readHandedFiles(std::string_view text);

// The longest text that readHandedFiles reads: a line for every data file and a few more.
[[nodiscard]] std::size_t maxHandedFilesText();

} // namespace larkwell
