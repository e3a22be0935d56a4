// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/Sha256.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// The files the program ships with (the background picture, the information texts), kept in a
// folder of the installation and copied into the user's data folder, where the program reads
// them by bare name like every other data file.
//
// The shipped folder holds a list of the SHA-256 of every version of each file that was ever
// shipped, in the format of sha256sum ("HASH  NAME", one a line). Its name:
inline constexpr std::string_view shippedHashListName = "shipped.sha256";

// One line of the list per version; a name appears once for each version shipped.
struct ShippedVersion {
    std::string name;
    std::string sha256;
};
// Reads the list. Lines that are not "64 hex digits, two blanks, a bare file name" are skipped,
// so a damaged list can only make the program replace less. Throws std::runtime_error when the
// file cannot be read.
[[nodiscard]] std::vector<ShippedVersion> readShippedHashList(const std::filesystem::path &file);

// What became of one shipped file in the data folder.
enum class ShippedFileOutcome {
    Copied,  // it was missing
    Updated, // it was an earlier shipped version, byte for byte, and is now the current one
    Current, // it is the current version already
    Kept,    // the user changed it (or put something else there): never touched
    Failed,  // a copy could not be made; whatever was there stays
};
struct ShippedFileResult {
    std::string name;
    ShippedFileOutcome outcome = ShippedFileOutcome::Failed;
    std::string problem; // for Failed
};

// Brings the shipped files into `dataFolder`: each file of the list that the shipped folder holds
// is copied when the data folder lacks it, and replaced when the data folder holds a regular file
// whose bytes are those of a version listed for it (the user never changed it). Anything else
// (a file of the user's own, a link, a folder) is left alone. Each copy is written to a
// temporary file that is synced and renamed over the target, so a copy cut short never stands
// in for the file (one left behind by a start cut short is removed once it is a minute old); a
// replaced file keeps its permissions. Never throws: a file that cannot be
// brought in is reported and the rest go on. Without a readable list nothing is done.
//
// A file may ship in several languages: "NAME.CODE" beside "NAME" ("bvinfo.de" beside "bvinfo"),
// each language's versions listed under its own name. In the data folder the file is always
// NAME. A missing NAME is seeded from the version of `language` (NAME itself when the shipped
// folder has none for it, or for English); a NAME that is an unchanged shipped version of any
// language is brought to the current version of that same language, so a person's folder keeps
// the language it was seeded in.
std::vector<ShippedFileResult> bringInShippedFiles(const std::filesystem::path &shippedFolder,
                                                   const std::filesystem::path &dataFolder,
                                                   std::string_view language = {});

// The shipped file of `name` in `language` ("NAME.CODE", or NAME for English and for a language
// that has no version of its own).
[[nodiscard]] std::filesystem::path
shippedFileInLanguage(const std::filesystem::path &shippedFolder, std::string_view name,
                      std::string_view language);

// Where a window should read `name` from to show it in `language`: the shipped file in that
// language when the data folder's copy is an unchanged shipped version (of any language) with
// other bytes; the data folder's own file otherwise, also when it is the person's own text.
// The data folder is never written here.
[[nodiscard]] std::filesystem::path shownShippedFile(const std::filesystem::path &shippedFolder,
                                                     const std::filesystem::path &dataFolder,
                                                     std::string_view name,
                                                     std::string_view language);

} // namespace larkwell
