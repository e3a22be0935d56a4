// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/FileVersion.h"
#include "core/data/PersonTable.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Translate.h"
#include "core/state/AppState.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// The working copy of the ten rows that the entry window edits: one list of ten texts per
// column, index = row. Written back to the table and the files only by Accept.
struct EntryRows {
    std::array<std::string, personCount> names;
    std::array<std::string, personCount> dates;
    std::array<std::string, personCount> times;
    std::array<std::string, personCount> cigarettes;
    std::array<std::string, personCount> costs;
    std::array<std::string, personCount> currencies;
};

// The line of entry fields under the lists. Hour, minute and second share the time column.
enum class EntryField { Name, Date, Hour, Minute, Second, Cigarettes, Cost, Currency };

// The texts the entry fields show.
struct EntryFields {
    std::string name;
    std::string date;
    std::string hour;
    std::string minute;
    std::string second;
    std::string cigarettes;
    std::string cost;
    std::string currency;

    [[nodiscard]] std::string &operator[](EntryField field);
    [[nodiscard]] const std::string &operator[](EntryField field) const;
};

// The entries offered by the fields' drop-down lists.
struct EntryDropDowns {
    std::vector<std::string> dates;      // today - 365 .. today + 365, "mm/dd/yyyy"
    std::vector<std::string> hours;      // "00".."23"
    std::vector<std::string> minutes;    // "00".."59"
    std::vector<std::string> seconds;    // "00".."59"
    std::vector<std::string> cigarettes; // "1".."100"
    std::vector<std::string> costs;      // "0.01".."5.00"
    std::vector<std::string> currencies; // 37 symbols in the order the drop-down shows them

    [[nodiscard]] const std::vector<std::string> &of(EntryField field) const;
};

// The drop-down contents for a window opened on `today`. Days outside the calendar are left
// out rather than failing the whole list.
EntryDropDowns prepareDropDowns(DateTime today);

// The currency symbols in the order they are offered (Windows-1252, "\xA3" is the pound sign and
// "\xA5" the yen sign), sorted the way a sorted drop-down list shows them: symbols before
// letters, letters without regard to case, a shorter text before a longer one it begins.
std::vector<std::string> sortedCurrencySymbols();

// Whether the text counts as a name in the entry window: it compares greater than a single
// blank, so neither the empty text nor " " does.
[[nodiscard]] bool countsAsName(std::string_view name) noexcept;

// The time that Accept gives the selected person: each part is val() of its field written
// without blanks, with "0" before a single character, joined by ":" (7, 5, "" -> "07:05:00").
// A part whose number does not fit a double keeps the field's text, so the next statistics
// tick reports it like any other unreadable time.
std::string acceptedTimeText(std::string_view hour, std::string_view minute,
                             std::string_view second);

// The texts of the window's two messages. Paragraphs of the help are separated by two CR.
inline constexpr const char *entryHelpTitle =
    QT_TRANSLATE_NOOP("entry", "LARKWELL - Help on Entering Information");
[[nodiscard]] std::string entryHelpText();
inline constexpr const char *exitQuestionText = QT_TRANSLATE_NOOP(
    "entry",
    "You must enter at least one name to calculate. Otherwise, there's nothing to do. Exit "
    "program?");
inline constexpr const char *saveFailedText = QT_TRANSLATE_NOOP(
    "entry",
    "The quit data could not be saved. Check that the data folder can be written and try again.");
inline constexpr const char *priceChangeQuestion =
    QT_TRANSLATE_NOOP("entry", "Did the price change today?");
inline constexpr const char *priceChangedTodayText =
    QT_TRANSLATE_NOOP("entry", "Yes, from today on");
inline constexpr const char *priceCorrectedText =
    QT_TRANSLATE_NOOP("entry", "No, correct it since the quit");

// The message for a failed Accept, saying what the files hold now: saveFailedText when neither
// changed, one that names the people file when that could not be read, and one that says the
// currencies were not saved when only the people file holds the new data.
[[nodiscard]] std::string acceptFailureText(const std::exception &error);

// Everything the entry window computes, decides and writes, without a window: the working copy
// `EntryRows`, the field texts, the selected row and the prepared drop-down contents.
class EntryModel {
  public:
    EntryModel() = default;

