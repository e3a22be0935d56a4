// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/milestones/MilestoneSchedule.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/stats/QuitFigures.h"
#include "core/stats/Statistics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace larkwell {

namespace {

constexpr std::string_view entryDatePattern = "yyyy/mm/dd hh:mm:ss";

// The digits alone, as plainNumberText writes a whole count.
void appendPlainCount(std::string &out, std::int64_t n) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    out.append(digits.data(), end);
}

// A whole count as numberText writes it: a blank, then the digits.
void appendCount(std::string &out, std::int64_t n) {
    out += ' ';
    appendPlainCount(out, n);
}

// The label in the shown language where it has a numerus form of the count's text: a blank,
// the form, a blank. Otherwise the English label stays as built.
void relabel(std::string &label, const char *countText, std::int64_t n) {
    if (std::optional<std::string> shown = translateCount("milestones", countText, n)) {
        label = ' ';
        label += *shown;
        label += ' ';
    }
}

// " $500 saved ": the amount with its symbol where the window's language puts it.
void appendMoneyLabel(std::string &out, std::string_view symbol, std::int64_t n) {
    std::string amount;
    appendPlainCount(amount, n);
    out += ' ';
    if (hasTranslationHook()) {
        out += withArgs(translate("milestones", "%1 saved"), {shownMoney(symbol, amount)});
        out += ' ';
        return;
    }
    out += shownMoney(symbol, amount);
    out += " saved ";
}

using Amounts = std::vector<std::int64_t>;

// The amounts from `first` to `last`, both included, in steps of `step`, without the multiples
// of `leftOut` (0: none left out).
Amounts amountsFrom(std::int64_t first, std::int64_t last, std::int64_t step = 1,
                    std::int64_t leftOut = 0) {
    Amounts amounts;
    for (std::int64_t n = first; n <= last; n += step)
        if (leftOut == 0 || n % leftOut != 0)
            amounts.push_back(n);
    return amounts;
}

// A group of milestones counted in calendar units since the quit.
struct TimeGroup {
    DateUnit unit;
    MilestoneUnit counted;
    std::string_view word;
    std::string_view plural; // appended to the word when n > 1
    Amounts amounts;
    const char *countText; // the label in other languages, a numerus form
};

// In the order they are generated. Days 7, 14, 21 and 28 are left out because they fall on the
// first four weeks, months 12 to 96 because they fall on the years.
const std::vector<TimeGroup> &timeGroups() {
    static constexpr const char *seconds = QT_TRANSLATE_N_NOOP("milestones", "%n second(s)");
    static constexpr const char *minutes = QT_TRANSLATE_N_NOOP("milestones", "%n minute(s)");
    static constexpr const char *hours = QT_TRANSLATE_N_NOOP("milestones", "%n hour(s)");
    static constexpr const char *days = QT_TRANSLATE_N_NOOP("milestones", "%n day(s)");
    static constexpr const char *weeks = QT_TRANSLATE_N_NOOP("milestones", "%n week(s)");
    static constexpr const char *months = QT_TRANSLATE_N_NOOP("milestones", "%n month(s)");
    static constexpr const char *years = QT_TRANSLATE_N_NOOP("milestones", "%n year(s)");
    static const std::vector<TimeGroup> groups = {
        {DateUnit::Second, MilestoneUnit::Second, " second ", "", {1}, seconds},
        {DateUnit::Second,
         MilestoneUnit::Second,
         " seconds ",
         "",
         {1000, 10000, 100000, 1000000},
         seconds},
        {DateUnit::Minute, MilestoneUnit::Minute, " minute ", "", {1}, minutes},
        {DateUnit::Minute,
         MilestoneUnit::Minute,
         " minutes ",
         "",
         {100, 1000, 10000, 100000, 1000000},
         minutes},
        {DateUnit::Hour, MilestoneUnit::Hour, " hour", "s", amountsFrom(1, 23), hours},
        {DateUnit::Hour, MilestoneUnit::Hour, " hours", "", {100, 1000}, hours},
        {DateUnit::Hour, MilestoneUnit::Hour, " hours", "", amountsFrom(10000, 100000, 10000),
         hours},
        {DateUnit::Day, MilestoneUnit::Day, " day", "s", amountsFrom(1, 30, 1, 7), days},
        {DateUnit::Day, MilestoneUnit::Day, " days", "", amountsFrom(50, 100, 10), days},
        {DateUnit::Day, MilestoneUnit::Day, " days", "", amountsFrom(200, 1000, 100), days},
        {DateUnit::Day, MilestoneUnit::Day, " days", "", amountsFrom(2000, 15000, 1000), days},
        {DateUnit::Week, MilestoneUnit::Week, " week", "s ", amountsFrom(1, 51), weeks},
        {DateUnit::Week, MilestoneUnit::Week, " weeks", "", amountsFrom(60, 100, 10), weeks},
        {DateUnit::Week, MilestoneUnit::Week, " weeks", "", amountsFrom(200, 1000, 100), weeks},
        {DateUnit::Month, MilestoneUnit::Month, " month", "s ", amountsFrom(1, 100, 1, 12), months},
        {DateUnit::Month, MilestoneUnit::Month, " months", "", {200, 300, 400}, months},
        {DateUnit::Year, MilestoneUnit::Year, " year", "s ", amountsFrom(1, 40), years},
    };
    return groups;
}

