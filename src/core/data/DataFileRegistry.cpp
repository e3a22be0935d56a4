// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/DataFileRegistry.h"

#include "core/data/PersonTable.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <array>

namespace larkwell {

namespace {

// Ties paths in the data folder to their registry entries, and checks file contents against the
// size and line limits. Patterns become names through expand(), and paths are tested against
// patterns by matchFrom(); findDataFile() tries the entries in registry order. The entry found
// also decides the content check, because its encoding says whether lines are measured. That check
// exists twice, in dataFileProblem() for bytes held whole and in DataFileCheck for bytes in
// pieces, so a change to one belongs in the other.
constexpr std::string_view rowMark = "{row}";
constexpr std::string_view anyMark = "{any}";

// The order matters twice: dataFileNames() lists names in it, and findDataFile() returns the first
// entry that matches, so where two patterns overlap the earlier one wins.
constexpr std::array registry{
    &peopleFile,
    &currencyFile,
    &transactionMarkFile,
    &pairMarkFile,
    &startFile,
    &minutesFile,
    &colorFile,
    &notificationFile,
    &zoomFile,
    &templateFile,
    &journalFile,
    &cravingsFile,
    &attemptsFile,
    &pricesFile,
    &journalConflictFile,
    &cravingsConflictFile,
    &attemptsConflictFile,
    &pricesConflictFile,
    &lockFile,
    &backupFolder,
    &automaticBackupFile,
    &informationFile,
    &backgroundPictureFile,
};

// The pattern must hold "{row}": without it find() gives npos and replace() throws
// std::out_of_range. Both callers test perRow() first.
std::string expand(std::string_view pattern, int row) {
    std::string name(pattern);
    const std::size_t at = name.find(rowMark);
    name.replace(at, rowMark.size(), std::to_string(row));
    return name;
}

// Whether `text` is what `pattern` stands for, from the first character of each on.
bool matchFrom(std::string_view pattern, std::string_view text) noexcept {
    while (!pattern.empty()) {
        if (pattern.starts_with(rowMark)) {
            if (text.empty() || text.front() < '0' || text.front() > '9')
                return false;
            // Exactly one character is taken for the row below, so a table of more than ten rows
            // would need a longer match here.
            static_assert(personCount == 10, "a row is one digit");
            pattern.remove_prefix(rowMark.size());
            text.remove_prefix(1);
        } else if (pattern.starts_with(anyMark)) {
            pattern.remove_prefix(anyMark.size());
            // One character at least, then any run that lets the rest match.
            for (std::size_t length = 1; length <= text.size(); ++length) {
                // No longer run can leave out this '/', so the search ends here instead of trying
                // further lengths.
                if (text[length - 1] == '/')
                    return false;
                if (matchFrom(pattern, text.substr(length)))
                    return true;
            }
            return false;
        } else {
            if (text.empty() || text.front() != pattern.front())
                return false;
            pattern.remove_prefix(1);
            text.remove_prefix(1);
        }
    }
    // Text left over is a mismatch: "bvj3.txt.old" does not match "bvj{row}.txt".
    return text.empty();
}

} // namespace

std::string DataFile::name() const {
    if (perRow() || !closed())
        throw CalcError("the data file " + std::string(pattern) + " has no single name");
    return std::string(pattern);
}

std::string DataFile::name(int row) const {
    if (!perRow() || row < 0 || row >= personCount)
        throw CalcError("no data file " + std::string(pattern) + " for row " + std::to_string(row));
    return expand(pattern, row);
}

std::vector<std::string> DataFile::names() const {
    // An open pattern yields nothing, so dataFileNames() silently leaves out the conflict copies
    // and the automatic backups.
    if (!closed())
        return {};
    if (!perRow())
        return {std::string(pattern)};
    std::vector<std::string> all;
    all.reserve(personCount);
    for (int row = 0; row < personCount; ++row)
        all.push_back(expand(pattern, row));
    return all;
}

bool DataFile::matches(std::string_view path) const noexcept {
    if (update == FileUpdate::Folder && !path.ends_with('/'))
        return matchFrom(pattern.substr(0, pattern.size() - 1), path);
    return matchFrom(pattern, path);
}

std::string_view DataFile::folder() const noexcept {
    // Without its final '/' cut off, "backups/" would be reported as lying inside itself; this way
    // it gives "", while the archives in it give "backups/".
    const std::string_view within =
        update == FileUpdate::Folder ? pattern.substr(0, pattern.size() - 1) : pattern;
    const std::size_t slash = within.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : within.substr(0, slash + 1);
}

std::span<const DataFile *const> dataFiles() noexcept {
    return registry;
}

const DataFile *findDataFile(std::string_view path) noexcept {
    for (const DataFile *file : registry)
        if (file->matches(path))
            return file;
    return nullptr;
}

std::vector<std::string> dataFileNames(bool (*keep)(const DataFile &)) {
    std::vector<std::string> all;
    for (const DataFile *file : registry)
        if (keep == nullptr || keep(*file))
            for (std::string &name : file->names())
                all.push_back(std::move(name));
    return all;
}

std::optional<std::string> dataFileProblem(std::string_view name, std::string_view bytes) {
    if (static_cast<std::int64_t>(bytes.size()) > TextFile::maxFileSize)
        return std::string(name) + " is larger than 64 MiB";
    // A name without an entry is checked as text, the stricter case.
    const DataFile *file = findDataFile(name);
    if (file != nullptr && file->encoding == FileEncoding::Binary)
        return std::nullopt;
    // A line longer than the limit holds one of the positions limit, 2 limit, 3 limit, ...; so
    // only the lines through those positions are measured, each within limit bytes to either
    // side.
    constexpr std::size_t limit = TextFile::maxLineLength;
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    // With a limit of 10, a line over bytes 3 to 13 covers probe 10: the line end before it is at
    // 2 and the next at 14, so 14 - 3 = 11 is too long.
    for (std::size_t probe = limit; probe < bytes.size(); probe += limit) {
        if (isLineEnd(bytes[probe]))
            continue;
        const std::size_t from = probe - limit;
        const std::string_view before = bytes.substr(from, limit);
        const std::size_t lastEnd = before.find_last_of("\r\n");
        // With no line end in the window, the true start may lie further back, but the limit bytes
        // before the probe plus the probe itself already exceed the limit.
        const std::size_t start = lastEnd == std::string_view::npos ? from : from + lastEnd + 1;
        const std::string_view after = bytes.substr(probe, limit + 1);
        const std::size_t nextEnd = after.find_first_of("\r\n");
        const std::size_t end =
            nextEnd == std::string_view::npos ? probe + after.size() : probe + nextEnd;
        if (end - start > limit)
            return std::string(name) +
                   " has a line longer than 1 MiB, which the program cannot read";
    }
    return std::nullopt;
}

std::int64_t dataFileSizeLimit(std::string_view) noexcept {
    return TextFile::maxFileSize;
}

DataFileCheck::DataFileCheck(std::string name) : name_(std::move(name)) {
    const DataFile *file = findDataFile(name_);
    text_ = file == nullptr || file->encoding != FileEncoding::Binary;
}

void DataFileCheck::add(std::string_view piece) {
    // Counted before the early return, since the size limit also holds for binary files and after
    // a line was found too long.
    size_ += static_cast<std::int64_t>(piece.size());
    if (!text_ || lineTooLong_)
        return;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = nextLineEnd(piece, from);
        // The length carries over between pieces: "ab" followed by "c" and a line end measures 3,
        // not 1.
        line_ += (end == std::string_view::npos ? piece.size() : end) - from;
        if (line_ > TextFile::maxLineLength) {
            lineTooLong_ = true;
            return;
        }
        if (end == std::string_view::npos)
            return;
        line_ = 0;
        // The LF of a CR LF then ends an empty line of its own, which cannot break the limit, even
        // when the pair is split between pieces.
        from = end + 1;
    }
}

std::optional<std::string> DataFileCheck::problem() const {
    // Size comes first, as in dataFileProblem(), so a file that breaks both limits gets the same
    // message from either.
    if (size_ > dataFileSizeLimit(name_))
        return name_ + " is larger than 64 MiB";
    if (lineTooLong_)
        return name_ + " has a line longer than 1 MiB, which the program cannot read";
    return std::nullopt;
}

void requireReadableDataFile(std::string_view name, std::string_view bytes) {
    // The message says that nothing was written, so call this before any byte reaches the target
    // file.
    if (const std::optional<std::string> problem = dataFileProblem(name, bytes))
        throw CalcError(*problem + ", so it was not written.");
}

} // namespace larkwell
