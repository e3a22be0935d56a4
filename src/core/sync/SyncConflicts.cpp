// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/SyncConflicts.h"

#include "core/cravings/CravingFiles.h"
#include "core/data/FileVersion.h"
#include "core/data/FolderTransaction.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateText.h"
#include "core/foundation/FileIdentity.h"
#include "core/foundation/TextFile.h"
#include "core/journal/Journal.h"
#include "core/prices/PriceHistory.h"

#include <algorithm>
#include <dirent.h>
#include <map>
#include <sys/stat.h>

namespace larkwell {

namespace {

// Finds conflict copies of the record files, unites each with its file and removes the copies that
// came in. Control runs from mergeConflictCopies through finding, planning and applying; planning
// hands each pair of texts to mergeRecordTexts, which splits both sides into entries, unites them
// and joins the result again. Entries are compared as bytes, so record lines get one form of line
// end and journals one encoding beforehand. A CalcError from one copy stays in its plan and does
// not stop the others. Files are changed in applyMerges alone, in one transaction.
constexpr std::string_view conflictMark = ".sync-conflict-";
constexpr std::size_t deviceLength = 7;

// An empty text passes too; parseConflictName checks the length first, so it hands over exactly 8
// and 6 characters.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A short device id: seven characters of the base-32 alphabet the ids are written in.
bool isShortDeviceId(std::string_view text) {
    return text.size() == deviceLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7');
           });
}

bool isRegularFile(const std::string &name) {
    struct stat found {};
    return ::lstat(name.c_str(), &found) == 0 && S_ISREG(found.st_mode);
}

// A missing file gives empty bytes, so the merge for a copy whose data file is gone consists of
// the copy's entries alone.
std::string readIfThere(const std::string &name) {
    struct stat found {};
    if (::lstat(name.c_str(), &found) != 0)
        return {};
    TextFile input = TextFile::openInput(name);
    std::string bytes = input.readAll();
    input.commit();
    return bytes;
}