// The counts of cigarettes not smoked, by group; 200 cigarettes are the 10 packs.
const std::vector<Amounts> &cigaretteGroups() {
    static const std::vector<Amounts> groups = [] {
        Amounts hundreds = amountsFrom(100, 1000, 100);
        hundreds.erase(std::find(hundreds.begin(), hundreds.end(), 200));
        return std::vector<Amounts>{amountsFrom(1, 19), hundreds, amountsFrom(2000, 30000, 1000),
                                    amountsFrom(40000, 250000, 10000)};
    }();
    return groups;
}

const std::vector<Amounts> &moneyGroups() {
    static const std::vector<Amounts> groups = {amountsFrom(1, 20), amountsFrom(30, 100, 10),
                                                amountsFrom(200, 1000, 100),
                                                amountsFrom(5000, 30000, 5000)};
    return groups;
}

} // namespace

void MilestoneSchedule::add(DateTime when, std::string_view label, MilestoneUnit unit,
                            std::int64_t count) {
    if (count_ == entries_.size())
        entries_.emplace_back();
    Entry &entry = entries_[count_];
    entry.when = when;
    formatValueInto(entry.text, when, entryDatePattern);
    entry.text += "  ";
    entry.labelStart = entry.text.size();
    entry.text += label;
    entry.unit = unit;
    entry.count = count;
    ++count_;
}

void MilestoneSchedule::addTimeGroups(DateTime quitMoment) {
    // A failure here needs a quit within 40 years of the end of the calendar; the time groups
    // that would follow reach as far, so generation goes on with the cigarettes.
    try {
        for (const TimeGroup &group : timeGroups()) {
            for (const std::int64_t n : group.amounts) {
                const DateTime when = dateAdd(group.unit, static_cast<double>(n), quitMoment);
                label_.clear();
                appendCount(label_, n);
                label_ += group.word;
                if (n > 1)
                    label_ += group.plural;
                relabel(label_, group.countText, n);
                add(when, label_, group.counted, n);
            }
        }
    } catch (const CalcError &) {
        failed_ = true;
    }
}

void MilestoneSchedule::addCigaretteGroups(const AppState &state, DateTime quitMoment) {
    const std::string &perDay = state.selectedPerson.cigarettesPerDay;
    // Each group ends at its first failure; the next group is tried all the same.
    const auto group = [&](const Amounts &amounts, MilestoneUnit unit, auto &&writeLabel) {
        try {
            const double secondsPerCigarette = checkedDivide(secondsPerDay, val(perDay));
            for (const std::int64_t n : amounts) {
                const DateTime when = dateAdd(
                    DateUnit::Second, checkedFinite(static_cast<double>(n) * secondsPerCigarette),
                    quitMoment);
                label_.clear();
                writeLabel(n);
                add(when, label_, unit, unit == MilestoneUnit::Pack ? n / cigarettesPerPack : n);
            }
        } catch (const CalcError &) {
            failed_ = true;
        }
    };
    for (const Amounts &amounts : cigaretteGroups()) {
        group(amounts, MilestoneUnit::Cigarette, [this](std::int64_t n) {
            appendCount(label_, n);
            label_ += n == 1 ? " cigarette not smoked " : " cigs not smoked ";
            relabel(label_, QT_TRANSLATE_N_NOOP("milestones", "%n cigarette(s) not smoked"), n);
        });
    }
    static const Amounts packs = amountsFrom(20, 200, 20);
    group(packs, MilestoneUnit::Pack, [this](std::int64_t n) {
        const std::int64_t count = n / cigarettesPerPack;
        appendCount(label_, count);
        label_ += count > 1 ? " packs (" : " pack (";
        appendPlainCount(label_, n);
        label_ += " cigs) not smoked ";
        if (hasTranslationHook()) {
            relabel(label_, QT_TRANSLATE_N_NOOP("milestones", "%n pack(s) (%1 cigs) not smoked"),
                    count);
            label_ = withArgs(label_, {std::to_string(n)});
        }
    });
}

