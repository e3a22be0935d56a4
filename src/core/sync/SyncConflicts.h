// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// When two computers changed the same file while apart, the sync keeps both: the newer one
// under the file's name, the other beside it as NAME.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.EXT,
// DEVICE being the first seven characters of the other computer's device id. For the files of
// records (journals, cravings, attempts, price histories) nothing needs choosing: the merge is the
// union of both sides' entries, each once, in the order of their moments, and the conflict copy is
// then removed. Everything works in the data folder, which is the working directory.
namespace larkwell {

enum class RecordKind { Journal, Cravings, Attempts, Prices };

struct ConflictCopy {
    std::string name;     // the conflict copy's file name
    std::string original; // the data file it is a side of
    std::string device;   // the other computer's short device id
    RecordKind kind = RecordKind::Journal;
    int row = 0;

    friend bool operator==(const ConflictCopy &, const ConflictCopy &) = default;
};

// The conflict copy that `fileName` names, or nothing: only the exact form above, over a
// journal, cravings or attempts file of a row, counts; anything that only looks like it is
// no copy of ours.
[[nodiscard]] std::optional<ConflictCopy> parseConflictName(std::string_view fileName);

// The conflict copies in the data folder (regular files only, links are left alone), in name
// order.
[[nodiscard]] std::vector<ConflictCopy> findConflictCopies();

// What merging one copy does.
struct MergePlan {
    ConflictCopy copy;
    bool valid = false;       // false: the copy is no file of its kind, and is left in place
    std::string problem;      // why, when not valid
    int added = 0;            // entries of the copy that the file did not hold
    std::string mergedBytes;  // the file's new content, when valid
    bool changesFile = false; // whether mergedBytes differ from the file as it stands
};

// The plans for `copies`, each over the file as the ones before it leave it, so that two
// copies of one file (three computers) both come in. Reads only; throws nothing for what the
// files hold: a file that cannot be read makes its plans not valid.
[[nodiscard]] std::vector<MergePlan> planMerges(const std::vector<ConflictCopy> &copies);

// Carries out the valid plans in one folder transaction: each merged file written, each merged
// copy removed. Throws CalcError (TransactionError) when that cannot be done; nothing is
// changed then.
void applyMerges(const std::vector<MergePlan> &plans);

// Merges every conflict copy in the data folder: planned, then carried out unless a file that a
// plan read changed meanwhile (the sync brought another copy, the program added an entry), in
// which case the plans are made again over the files as they stand. Returns the plans carried
// out, the copies that cannot be read among them (left in place). Throws CalcError
// (TransactionError) when the merge cannot be written, FileKeptChanging when the files changed
// under every attempt; nothing is changed then.
std::vector<MergePlan> mergeConflictCopies();

// In plain words: what the merge did (or, with `done` false, would do), naming the other
// computer by `deviceName` where it is known, by its short device id otherwise.
[[nodiscard]] std::string mergeMessage(const MergePlan &plan, bool done,
                                       const std::optional<std::string> &deviceName = {});

// The union of two sides of one file, as planMerges makes it (for the tests and the fuzzer).
// Throws CalcError when `copy` is no file of `kind`; counts the entries added in `added`.
std::string mergeRecordTexts(RecordKind kind, std::string_view file, std::string_view copy,
                             int &added);

} // namespace larkwell