// A text split after each LF; a last line without one is a line too.
std::vector<std::string_view> linesWithEnds(std::string_view text) {
    // The views point into the caller's text, which must outlive them. Joined again they give the
    // same bytes.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::string_view withoutEnd(std::string_view line) {
    // The LF goes first because the CR stands before it; a line ended by LF alone works as well.
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// One entry of a side, with the moment it is ordered by.
struct Entry {
    std::string bytes;
    // Compared as text, so it has to be written in a form that sorts like time; empty sorts before
    // everything.
    std::string order;
};

// The union of two sides that both keep their own order: the file's entries stay where they
// are, the copy's new ones go in before the first entry of the file with a later moment.
// An entry that stands on both sides comes in once (as often as the side holding it more).
std::vector<Entry> unite(const std::vector<Entry> &file, const std::vector<Entry> &copy,
                         int &added) {
    // Counts how often the file holds each entry. With two of an entry in the file and three in
    // the copy, the count runs 2, 1, 0 and the third one is new.
    std::map<std::string, int> inFile;
    for (const Entry &entry : file)
        ++inFile[entry.bytes];
    std::vector<Entry> fresh;
    for (const Entry &entry : copy) {
        // An entry the file lacks gets a count of 0 here and so falls through to the new ones.
        int &left = inFile[entry.bytes];
        if (left > 0)
            --left;
        else
            fresh.push_back(entry);
    }
    added = static_cast<int>(fresh.size());
    std::vector<Entry> merged;
    merged.reserve(file.size() + fresh.size());
    std::size_t next = 0;
    for (const Entry &entry : file) {
        // The strict comparison keeps the file's entry first at equal moments: file 10, 30 and new
        // 20, 30, 40 give 10, 20, 30, 30, 40. Only the foremost new entry is compared, so the
        // copy's own order holds even where its moments do not rise.
        while (next < fresh.size() && fresh[next].order < entry.order)
            merged.push_back(fresh[next++]);
        merged.push_back(entry);
    }
    while (next < fresh.size())
        merged.push_back(fresh[next++]);
    return merged;
}

std::string momentOrder(std::string_view dateText) {
    try {
        const DateTime moment = parseDateTime(dateText);
        char text[32];
        // Fixed widths make text order equal number order, and the offset keeps days before zero
        // from getting a minus sign: day -5 becomes 00999999995 and sorts before day 3,
        // 01000000003.
        std::snprintf(text, sizeof text, "%011d %05d", moment.day + 1000000000, moment.second);
        return text;
    } catch (const CalcError &) {
        // A date that cannot be read does not refuse the journal; its entry sorts as earlier than
        // any readable moment.
        return {};
    }
}

struct JournalSide {
    std::string preamble; // lines before the first date line
    std::vector<Entry> entries;
};

JournalSide splitJournal(std::string_view text) {
    JournalSide side;
    for (const std::string_view line : linesWithEnds(text)) {
        const std::string_view bare = withoutEnd(line);
        // An entry runs from its date line to the line before the next one, so all text under a
        // date moves with it.
        if (isJournalDateLine(bare)) {
            side.entries.push_back(
                {std::string(line), momentOrder(bare.substr(journalDatePrefix.size()))});
            // Only the last line of a text can lack its LF, so this concerns a date line with
            // nothing under it.
            if (!line.ends_with('\n'))
                side.entries.back().bytes += "\r\n";
        } else if (side.entries.empty()) {
            side.preamble += line;
        } else {
            side.entries.back().bytes += line;
        }
    }
    // The last entry of a file edited elsewhere may lack its line end; as a part of a longer
    // file it needs one, so that the next date line stays a line of its own.
    if (!side.entries.empty() && !side.entries.back().bytes.ends_with('\n'))
        side.entries.back().bytes += "\r\n";
    return side;
}

std::string mergeJournals(std::string_view file, std::string_view copy, int &added) {
    // Checked before anything is converted or split; the error makes the plan not valid, and the
    // copy stays in the folder.
    if (copy.find('\0') != std::string_view::npos)
        throw CalcError("it holds bytes that no journal holds");
    // One file never mixes the two encodings: when either side is UTF-8, both are.
    std::string fileText(file);
    std::string copyText(copy);
    const bool utf8File = isUtf8Journal(fileText);
    const bool utf8Copy = isUtf8Journal(copyText);
    // This has to come before the split, because unite compares bytes: an entry with an accented
    // letter, one byte in one encoding and two in the other, would otherwise come in twice.
    if (utf8File && !utf8Copy)
        copyText = cp1252ToUtf8(copyText);
    else if (utf8Copy && !utf8File)
        fileText = cp1252ToUtf8(fileText);
    const JournalSide ours = splitJournal(fileText);
    const JournalSide theirs = splitJournal(copyText);
    // Text without a single date line is refused, while an empty copy, or one with just a line
    // end, passes and adds nothing.
    if (theirs.entries.empty() && !withoutEnd(theirs.preamble).empty())
        throw CalcError("it holds no journal entry");
    // The copy's leading lines are used only where the file has none.
    std::string merged = ours.preamble.empty() ? theirs.preamble : ours.preamble;
    // A file without date lines may end in an unfinished line, and the first entry would run on in
    // it.
    if (!merged.empty() && !merged.ends_with('\n'))
        merged += "\r\n";
    for (const Entry &entry : unite(ours.entries, theirs.entries, added))
        merged += entry.bytes;
    return merged;
}

struct RecordSide {
    std::string header;
    std::vector<Entry> records;
};

RecordSide splitRecords(RecordKind kind, std::string_view text) {
    RecordSide side;
    bool first = true;
    for (const std::string_view line : linesWithEnds(text)) {
        const std::string_view bare = withoutEnd(line);
        if (first) {
            // Header and records get CR LF whatever they had, so sides that differ only in line
            // ends still match; blank lines drop out.
            side.header = std::string(bare) + "\r\n";
            first = false;
        } else if (!bare.empty()) {
            bool record = false;
            switch (kind) {
            case RecordKind::Cravings:
                record = parseCravingLine(bare, 0).has_value();
                break;
            case RecordKind::Attempts:
                record = parseAttemptLine(bare, 0).has_value();
                break;
            case RecordKind::Prices:
                // Nineteen characters of moment, a tab at index 19 and at least one character
                // behind it, hence more than 20.
                record = bare.size() > 20 && bare[19] == '\t' &&
                         parsePriceMoment(bare.substr(0, 19)).has_value();
                break;
            // Journals go through mergeJournals instead; with this kind, any line after the header
            // that is not blank would be refused.
            case RecordKind::Journal:
                break;
            }
            // One bad line refuses the whole side, since leaving it out would silently drop it
            // from the merged file.
            if (!record)
                throw CalcError("a line of it is no record");
            // Every record begins with its moment, written so that text order is time order.
            side.records.push_back({std::string(bare) + "\r\n", std::string(bare.substr(0, 19))});
        }
    }
    return side;
}

std::string mergeRecordFiles(RecordKind kind, std::string_view file, std::string_view copy,
                             int &added) {
    // The reader of the kind checks the first line and the version.
    const std::string copyText(copy);
    int version = 0;
    switch (kind) {
    case RecordKind::Cravings:
        version = parseCravingsText(copyText, 0).version;
        break;
    case RecordKind::Attempts:
        version = parseAttemptsText(copyText, 0).version;
        break;
    case RecordKind::Prices:
        version = parsePricesText(copyText, 0).version;
        break;
    case RecordKind::Journal:
        break;
    }
    // With version 0 the copy contributes nothing, and the file's bytes come back untouched,
    // before its own lines are split.
    if (version == 0) {
        added = 0;
        return std::string(file);
    }
    const RecordSide theirs = splitRecords(kind, copy);
    RecordSide ours;
    try {
        ours = splitRecords(kind, file);
    } catch (const CalcError &) {
        // mergeMessage puts this text into a sentence about the copy, so a fault on the file's
        // side needs words that say so.
        throw CalcError("the file it is a copy of holds lines that are no records");
    }
    // The file's header is empty when the file is missing or empty; the copy's then starts the new
    // file.
    std::string merged = ours.header.empty() ? theirs.header : ours.header;
    std::vector<Entry> records = unite(ours.records, theirs.records, added);
    if (kind == RecordKind::Prices) {
        // A history holds one price per moment: where both sides put one at the same moment,
        // with other costs, this side's stays and the other is no entry of the merge.
        std::vector<Entry> once;
        for (Entry &entry : records) {
            // Relies on unite placing this side's entry before one of the same moment. If the file
            // has a price of 20 and the copy 25 at one moment, unite counts 1 added, the 25 is
            // dropped here and the count returns to 0.
            if (!once.empty() && once.back().order == entry.order) {
                --added;
                continue;
            }
            once.push_back(std::move(entry));
        }
        records = std::move(once);
    }
    for (const Entry &entry : records)
        merged += entry.bytes;
    return merged;
}

std::string_view kindNoun(RecordKind kind, bool plural) {
    switch (kind) {
    case RecordKind::Journal:
        return plural ? "journal entries" : "journal entry";
    case RecordKind::Cravings:
        return plural ? "cravings" : "craving";
    case RecordKind::Attempts:
        return plural ? "quit attempts" : "quit attempt";
    case RecordKind::Prices:
        return plural ? "earlier prices" : "earlier price";
    }
    return {};
}

std::string_view fileNoun(RecordKind kind) {
    switch (kind) {
    case RecordKind::Journal:
        return "journal";
    case RecordKind::Cravings:
        return "cravings file";
    case RecordKind::Attempts:
        return "attempts file";
    case RecordKind::Prices:
        return "price history";
    }
    return {};
}

} // namespace