void MilestoneSchedule::addMoneyGroups(const AppState &state, DateTime quitMoment, DateTime now) {
    const std::string_view trimmed = trimBlanks(state.table[state.selectedRow].currencySymbol);
    const std::string symbol = trimmed.empty() ? std::string("$") : std::string(trimmed);
    const SelectedPerson &person = state.selectedPerson;
    const PriceHistory &prices = selectedPrices(state);
    if (!prices.empty()) {
        // As without a history, an amount past the calendar ends its own group only.
        std::optional<PriceSchedule> schedule;
        try {
            schedule.emplace(&prices, quitMoment, now, person.cigarettesPerDay,
                             val(person.costPerPack));
        } catch (const CalcError &) {
            failed_ = true;
            return;
        }
        for (const Amounts &amounts : moneyGroups()) {
            try {
                for (const std::int64_t n : amounts) {
                    const DateTime when = schedule->momentOfMoney(static_cast<double>(n));
                    label_.clear();
                    appendMoneyLabel(label_, symbol, n);
                    add(when, label_, MilestoneUnit::Money, n);
                }
            } catch (const CalcError &) {
                failed_ = true;
            }
        }
        return;
    }
    const auto group = [&](const Amounts &amounts) {
        try {
            const double secondsPerCigarette =
                checkedDivide(secondsPerDay, val(person.cigarettesPerDay));
            const double costPerCigarette =
                checkedFinite(val(person.costPerPack) / cigarettesPerPack);
            for (const std::int64_t n : amounts) {
                const double cigarettes = checkedDivide(static_cast<double>(n), costPerCigarette);
                const DateTime when = dateAdd(
                    DateUnit::Second, checkedFinite(cigarettes * secondsPerCigarette), quitMoment);
                label_.clear();
                appendMoneyLabel(label_, symbol, n);
                add(when, label_, MilestoneUnit::Money, n);
            }
        } catch (const CalcError &) {
            failed_ = true;
        }
    };
    for (const Amounts &amounts : moneyGroups())
        group(amounts);
}

void MilestoneSchedule::addTimeLifeGroups(const AppState &state, std::string_view minutesText,
                                          DateTime quitMoment) {
    struct Unit {
        double seconds;
        MilestoneUnit unit;
        const char *one;       // the text after a count of 1
        const char *many;      // the text after a larger count
        const char *countText; // the label in other languages, a numerus form
    };
    static constexpr Unit second{
        1, MilestoneUnit::LifeSecond, " second 'time / life saved' ", "",
        QT_TRANSLATE_N_NOOP("milestones", "%n second(s) 'time / life saved'")};
    static constexpr Unit minute{
        secondsPerMinute, MilestoneUnit::LifeMinute, " minute 'time / life saved' ",
        " minutes 'time / life saved' ",
        QT_TRANSLATE_N_NOOP("milestones", "%n minute(s) 'time / life saved'")};
    static constexpr Unit hour{secondsPerHour, MilestoneUnit::LifeHour,
                               " hour 'time / life saved' ", " hours 'time / life saved' ",
                               QT_TRANSLATE_N_NOOP("milestones", "%n hour(s) 'time / life saved'")};
    static constexpr Unit day{secondsPerDay, MilestoneUnit::LifeDay, " day 'time / life saved' ",
                              " days 'time / life saved' ",
                              QT_TRANSLATE_N_NOOP("milestones", "%n day(s) 'time / life saved'")};
    static constexpr Unit week{secondsPerWeek, MilestoneUnit::LifeWeek,
                               " week 'time / life saved' ", " weeks 'time / life saved' ",
                               QT_TRANSLATE_N_NOOP("milestones", "%n week(s) 'time / life saved'")};
    static constexpr Unit year{31557600, MilestoneUnit::LifeYear, " year 'time / life saved' ", "",
                               QT_TRANSLATE_N_NOOP("milestones", "%n year(s) 'time / life saved'")};

    // A failure of the factor ends all of these groups; an entry that lies beyond what a date
    // step can reach is left out on its own. At 1 minute per cigarette the year entry already
    // needs more seconds than a step holds, and the entries after it are all still there.
    try {
        const double minutes = val(minutesText);
        if (minutes == 0)
            return;
        const double perDay = val(state.selectedPerson.cigarettesPerDay);
        // Seconds after quitting per second of time / life saved.
        const double lifeSecondFactor =
            checkedDivide(secondsPerDay, checkedFinite(perDay * minutes * 60));
        const auto entry = [&](std::int64_t k, const Unit &unit) {
            try {
                const double seconds =
                    checkedFinite(static_cast<double>(k) * unit.seconds * lifeSecondFactor);
                const DateTime when = dateAdd(DateUnit::Second, seconds, quitMoment);
                label_.clear();
                appendCount(label_, k);
                label_ += k == 1 ? unit.one : unit.many;
                relabel(label_, unit.countText, k);
                add(when, label_, unit.unit, k);
            } catch (const CalcError &) {
                // Left out; this is no failure of the schedule.
            }
        };
        for (const Unit *unit : {&second, &minute, &hour, &day, &week, &year})
            entry(1, *unit);
        for (const std::int64_t k : {2, 3, 4, 5})
            for (const Unit *unit : {&minute, &hour, &day, &week})
                entry(k, *unit);
        for (const Unit *unit : {&hour, &day, &week})
            entry(6, *unit);
        for (const std::int64_t k : {10, 100, 1000})
            for (const Unit *unit : {&minute, &hour, &day, &week})
                entry(k, *unit);
        entry(1000000, minute);
    } catch (const CalcError &) {
        failed_ = true;
    }
}

