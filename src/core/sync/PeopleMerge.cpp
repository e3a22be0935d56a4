// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/PeopleMerge.h"

#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace larkwell {

namespace {

// Finds conflict copies of the people file by name and merges them row by row in two steps.
// Planning reads both sides and sorts the differing rows into those taken from the copy and those
// left to the person, and it keeps the bytes it read in the plan. Applying compares those bytes
// with the files again before it writes, so a plan has to be made anew once either file has
// changed. A CalcError ends up as text in the plan while planning, but leaves the apply step as an
// exception.
constexpr std::string_view copyMark = ".sync-conflict-";

bool isBase32(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "YYYYMMDD-HHMMSS-DEVICE" exactly; the device, or nothing.
std::optional<std::string> stampAndDevice(std::string_view text) {
    // Eight digits, a dash, six digits, a dash and seven device characters make 23, so the dashes
    // stand at 8 and 15 and the device begins at 16.
    if (text.size() != 8 + 1 + 6 + 1 + 7)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = i == 8 || i == 15 ? c == '-' : i < 15 ? isDigit(c) : isBase32(c);
        if (!ok)
            return std::nullopt;
    }
    return std::string(text.substr(16));
}

bool isRegular(const std::string &name, struct stat &found) {
    return ::lstat(name.c_str(), &found) == 0 && S_ISREG(found.st_mode);
}

// A missing file, a link or a folder gives empty bytes, so an absent currency copy is no error
// here.
std::string readIfThere(const std::string &name) {
    struct stat found {};
    if (!isRegular(name, found))
        return {};
    TextFile input = TextFile::openInput(name);
    std::string bytes = input.readAll();
    input.commit();
    return bytes;
}

// An unreadable time counts as 0, which through the minimum in peopleChangedBefore rules out each
// backup with a later time.
std::int64_t modifiedSeconds(const std::string &name) {
    struct stat found {};
    return ::stat(name.c_str(), &found) == 0 ? static_cast<std::int64_t>(found.st_mtime) : 0;
}

} // namespace

std::optional<PeopleCopy> parsePeopleCopyName(std::string_view fileName) {
    const std::string_view stem = "brenvale";
    // The mark ends in a dash, so a matching ".dat" lies wholly behind it and the length of the
    // middle cannot fall below zero.
    if (!fileName.starts_with(stem) || fileName.substr(stem.size()).find(copyMark) != 0 ||
        !fileName.ends_with(".dat"))
        return std::nullopt;
    const std::string_view middle = fileName.substr(
        stem.size() + copyMark.size(), fileName.size() - stem.size() - copyMark.size() - 4);
    const std::optional<std::string> device = stampAndDevice(middle);
    if (!device)
        return std::nullopt;
    return PeopleCopy{std::string(fileName),
                      "bv$" + std::string(copyMark) + std::string(middle) + ".dat", *device};
}

std::vector<PeopleCopy> findPeopleCopies() {
    std::vector<PeopleCopy> copies;
    DIR *folder = ::opendir(".");
    if (folder == nullptr)
        return copies;
    while (const dirent *entry = ::readdir(folder)) {
        std::optional<PeopleCopy> copy = parsePeopleCopyName(entry->d_name);
        struct stat found {};
        if (copy && isRegular(copy->people, found))
            copies.push_back(std::move(*copy));
    }
    ::closedir(folder);
    std::sort(copies.begin(), copies.end(),
              [](const PeopleCopy &a, const PeopleCopy &b) { return a.people < b.people; });
    return copies;
}

std::int64_t peopleChangedBefore(const PeopleCopy &copy) {
    // With the file changed at 500 and the copy at 300 this gives 300: a backup from 400 may
    // already hold one side's change and cannot be the common base.
    return std::min(modifiedSeconds(peopleFileName), modifiedSeconds(copy.people));
}

PeopleMergePlan planPeopleMerge(const PeopleCopy &copy, const PeopleBase &findBase) {
    PeopleMergePlan plan;
    plan.copy = copy;
    try {
        plan.peopleBytes = readIfThere(peopleFileName);
        plan.currencyBytes = readIfThere(currencyFileName);
        const std::string theirPeople = readIfThere(copy.people);
        const std::string theirCurrencies = readIfThere(copy.currencies);
        for (const auto &[name, bytes] :
             {std::pair{copy.people, &theirPeople}, std::pair{copy.currencies, &theirCurrencies}})
            if (const std::optional<std::string> problem = dataFileProblem(name, *bytes))
                throw CalcError(*problem);
        const PersonTable here = peopleFromBytes(plan.peopleBytes, plan.currencyBytes);
        const PersonTable there = peopleFromBytes(theirPeople, theirCurrencies);
        const std::optional<PersonTable> base =
            findBase ? findBase(peopleChangedBefore(copy)) : std::nullopt;
        plan.baseFound = base.has_value();
        // Starting from this side's rows means that rows only this side changed, and rows still
        // waiting for a choice, need no further step.
        plan.merged = here;
        for (int r = 0; r < personCount; ++r) {
            if (samePeopleFields(here[r], there[r]))
                continue;
            // Without a base both flags are true, so each differing row becomes a choice. With
            // one, for A here and B there: base A takes B, base B keeps A, base C asks.
            const bool hereChanged = !base || !samePeopleFields(here[r], (*base)[r]);
            const bool thereChanged = !base || !samePeopleFields(there[r], (*base)[r]);
            if (!hereChanged) {
                copyPeopleFields(plan.merged[r], there[r]);
                plan.taken.push_back(r);
            } else if (thereChanged) {
                plan.choices.push_back({r, here[r], there[r]});
            }
        }
        // Set last, so that an error at any step above leaves the plan not valid.
        plan.valid = true;
    } catch (const CalcError &error) {
        plan.problem = error.what();
    }
    return plan;
}

bool applyPeopleMerge(const PeopleMergePlan &plan, const std::map<int, bool> &takeThere) {
    if (!plan.valid)
        return false;
    // A file that changed since the plan was made (the sync, this program) is planned again.
    if (readIfThere(peopleFileName) != plan.peopleBytes ||
        readIfThere(currencyFileName) != plan.currencyBytes)
        return false;
    PersonTable merged = plan.merged;
    for (const RowChoice &choice : plan.choices) {
        // Only rows the plan lists as choices are looked up; an answer for another row has no
        // effect.
        const auto chosen = takeThere.find(choice.row);
        if (chosen != takeThere.end() && chosen->second)
            copyPeopleFields(merged[choice.row], choice.there);
    }
    FolderTransaction transaction;
    transaction.replace(peopleFileName, peopleFileBytes(merged));
    transaction.replace(currencyFileName, currencyFileBytes(merged));
    transaction.remove(plan.copy.people);
    struct stat found {};
    if (isRegular(plan.copy.currencies, found))
        transaction.remove(plan.copy.currencies);
    transaction.commit();
    return true;
}

} // namespace larkwell
