// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/entry/EntryModel.h"

#include "core/data/FolderAccess.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/stats/QuitFigures.h"
#include "core/sync/SyncDevices.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace larkwell {

namespace {

// The first `count` characters, characters `start` (1-based) onwards for `count`, and the last
// `count` characters; each gives what there is when the text is shorter.
std::string leftOf(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, std::min(count, text.size())));
}

std::string midOf(std::string_view text, std::size_t start, std::size_t count) {
    if (start == 0 || start > text.size())
        return {};
    return std::string(text.substr(start - 1, count));
}

std::string rightOf(std::string_view text, std::size_t count) {
    return std::string(text.substr(text.size() - std::min(count, text.size())));
}

// The hour, minute and second of a time text: the pieces around its two colons. For "hh:mm:ss"
// that is the first two characters, characters 4 and 5 and the last two. Reading by those fixed
// positions alone would cut a time with a one-digit part, such as the "8:30:00" that typing "8"
// into the hour gives, into "8:", "0:" and "00", and the next edit or reload would rebuild it
// into a time that no longer reads. A text without exactly two colons is read by position.
struct TimeParts {
    std::string hour;
    std::string minute;
    std::string second;
    bool split = false; // read between two colons
};

TimeParts timePartsOf(std::string_view time) {
    const std::size_t first = time.find(':');
    const std::size_t second = first == std::string_view::npos ? first : time.find(':', first + 1);
    const bool twoColons =
        second != std::string_view::npos && time.find(':', second + 1) == std::string_view::npos;
    if (twoColons) {
        return {std::string(time.substr(0, first)),
                std::string(time.substr(first + 1, second - first - 1)),
                std::string(time.substr(second + 1)), true};
    }
    return {leftOf(time, 2), midOf(time, 4, 2), rightOf(time, 2), false};
}

bool isBlankOrEmpty(std::string_view text) noexcept {
    return trimBlanks(text).empty();
}

std::string twoDigitText(int n) {
    std::string text = std::to_string(n);
    return text.size() == 1 ? "0" + text : text;
}

// The column that a field edits, of a working copy that may be const.
template <typename Rows> auto &columnOf(Rows &rows, EntryField field) {
    switch (field) {
    case EntryField::Name:
        return rows.names;
    case EntryField::Date:
        return rows.dates;
    case EntryField::Hour:
    case EntryField::Minute:
    case EntryField::Second:
        return rows.times;
    case EntryField::Cigarettes:
        return rows.cigarettes;
    case EntryField::Cost:
        return rows.costs;
    case EntryField::Currency:
        break;
    }
    return rows.currencies;
}

// How a sorted drop-down list orders its entries: symbols before letters and digits, letters
// without regard to case, and a text before any longer text that it begins.
int sortWeight(unsigned char c) noexcept {
    if (std::isalnum(c) != 0)
        return 0x100 + std::tolower(c);
    return c;
}

bool sortsBefore(const std::string &a, const std::string &b) noexcept {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int wa = sortWeight(static_cast<unsigned char>(a[i]));
        const int wb = sortWeight(static_cast<unsigned char>(b[i]));
        if (wa != wb)
            return wa < wb;
    }
    return a.size() < b.size();
}

} // namespace

std::string &EntryFields::operator[](EntryField field) {
    switch (field) {
    case EntryField::Name:
        return name;
    case EntryField::Date:
        return date;
    case EntryField::Hour:
        return hour;
    case EntryField::Minute:
        return minute;
    case EntryField::Second:
        return second;
    case EntryField::Cigarettes:
        return cigarettes;
    case EntryField::Cost:
        return cost;
    case EntryField::Currency:
        break;
    }
    return currency;
}

const std::string &EntryFields::operator[](EntryField field) const {
    return const_cast<EntryFields &>(*this)[field];
}

const std::vector<std::string> &EntryDropDowns::of(EntryField field) const {
    static const std::vector<std::string> none;
    switch (field) {
    case EntryField::Name:
        return none;
    case EntryField::Date:
        return dates;
    case EntryField::Hour:
        return hours;
    case EntryField::Minute:
        return minutes;
    case EntryField::Second:
        return seconds;
    case EntryField::Cigarettes:
        return cigarettes;
    case EntryField::Cost:
        return costs;
    case EntryField::Currency:
        break;
    }
    return currencies;
}

