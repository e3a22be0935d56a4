// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/SyncFolder.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <sys/stat.h>

namespace larkwell {

namespace {

// Characters that the ignore patterns read as wildcards or escapes.
std::string escapedPattern(std::string_view text) {
    // For example, "a*b" becomes "a\*b", so a folder or file name holding such a character matches
    // only itself.
    std::string out;
    for (const char c : text) {
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '{' || c == '}' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// A registry pattern as an ignore pattern: a row is one character, a made-up part any run.
std::string wildcardPattern(std::string_view pattern) {
    std::string out;
    while (!pattern.empty()) {
        // Both placeholders are tested before the single-character case, which would otherwise
        // escape their opening brace and turn them into plain text. Each is five characters long,
        // hence the 5 removed. "x{row}.y{any}" thus becomes "x?.y*".
        if (pattern.starts_with("{row}")) {
            out += '?';
            pattern.remove_prefix(5);
        } else if (pattern.starts_with("{any}")) {
            out += '*';
            pattern.remove_prefix(5);
        } else {
            out += escapedPattern(pattern.substr(0, 1));
            pattern.remove_prefix(1);
        }
    }
    return out;
}

std::vector<std::string> splitLines(const std::string &bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line break at the very end starts no further line, while an empty line in between is kept:
    // "a\n\nb\n" gives "a", "" and "b".
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

std::optional<std::filesystem::path> syncFolderRoot(const std::filesystem::path &dataFolder) {
    std::error_code error;
    // With links resolved, each parent_path() below is the real parent folder, and the result can
    // be compared as text with another canonical path.
    std::filesystem::path folder = std::filesystem::canonical(dataFolder, error);
    if (error)
        return std::nullopt;
    for (;;) {
        // lstat does not follow links, so an entry of the marker's name counts whatever its type.
        struct stat marker {};
        if (::lstat((folder / syncMarkerName).c_str(), &marker) == 0)
            return folder;
        // Only the file system's root has no relative part. It has been tested for the marker by
        // now, and since its parent is itself, the loop would not end without this check.
        if (!folder.has_relative_path())
            return std::nullopt;
        folder = folder.parent_path();
    }
}

std::vector<std::string> syncIgnoreLines(const std::filesystem::path &relative) {
    std::string prefix = "/";
    // Two equal paths give "." as their relative path, which must not become part of a pattern. A
    // data folder at "notes/my[1]" gives the prefix "/notes/my\[1\]/".
    if (!relative.empty() && relative != ".")
        prefix += escapedPattern(relative.generic_string()) + "/";
    std::vector<std::string> lines;
    for (const DataFile *file : dataFiles()) {
        switch (file->update) {
        case FileUpdate::Lock:
        case FileUpdate::Mark:
            lines.push_back(prefix + wildcardPattern(file->pattern));
            break;
        case FileUpdate::Folder:
            // The folder whole: the backups in it, and their temporary files.
            lines.push_back(prefix +
                            wildcardPattern(file->pattern.substr(0, file->pattern.size() - 1)));
            break;
        // A replaced file other than the zoom still travels; only the temporary names beside it
        // are ignored, by the line added after this switch. The zoom is recognised by the address
        // of its registry entry, not by its pattern.
        case FileUpdate::Replaced:
            // The zoom suits this computer's screen; another computer keeps its own.
            if (file == &zoomFile)
                lines.push_back(prefix + wildcardPattern(file->pattern));
            break;
        case FileUpdate::ReadOnly:
            break;
        }
        // What a write leaves beside the file while it runs (the new content, the copy of the
        // old one): the name, a dot and six letters or digits.
        if (file->update != FileUpdate::ReadOnly && file->update != FileUpdate::Folder &&
            file->update != FileUpdate::Lock && file->folder().empty())
            lines.push_back(prefix + wildcardPattern(file->pattern) + ".??????");
    }
    return lines;
}

SyncIgnoreOutcome ensureSyncIgnore(const std::filesystem::path &dataFolder) {
    SyncIgnoreOutcome outcome;
    const std::optional<std::filesystem::path> root = syncFolderRoot(dataFolder);
    if (!root)
        return outcome;
    outcome.root = *root;
    std::error_code error;
    // The root comes from a canonical path, and lexically_relative compares text alone, so the
    // data folder must be canonical too.
    const std::filesystem::path data = std::filesystem::canonical(dataFolder, error);
    if (error)
        throw CalcError("the data folder cannot be found: " + error.message());
    const std::vector<std::string> wanted = syncIgnoreLines(data.lexically_relative(*root));

    const std::string path = (*root / syncIgnoreName).string();
    // Stays empty when there is no ignore file yet; the program's block then becomes the whole of
    // the new one.
    std::string bytes;
    struct stat found {};
    if (::lstat(path.c_str(), &found) == 0) {
        TextFile input = TextFile::openInput(path);
        bytes = input.readAll();
        input.commit();
    }
    // The lines outside the program's block stay as they are; the block is made anew.
    std::vector<std::string> before;
    std::vector<std::string> ours;
    std::vector<std::string> after;
    bool inBlock = false;
    bool seenBlock = false;
    for (std::string &line : splitLines(bytes)) {
        // Only the first begin line opens the block. A second one after the block's end is kept in
        // `after` like any other line.
        if (!seenBlock && line == syncIgnoreBegin) {
            inBlock = seenBlock = true;
        } else if (inBlock && line == syncIgnoreEnd) {
            inBlock = false;
        } else if (inBlock) {
            ours.push_back(std::move(line));
        } else {
            (seenBlock ? after : before).push_back(std::move(line));
        }
    }
    std::vector<std::string> block;
    for (const std::string &line : wanted) {
        const auto there = [&line](const std::vector<std::string> &lines) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        // A line the user already has outside the block is left out of it: with A, B and C wanted
        // and B among the user's lines, the block holds A and C.
        if (!there(before) && !there(after))
            block.push_back(line);
    }
    // The order of the lines counts as well. Without a block in the file `ours` is empty, so this
    // holds only when the user's own lines cover everything wanted.
    if (block == ours && (seenBlock || block.empty())) {
        outcome.kind = SyncIgnoreOutcome::Kind::AlreadyThere;
        return outcome;
    }

    // Syncthing lets the first matching pattern decide, so the user's lines keep their order and
    // their side of the block. Every line is written with a plain "\n", also one that ended in
    // "\r\n" or had no line break.
    std::string text;
    for (const std::string &line : before)
        text += line + '\n';
    // When nothing is left for the block, its begin and end lines go as well.
    if (!block.empty()) {
        text += std::string(syncIgnoreBegin) + '\n';
        for (const std::string &line : block)
            text += line + '\n';
        text += std::string(syncIgnoreEnd) + '\n';
    }
    for (const std::string &line : after)
        text += line + '\n';
    TextFile output = TextFile::openOutput(path);
    output.write(text);
    output.commit();
    // Set only after the commit, so a write that throws never reports lines as added.
    outcome.kind = SyncIgnoreOutcome::Kind::Added;
    return outcome;
}

std::string syncIgnoreMessage(const SyncIgnoreOutcome &outcome) {
    // The empty text tells the caller that there is nothing to show.
    if (outcome.kind != SyncIgnoreOutcome::Kind::Added)
        return {};
    return "The data folder lies in the synced folder " + outcome.root.string() +
           ". Its lock, its backups and its unfinished writes belong to this computer alone, so "
           "they are now left out of the sync (" +
           syncIgnoreName + ").";
}

} // namespace larkwell