void MilestoneSchedule::sortAndShow(DateTime now) {
    order_.clear();
    for (std::size_t i = 0; i < count_; ++i)
        order_.push_back(&entries_[i]);
    // Text order; the date-times decide first, and they are cheaper to compare than the texts
    // that begin with them.
    std::sort(order_.begin(), order_.end(), [](const Entry *a, const Entry *b) {
        if (a->when != b->when)
            return a->when < b->when;
        return a->text < b->text;
    });

    visible_.resize(count_);
    const DisplayStyle &style = shownStyle();
    selected_ = count_ == 0 ? -1 : static_cast<int>(count_) - 1;
    bool found = false;
    for (std::size_t i = 0; i < count_; ++i) {
        const std::string &text = order_[i]->text;
        std::string &shown = visible_[i];
        // "yyyy/mm/dd hh:mm:ss" becomes "mm/dd/yyyy hh:mm:ss" (or the window language's form);
        // the rest stays.
        if (style.isStoredForm()) {
            shown.assign(text, 5, 5);
            shown += '/';
            shown.append(text, 0, 4);
            shown += ' ';
            shown.append(text, 11);
        } else {
            shown = shownValue(order_[i]->when, "mm/dd/yyyy hh:mm:ss", style);
            shown.append(text, 19);
        }
        if (!found && order_[i]->when > now) {
            selected_ = static_cast<int>(i);
            found = true;
        }
    }
}

void MilestoneSchedule::build(const AppState &state, std::string_view minutesText, DateTime now) {
    count_ = 0;
    failed_ = false;
    try {
        const SelectedPerson &person = state.selectedPerson;
        const DateTime quitMoment = quitMomentOf(person.quitDate, person.quitTime);
        addTimeGroups(quitMoment);
        addCigaretteGroups(state, quitMoment);
        addMoneyGroups(state, quitMoment, now);
        addTimeLifeGroups(state, minutesText, quitMoment);
    } catch (const CalcError &) {
        failed_ = true; // the quit moment cannot be read: no milestone at all
    }
    sortAndShow(now);
    if (hasTranslationHook()) {
        caption_ = withArgs(
            translate("milestones", "%1's Milestones and Statistics as of %2"),
            {state.table[state.selectedRow].name, formatValue(now, "mm/dd/yyyy hh:mm:ss")});
        return;
    }
    caption_ = state.table[state.selectedRow].name;
    caption_ += "'s Milestones and Statistics as of ";
    caption_ += shownValue(now, "mm/dd/yyyy hh:mm:ss");
}

void MilestoneSchedule::clear() noexcept {
    count_ = 0;
    order_.clear();
    visible_.clear();
    selected_ = -1;
}

std::vector<std::string_view> MilestoneSchedule::milestoneEntries() const {
    std::vector<std::string_view> entries;
    entries.reserve(order_.size());
    for (const Entry *entry : order_)
        entries.emplace_back(entry->text);
    return entries;
}

std::vector<MilestoneSchedule::Milestone> MilestoneSchedule::milestones() const {
    std::vector<Milestone> milestones;
    milestones.reserve(order_.size());
    for (const Entry *entry : order_)
        milestones.push_back({entry->when, std::string_view(entry->text).substr(entry->labelStart),
                              entry->unit, entry->count});
    return milestones;
}

} // namespace larkwell