std::vector<std::string> sortedCurrencySymbols() {
    // "F" is offered twice: two currencies share the symbol.
    std::vector<std::string> symbols = {
        "$",  "\xA3", "\xA5", "A$", "S",  "BF",     "Cr$", "C$",  "Dkr", "ECU", "mk", "F",   "DM",
        "Dr", "HK$",  "Ft",   "Rs", "Rp", "IR\xA3", "L.",  "LF",  "Rm",  "N$",  "F",  "NZ$", "Nkr",
        "Zl", "Esc.", "Lei",  "R",  "S$", "W",      "Pts", "Skr", "SFr", "NT$", "Bt"};
    std::stable_sort(symbols.begin(), symbols.end(), sortsBefore);
    return symbols;
}

EntryDropDowns prepareDropDowns(DateTime today) {
    EntryDropDowns lists;

    lists.dates.reserve(731);
    for (int offset = -365; offset <= 365; ++offset) {
        const DateTime day{today.day + offset, 0};
        if (inCalendar(day))
            lists.dates.push_back(formatValue(day, "mm/dd/yyyy"));
    }

    for (int n = 0; n <= 59; ++n) {
        if (n <= 23)
            lists.hours.push_back(twoDigitText(n));
        lists.minutes.push_back(twoDigitText(n));
        lists.seconds.push_back(twoDigitText(n));
    }

    for (int n = 1; n <= 100; ++n)
        lists.cigarettes.push_back(std::to_string(n));

    // Growing a double by 0.01 from 0.01 while it stays at most 5 gives exactly 500 steps (the
    // last x is 4.99999999999994, shown as "5.00"); the test of the list guards that count.
    lists.costs.reserve(500);
    double x = 0.01;
    while (x <= 5) {
        lists.costs.push_back(formatValue(x, "#0.00"));
        x += 0.01;
    }

    lists.currencies = sortedCurrencySymbols();
    return lists;
}

bool countsAsName(std::string_view name) noexcept {
    return name > std::string_view(" ");
}

std::string acceptedTimeText(std::string_view hour, std::string_view minute,
                             std::string_view second) {
    const auto part = [](std::string_view field) {
        try {
            std::string text = plainNumberText(val(field));
            return text.size() == 1 ? "0" + text : text;
        } catch (const CalcError &) {
            return std::string(field);
        }
    };
    return part(hour) + ":" + part(minute) + ":" + part(second);
}

std::string entryHelpText() {
    static constexpr std::array<const char *, 7> paragraphs = {
        QT_TRANSLATE_NOOP("entry", "Entering information is as easy as 1-2-3!"),
        QT_TRANSLATE_NOOP(
            "entry",
            "1. Simply select a row. For new info, select a row without a name. To change info, "
            "select a name."),
        QT_TRANSLATE_NOOP(
            "entry",
            "2. At step 2 below, enter the information for the row or change the info. If the info "
            "you want to enter is not in the drop down list, simply highlight the area and use "
            "your "
            "keyboard to enter the information. Be sure to keep the same date and time formats. If "
            "you quit smoking on April 2nd, 1956, then simply enter '04/02/1956'. If you quit at "
            "8:30am then enter 08:30:00. For 8:30pm you would enter 20:30:00."),
        QT_TRANSLATE_NOOP(
            "entry",
            "3. When done, click accept to save the info or cancel to discard. Deleting a persons "
            "name removes them from the list."),
        QT_TRANSLATE_NOOP(
            "entry",
            "If you enter a future quit date, the program will count time the time until you do "
            "quit, displaying the number of cigarettes yet to smoke and how much money it will "
            "cost "
            "you."),
        QT_TRANSLATE_NOOP("entry", "Currency - The currency symbol allows you to mix currency for "
                                   "different people you may "
                                   "have entered."),
        QT_TRANSLATE_NOOP(
            "entry", "If you leave out the name, the information will not be saved or displayed!"),
    };
    std::string text;
    for (const char *paragraph : paragraphs) {
        if (!text.empty())
            text += "\r\r";
        text += translate("entry", paragraph);
    }
    return text;
}

