// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A data folder inside a folder that Syncthing keeps in step between computers. Such a folder
// is known by the ".stfolder" marker that Syncthing puts at its root. Some of the data folder's
// files belong to one computer alone (the lock, the transaction mark, staged and temporary
// files, the backups): travelling, they would make the other computer's program believe the
// folder is open there, or complete a change it never began. They are kept out of the sync by
// lines in the synced folder's ".stignore", which the program adds once between a begin and an
// end comment of its own and leaves every other line alone.
namespace larkwell {

inline constexpr const char *syncMarkerName = ".stfolder";
inline constexpr const char *syncIgnoreName = ".stignore";
inline constexpr const char *syncIgnoreBegin =
    "// brenvale: begin - files of this computer alone, kept by the program";
inline constexpr const char *syncIgnoreEnd = "// brenvale: end";

// The root of the synced folder that holds `dataFolder`: the nearest folder with a ".stfolder"
// entry, from `dataFolder` itself upwards (links resolved first). Nothing when there is none.
[[nodiscard]] std::optional<std::filesystem::path>
syncFolderRoot(const std::filesystem::path &dataFolder);

// The ignore lines for a data folder at `relative` (relative to the synced folder's root, ""
// when it is the root): anchored at the root, special characters of the patterns escaped.
[[nodiscard]] std::vector<std::string> syncIgnoreLines(const std::filesystem::path &relative);

// What ensureSyncIgnore did.
struct SyncIgnoreOutcome {
    enum class Kind {
        NotSynced,    // no synced folder holds the data folder
        AlreadyThere, // every line was there: nothing written
        Added,        // the program's lines were written (the first time, or changed)
    };
    Kind kind = Kind::NotSynced;
    std::filesystem::path root; // the synced folder, when there is one
};

// Makes sure the synced folder that holds `dataFolder` ignores its files of one computer.
// Lines that stand in ".stignore" already (ours or the user's own) are not repeated; the
// program's block is added at the end, or replaced where its lines changed (the data folder
// moved within the synced folder). Written through a temporary file and a rename. Throws
// CalcError when the file cannot be read or written; nothing is changed then.
SyncIgnoreOutcome ensureSyncIgnore(const std::filesystem::path &dataFolder);

// The message a person reads once, when the lines were added.
[[nodiscard]] std::string syncIgnoreMessage(const SyncIgnoreOutcome &outcome);

} // namespace larkwell
