// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/PersonTable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// When both computers changed the people while apart, the sync keeps the other side's people
// file beside it as brenvale.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.dat (and the currencies as
// bv$.sync-conflict-....dat). The people are a file of state, not of records: they merge by rows,
// against the last version both sides had, which is the newest local backup older than both
// sides' changes. A row that only one side changed takes that side; a row both changed asks the
// person which to keep. Nothing is written until then. Works in the data folder, which is the
// working directory.
namespace larkwell {

struct PeopleCopy {
    std::string people;     // the people file's conflict copy
    std::string currencies; // the currency file's, with the same stamp and device; may be absent
    std::string device;     // the other computer's short device id

    friend bool operator==(const PeopleCopy &, const PeopleCopy &) = default;
};

// The people copy that `fileName` names, or nothing (only the exact form counts).
[[nodiscard]] std::optional<PeopleCopy> parsePeopleCopyName(std::string_view fileName);
// The people copies in the data folder, in name order.
[[nodiscard]] std::vector<PeopleCopy> findPeopleCopies();

// A row that both sides changed, each side's version.
struct RowChoice {
    int row = 0;
    PersonRow here;  // the file's
    PersonRow there; // the copy's
};

struct PeopleMergePlan {
    PeopleCopy copy;
    bool valid = false;
    std::string problem;            // why not, when not valid
    bool baseFound = false;         // a backup both sides descend from
    PersonTable merged;             // the file's rows with those only the copy changed
    std::vector<int> taken;         // the rows taken from the copy
    std::vector<RowChoice> choices; // the rows the person chooses between
    std::string peopleBytes;        // what the file held when planned
    std::string currencyBytes;
};

// The rows both sides descend from, as they stood no later than the given time (seconds since
// the epoch), or nothing when no such version is known.
using PeopleBase = std::function<std::optional<PersonTable>(std::int64_t before)>;

// Plans the merge of one copy against the base that `findBase` gives (none: every row that
// differs is the person's to choose). Reads only; never throws: a copy or file that cannot be
// read makes the plan not valid. Needs no archive code, so the desktop program can plan with a
// base read elsewhere.
[[nodiscard]] PeopleMergePlan planPeopleMerge(const PeopleCopy &copy, const PeopleBase &findBase);
// The time before which the base must have been taken: the older of the two sides' changes.
[[nodiscard]] std::int64_t peopleChangedBefore(const PeopleCopy &copy);
// Plans against the newest automatic backup older than both sides' changes. Reads backups, so it
// lives with the archive code (larkwell_core_sync_people).
[[nodiscard]] PeopleMergePlan planPeopleMerge(const PeopleCopy &copy);

// Carries out a plan with the person's choices (row -> true for the other computer's version;
// a row without a choice keeps this computer's) in one folder transaction: the people and
// currency files written, the copies removed. Refuses (false, nothing changed) when the files
// changed since the plan was made; the caller plans again. Throws CalcError when the change
// cannot be written.
bool applyPeopleMerge(const PeopleMergePlan &plan, const std::map<int, bool> &takeThere);

} // namespace larkwell