void EntryModel::load(const PersonTable &table, int mainSelectedRow, const Clock &clock) {
    loadedFrom_ = table;
    touched_.fill(false);
    keptConflict_.reset();
    try {
        peopleRead_ = readVersioned(peopleFileName).version;
        currencyRead_ = readVersioned(currencyFileName).version;
        readKnown_ = true;
    } catch (const CalcError &) {
        // Unreadable now: whatever stands at Accept is not known to be what was read.
        readKnown_ = false;
    }
    loadingEntryWindow_ = true;
    rows_ = EntryRows{};
    fields_ = EntryFields{};
    selectedRow_ = 0;
    try {
        const DateTime now = clock.now();
        const DateTime today{now.day, 0};

        dropDowns_ = prepareDropDowns(today);
        fields_.currency = table[0].currencySymbol;

        for (int r = 0; r < personCount; ++r) {
            const auto i = static_cast<std::size_t>(r);
            rows_.currencies[i] = table[r].currencySymbol;
            rows_.names[i] = table[r].name;
        }
        fields_.name = table[0].name;

        const std::string t = formatValue(now, "hh:mm:ss");
        const std::string todayText = formatValue(today, "mm/dd/yyyy");
        for (int r = 0; r < personCount; ++r) {
            const auto i = static_cast<std::size_t>(r);
            const PersonRow &p = table[r];
            rows_.dates[i] = p.quitDate.empty() ? todayText : p.quitDate;
            // A stored quit date keeps the stored hour; a named row keeps its minutes and
            // seconds. Everything else starts from the time the window opened.
            const std::string &hourSource = isBlankOrEmpty(p.quitDate) ? t : p.quitTime;
            const std::string &restSource = isBlankOrEmpty(p.name) ? t : p.quitTime;
            const std::string h = timePartsOf(hourSource).hour;
            const TimeParts rest = timePartsOf(restSource);
            const std::string &m = rest.minute;
            const std::string &s = rest.second;
            std::string &time = rows_.times[i];
            time = h;
            time += ':';
            time += m;
            time += ':';
            time += s;
            rows_.cigarettes[i] = p.name.empty() ? "20" : p.cigarettesPerDay;
            rows_.costs[i] = p.name.empty() ? "2.15" : p.costPerPack;
            if (r == 0) {
                fields_.date = rows_.dates[i];
                fields_.hour = h;
                fields_.minute = m;
                fields_.second = s;
                fields_.cigarettes = rows_.cigarettes[i];
                fields_.cost = rows_.costs[i];
            }
        }
    } catch (const std::exception &) {
        fillFailed(clock);
        return;
    }
    loadingEntryWindow_ = false;
    selectRow(0);
    selectRow(mainSelectedRow);
}

void EntryModel::fillFailed(const Clock &clock) noexcept {
    // The filling stops where it failed; the fields show plain defaults and the lists keep
    // what they hold.
    try {
        fields_.date = formatValue(DateTime{clock.now().day, 0}, "mm/dd/yyyy");
    } catch (const std::exception &) {
        fields_.date.clear();
    }
    fields_.hour = "00";
    fields_.minute = "00";
    fields_.second = "00";
    fields_.cigarettes = "20";
    fields_.cost = "2.15";
    selectedRow_ = 0;
    loadingEntryWindow_ = false;
}

const std::string &EntryModel::entry(EntryField field) const {
    return columnOf(rows_, field)[static_cast<std::size_t>(selectedRow_)];
}

void EntryModel::selectRow(int row) {
    if (row < 0 || row >= personCount)
        return;
    selectedRow_ = row;
    const auto i = static_cast<std::size_t>(row);
    TimeParts time = timePartsOf(rows_.times[i]);
    fields_.name = rows_.names[i];
    fields_.date = rows_.dates[i];
    fields_.hour = std::move(time.hour);
    fields_.minute = std::move(time.minute);
    fields_.second = std::move(time.second);
    fields_.cigarettes = rows_.cigarettes[i];
    fields_.cost = rows_.costs[i];
    fields_.currency = rows_.currencies[i];
}

void EntryModel::typeInto(EntryField field, std::string_view text) {
    if (loadingEntryWindow_) {
        fields_[field] = std::string(text);
        return;
    }
    write(field, text);
}

void EntryModel::pick(EntryField field, std::string_view text) {
    write(field, text);
}

void EntryModel::write(EntryField field, std::string_view text) {
    touched_.at(static_cast<std::size_t>(selectedRow_)) = true;
    fields_[field] = std::string(text);
    std::string &entry = columnOf(rows_, field)[static_cast<std::size_t>(selectedRow_)];
    // The hour, minute and second fields each replace their own part of the time. In
    // "hh:mm:ss" that is the hour and the last six characters, the first three, the minute and
    // the last three, or the first six and the second; in "8:30:00" the piece between colons.
    const TimeParts parts = timePartsOf(entry);
    const std::string typed(text);
    switch (field) {
    case EntryField::Hour:
        entry = parts.split ? typed + ":" + parts.minute + ":" + parts.second
                            : typed + rightOf(entry, 6);
        break;
    case EntryField::Minute:
        entry = parts.split ? parts.hour + ":" + typed + ":" + parts.second
                            : leftOf(entry, 3) + typed + rightOf(entry, 3);
        break;
    case EntryField::Second:
        entry =
            parts.split ? parts.hour + ":" + parts.minute + ":" + typed : leftOf(entry, 6) + typed;
        break;
    default:
        entry = typed;
        break;
    }
}