    // Builds the working copy from the table for a window opening now: free rows get today's
    // date, the current time of day, 20 cigarettes and a cost of 2.15. Selects row 0 and then
    // `mainSelectedRow`.
    void load(const PersonTable &table, int mainSelectedRow, const Clock &clock);

    [[nodiscard]] const EntryRows &rows() const noexcept { return rows_; }
    [[nodiscard]] const EntryFields &fields() const noexcept { return fields_; }
    [[nodiscard]] const EntryDropDowns &dropDowns() const noexcept { return dropDowns_; }
    [[nodiscard]] int selectedRow() const noexcept { return selectedRow_; }
    // The selected row's entry in the column that `field` edits (the time for hour, minute and
    // second).
    [[nodiscard]] const std::string &entry(EntryField field) const;
    // True while load() fills the window; typing is ignored then.
    [[nodiscard]] bool loadingEntryWindow() const noexcept { return loadingEntryWindow_; }

    // Highlights `row` and copies its entries into the fields; the row itself stays unchanged.
    // A row outside 0..9 is ignored.
    void selectRow(int row);

    // The user typed into a field (the field now reads `text`): the text goes into the field's
    // column of the selected row. Ignored, apart from the field's own text, while loading.
    void typeInto(EntryField field, std::string_view text);
    // The user picked `text` from a field's drop-down list; written like typing, also while
    // loading.
    void pick(EntryField field, std::string_view text);

    // Delete Person Above: the selected row's name becomes empty; the other entries and the
    // name field stay, and the row is free once accepted.
    void deletePersonAbove();

    // Whether some name counts as one (see countsAsName).
    [[nodiscard]] bool hasName() const noexcept;

    // Accept. Returns false, changing nothing, when no name counts as one: the caller then asks
    // the exit question. Otherwise writes the people and currency files (blank currencies saved
    // as "$"), reloads the table, gives the selected person the field texts and makes the row
    // selected here the selected row. Throws CalcError when the files cannot be written; the
    // files on disk, the table and the selected person are then as they were.
    bool accept(AppState &state);
    // The same, and for every named row whose cost per pack changed while its quit lies before
    // `clock`'s now, asks priceChangeQuestion: "Yes, from today on" keeps the old cost as an
    // earlier price until now, in the row's price history, written in the same change as the
    // people files; "No, correct it since the quit" adds nothing. A row that becomes free loses
    // its history, so that the next person in it does not inherit it.
    bool accept(AppState &state, UiServices &ui, const Clock &clock);

    // The rows whose cost changes with Accept while their quit lies before `now`, in order.
    [[nodiscard]] std::vector<int> priceChangedRows(const AppState &state, DateTime now) const;

    // The table as Accept writes it: `base` with the working copy's five people columns and
    // the currency column (blank symbols as "$").
    [[nodiscard]] PersonTable acceptedTable(const PersonTable &base) const;

    // A change of Accept that could not go in, because another computer (or program) changed
    // the same person in the files while the window was open: the file keeps that version, and
    // the window's is kept beside it as a conflict copy.
    struct KeptConflict {
        std::string copyName;         // the people file's conflict copy
        std::string currencyCopyName; // and the currency file's
        std::vector<int> rows;        // the rows both changed
    };
    // After the last Accept: the conflict copy it kept, if it had to.
    [[nodiscard]] const std::optional<KeptConflict> &keptConflict() const noexcept {
        return keptConflict_;
    }

  private:
    bool acceptWith(AppState &state, UiServices *ui, const Clock *clock);
    // The people files may have been replaced since the window read them (the sync, an editor):
    // the rows that only they changed take their version into `written`; where both changed a
    // row, `written` takes theirs and keeps this window's as a conflict copy. `now` stamps it.
    void takeInOutsideChanges(PersonTable &written, DateTime now);
    void write(EntryField field, std::string_view text);
    void fillFailed(const Clock &clock) noexcept;

    EntryRows rows_;
    EntryFields fields_;
    EntryDropDowns dropDowns_;
    int selectedRow_ = 0;
    bool loadingEntryWindow_ = false;
    // What the window was opened with, to tell its own changes from those made outside meanwhile.
    std::optional<PersonTable> loadedFrom_;
    FileVersion peopleRead_;
    FileVersion currencyRead_;
    bool readKnown_ = false;
    std::array<bool, personCount> touched_{}; // rows typed into
    std::optional<KeptConflict> keptConflict_;
};

} // namespace larkwell