std::optional<ConflictCopy> parseConflictName(std::string_view fileName) {
    const std::size_t at = fileName.find(conflictMark);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view stem = fileName.substr(0, at);
    std::string_view rest = fileName.substr(at + conflictMark.size());
    // YYYYMMDD-HHMMSS-DEVICE.EXT
    if (rest.size() < 8 + 1 + 6 + 1 + deviceLength || !allDigits(rest.substr(0, 8)) ||
        rest[8] != '-' || !allDigits(rest.substr(9, 6)) || rest[15] != '-')
        return std::nullopt;
    // The stamp and its two dashes take 16 characters; what is left is the device, then the
    // extension from the first dot on.
    rest.remove_prefix(16);
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !isShortDeviceId(rest.substr(0, dot)))
        return std::nullopt;
    // Joining the stem and the extension gives the data file's name, NAME.EXT.
    const std::string original = std::string(stem) + std::string(rest.substr(dot));
    // Comparing with the names built for rows 0 to 9 keeps foreign files out, and the match
    // supplies the kind and the row.
    for (int row = 0; row < 10; ++row) {
        const std::pair<std::string, RecordKind> candidates[] = {
            {journalFileName(row), RecordKind::Journal},
            {cravingsFileName(row), RecordKind::Cravings},
            {attemptsFileName(row), RecordKind::Attempts},
            {pricesFileName(row), RecordKind::Prices},
        };
        for (const auto &[name, kind] : candidates)
            if (name == original)
                return ConflictCopy{std::string(fileName), original,
                                    std::string(rest.substr(0, dot)), kind, row};
    }
    return std::nullopt;
}

std::vector<ConflictCopy> findConflictCopies() {
    std::vector<ConflictCopy> copies;
    DIR *folder = ::opendir(".");
    if (folder == nullptr)
        return copies;
    while (const dirent *entry = ::readdir(folder)) {
        std::optional<ConflictCopy> copy = parseConflictName(entry->d_name);
        if (copy && isRegularFile(copy->name))
            copies.push_back(std::move(*copy));
    }
    ::closedir(folder);
    // The folder is listed in no fixed order. By name, the copies of one file follow each other by
    // their stamps, which settles the order in which planMerges adds them.
    std::sort(copies.begin(), copies.end(),
              [](const ConflictCopy &a, const ConflictCopy &b) { return a.name < b.name; });
    return copies;
}