void EntryModel::deletePersonAbove() {
    touched_.at(static_cast<std::size_t>(selectedRow_)) = true;
    rows_.names[static_cast<std::size_t>(selectedRow_)].clear();
}

bool EntryModel::hasName() const noexcept {
    return std::any_of(rows_.names.begin(), rows_.names.end(),
                       [](const std::string &name) { return countsAsName(name); });
}

PersonTable EntryModel::acceptedTable(const PersonTable &base) const {
    PersonTable table = base;
    for (int r = 0; r < personCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        PersonRow &row = table[r];
        row.quitDate = rows_.dates[i];
        row.quitTime = rows_.times[i];
        row.cigarettesPerDay = rows_.cigarettes[i];
        row.costPerPack = rows_.costs[i];
        row.name = rows_.names[i];
        row.currencySymbol = isBlankOrEmpty(rows_.currencies[i]) ? "$" : rows_.currencies[i];
    }
    return table;
}

std::string acceptFailureText(const std::exception &error) {
    const auto *saveError = dynamic_cast<const PeopleSaveError *>(&error);
    if (saveError == nullptr)
        return translate("entry", saveFailedText);
    switch (saveError->kind()) {
    case PeopleSaveError::Kind::PeopleFileUnreadable:
        return withArgs(translate("entry", "The quit data could not be saved, because %1 cannot "
                                           "be read. Check that file and try again."),
                        {dataFilePathText(peopleFileName)});
    case PeopleSaveError::Kind::PeopleFileNotLoaded:
        return withArgs(
            translate("entry", "The quit data could not be saved, because %1 could not be read "
                               "when Larkwell started, and saving now would overwrite the people "
                               "in it. Close Larkwell, check that file, and start Larkwell again."),
            {peopleFileName});
    case PeopleSaveError::Kind::PartlySaved:
        return withArgs(translate("entry",
                                  "The quit data could not be saved whole: %1. Larkwell completes "
                                  "or undoes the change when it next starts. Check that %2 can be "
                                  "written."),
                        {saveError->what(), dataFilePathText("")});
    case PeopleSaveError::Kind::NothingSaved:
        break;
    }
    return translate("entry", saveFailedText);
}

bool EntryModel::accept(AppState &state) {
    return acceptWith(state, nullptr, nullptr);
}

bool EntryModel::accept(AppState &state, UiServices &ui, const Clock &clock) {
    return acceptWith(state, &ui, &clock);
}

std::vector<int> EntryModel::priceChangedRows(const AppState &state, DateTime now) const {
    std::vector<int> rows;
    for (int r = 0; r < personCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const PersonRow &old = state.table[r];
        if (!countsAsName(rows_.names[i]) || old.isFree())
            continue;
        // Only an old cost that could have been paid becomes an earlier price.
        if (priceCostProblem(old.costPerPack) || val(old.costPerPack) == val(rows_.costs[i]))
            continue;
        try {
            if (quitMomentOf(rows_.dates[i], rows_.times[i]) < now)
                rows.push_back(r);
        } catch (const CalcError &) {
            // A quit that cannot be read has no past to keep a price for.
        }
    }
    return rows;
}

void EntryModel::takeInOutsideChanges(PersonTable &written, DateTime now) {
    if (!loadedFrom_)
        return;
    // Files that could not be read when the window opened give nothing to compare with; the
    // write refuses or replaces them as it always did.
    if (!readKnown_ || (stillTheOneRead(peopleFileName, peopleRead_) &&
                        stillTheOneRead(currencyFileName, currencyRead_)))
        return;
    const PersonTable disk = peopleOnDisk();
    // A people file that cannot be read now is refused by the write, as at any other time.
    if (disk.peopleFileUnread)
        return;
    const PersonTable &base = *loadedFrom_;
    PersonTable ours = written;
    std::vector<int> both;
    for (int r = 0; r < personCount; ++r) {
        if (samePeopleFields(disk[r], base[r]))
            continue; // nobody else changed the row
        const bool mine =
            touched_.at(static_cast<std::size_t>(r)) && !samePeopleFields(written[r], base[r]);
        if (mine && !samePeopleFields(written[r], disk[r]))
            both.push_back(r);
        if (!mine || !samePeopleFields(written[r], disk[r]))
            copyPeopleFields(written[r], disk[r]);
    }
    if (both.empty())
        return;
    // The device part names this computer as the sync would; without a sync engine to ask, a
    // name that no engine gives says the copy is this program's own.
    const std::string device = localShortDeviceId().value_or("BRENVAL");
    auto [people, currencies] = keepPeopleConflictCopies(ours, conflictStamp(now), device);
    keptConflict_ = KeptConflict{std::move(people), std::move(currencies), both};
}

bool EntryModel::acceptWith(AppState &state, UiServices *ui, const Clock *clock) {
    if (!hasName())
        return false;

    // Everything that could fail happens before anything in memory changes.
    PersonTable written = acceptedTable(state.table);
    keptConflict_.reset();
    takeInOutsideChanges(written, clock != nullptr ? clock->now() : SystemClock().now());
    SelectedPerson selected;
    selected.name = cutSelectedName(fields_.name);
    selected.quitDate = fields_.date;
    selected.quitTime = acceptedTimeText(fields_.hour, fields_.minute, fields_.second);
    selected.cigarettesPerDay = fields_.cigarettes;
    selected.costPerPack = fields_.cost;
    // The row came in from outside instead: the selected person is what the files now hold.
    if (!samePeopleFields(written[selectedRow_], acceptedTable(state.table)[selectedRow_]))
        selected = selectedPersonOf(written[selectedRow_]);

    // The histories that change with this Accept.
    std::vector<std::pair<int, PriceHistory>> prices;
    for (int r = 0; r < personCount; ++r) {
        const PriceHistory &history = state.prices.at(static_cast<std::size_t>(r));
        if (written[r].isFree() && !history.empty())
            prices.emplace_back(r, PriceHistory{});
    }
    if (ui != nullptr && clock != nullptr) {
        const DateTime now = clock->now();
        const std::vector<int> changed = priceChangedRows(state, now);
        for (const int r : changed) {
            const Title title =
                changed.size() > 1 ? Title(rows_.names[static_cast<std::size_t>(r)]) : std::nullopt;
            // The answers' captions are UTF-8, and a message's kind may be kept after the call
            // (a test's record of it): they live as long as the program.
            static std::string changedToday;
            static std::string corrected;
            changedToday = utf8::translate("entry", priceChangedTodayText);
            corrected = utf8::translate("entry", priceCorrectedText);
            const Answer answer = ui->messageBox(
                translate("entry", priceChangeQuestion),
                MessageKind{Buttons::YesNo, Icon::Question, false, changedToday, corrected}, title);
            if (answer != Answer::Yes)
                continue;
            PriceHistory history = state.prices.at(static_cast<std::size_t>(r));
            // A second change within the same second keeps the price that was paid until now.
            const bool known = std::any_of(history.entries().begin(), history.entries().end(),
                                           [now](const PriceEntry &e) { return e.until == now; });
            if (!known)
                history.add(now, trimBlanks(state.table[r].costPerPack));
            prices.emplace_back(r, std::move(history));
        }
    }

    // The conflict copies are only worth keeping when the change they stand beside went in.
    struct CopiesUnlessWritten {
        const std::optional<KeptConflict> &kept;
        bool written = false;
        ~CopiesUnlessWritten() {
            if (written || !kept)
                return;
            std::remove(kept->copyName.c_str());
            std::remove(kept->currencyCopyName.c_str());
        }
    } copies{keptConflict_};
    if (prices.empty()) {
        writePeopleAndCurrencyFiles(written);
    } else {
        // The people and their earlier prices are one change: after a crash at any point of it
        // (and the next start) the files hold all of it or none.
        FolderTransaction transaction;
        stagePeopleAndCurrencyFiles(transaction, written);
        try {
            for (const auto &[row, history] : prices)
                transaction.replace(pricesFileName(row), pricesText(history));
        } catch (const CalcError &error) {
            throw PeopleSaveError(PeopleSaveError::Kind::NothingSaved, error.what());
        }
        try {
            transaction.commit();
        } catch (const TransactionError &error) {
            throw PeopleSaveError(error.undone() ? PeopleSaveError::Kind::NothingSaved
                                                 : PeopleSaveError::Kind::PartlySaved,
                                  error.what());
        }
    }

    copies.written = true;
    for (int r = 0; r < personCount; ++r)
        rows_.currencies[static_cast<std::size_t>(r)] = written[r].currencySymbol;
    // Read back from what was just written; whatever cannot be read keeps the written text.
    PersonTable reloaded = written;
    reloadPersonTable(reloaded);
    state.table = std::move(reloaded);
    for (auto &[row, history] : prices)
        state.prices.at(static_cast<std::size_t>(row)) = std::move(history);
    state.selectedPerson = std::move(selected);
    state.selectedRow = selectedRow_;
    return true;
}

} // namespace larkwell