std::string mergeRecordTexts(RecordKind kind, std::string_view file, std::string_view copy,
                             int &added) {
    // Cleared first, so that a merge that throws leaves no stale count in the caller's plan.
    added = 0;
    return kind == RecordKind::Journal ? mergeJournals(file, copy, added)
                                       : mergeRecordFiles(kind, file, copy, added);
}

std::vector<MergePlan> planMerges(const std::vector<ConflictCopy> &copies) {
    std::vector<MergePlan> plans;
    std::map<std::string, std::string> current; // each file as the plans so far leave it
    // Each file as it was read from the folder, kept to tell whether a plan changes it.
    std::map<std::string, std::string> before;
    for (const ConflictCopy &copy : copies) {
        MergePlan plan;
        plan.copy = copy;
        try {
            if (!current.contains(copy.original)) {
                // The right side is evaluated first, so a failed read leaves no entry behind; the
                // next copy of that file tries the read again rather than merging with an empty
                // text.
                current[copy.original] = readIfThere(copy.original);
                before[copy.original] = current[copy.original];
            }
            const std::string theirs = readIfThere(copy.name);
            plan.mergedBytes =
                mergeRecordTexts(copy.kind, current[copy.original], theirs, plan.added);
            plan.valid = true;
            // Reached only after a successful merge, so an unreadable copy leaves the text as it
            // was for the next one.
            current[copy.original] = plan.mergedBytes;
            // Compared with the file in the folder, not with the previous plan: if a first copy
            // adds two entries and a second adds none, the second plan must still count as a
            // change, because applyMerges writes only the last one.
            plan.changesFile = plan.mergedBytes != before[copy.original];
        } catch (const CalcError &error) {
            plan.problem = error.what();
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

void applyMerges(const std::vector<MergePlan> &plans) {
    // The last plan of each file holds what all of them together make of it.
    std::map<std::string, const MergePlan *> last;
    // A later plan replaces an earlier one for the same file. The pointers lead into plans, which
    // stays in place until the function ends.
    for (const MergePlan &plan : plans)
        if (plan.valid)
            last[plan.copy.original] = &plan;
    if (last.empty())
        return;
    FolderTransaction transaction;
    for (const auto &[name, plan] : last)
        if (plan->changesFile)
            transaction.replace(name, plan->mergedBytes);
    // Copies that added nothing are removed as well, since the file already holds their entries;
    // those with a plan that is not valid stay.
    for (const MergePlan &plan : plans)
        if (plan.valid)
            transaction.remove(plan.copy.name);
    transaction.commit();
}

std::vector<MergePlan> mergeConflictCopies() {
    constexpr int attempts = 5;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::vector<ConflictCopy> copies = findConflictCopies();
        if (copies.empty())
            return {};
        // Identities are taken before planMerges reads, so a change made during or after the
        // reading shows in the check below. A file with several copies keeps the first identity
        // taken.
        std::map<std::string, FileIdentity> read;
        for (const ConflictCopy &copy : copies) {
            read.emplace(copy.name, fileIdentity(copy.name));
            read.emplace(copy.original, fileIdentity(copy.original));
        }
        std::vector<MergePlan> plans = planMerges(copies);
        const bool unchanged = std::all_of(read.begin(), read.end(), [](const auto &file) {
            return fileIdentity(file.first) == file.second;
        });
        // The plans are dropped, and the next round lists the folder again, so copies that have
        // arrived since are included.
        if (!unchanged)
            continue;
        applyMerges(plans);
        return plans;
    }
    throw FileKeptChanging("The data files kept changing while their conflict copies were being "
                           "merged, so nothing was merged.");
}

std::string mergeMessage(const MergePlan &plan, bool done,
                         const std::optional<std::string> &deviceName) {
    const std::string from = deviceName ? "the computer '" + *deviceName + "'"
                                        : "the other computer (" + plan.copy.device + ")";
    // Asked first, because a plan that is not valid also has a count of 0 and would otherwise be
    // reported as holding nothing new.
    if (!plan.valid)
        return "The conflict copy " + plan.copy.name + " is not a " +
               std::string(fileNoun(plan.copy.kind)) + " that can be read (" + plan.problem +
               "); it was left in place and nothing of it was merged.";
    if (plan.added == 0)
        return "The conflict copy " + plan.copy.name + " from " + from + " holds nothing new" +
               (done ? "; it was removed." : "; a merge removes it.");
    // One craving done reads "1 craving from ... was added to", three not yet done "3 cravings
    // from ... would be added to".
    const bool plural = plan.added != 1;
    return std::to_string(plan.added) + " " + std::string(kindNoun(plan.copy.kind, plural)) +
           " from " + from + (done ? (plural ? " were" : " was") : " would be") + " added to " +
           plan.copy.original + ".";
}

} // namespace larkwell
