// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

// How the windows write dates, times, counts and money for the person reading them: the order
// and separators of a date, the decimal and group separators, where the currency symbol goes.
//
// Two forms of every figure exist side by side. The stored form ("mm/dd/yyyy", "1,234.56",
// "$" before the amount) is what the data files, the templates' stored text and the
// command-line tool use, in every language; formatValue and dateText write it. The shown form
// is what a window puts in front of a person; only the functions here write it, and only the
// windows and the texts they show call them. A shown text is turned back into the stored form
// (fileFormOf...) before anything keeps it.
//
// English is the stored form itself, so an English window shows exactly what it always did.
namespace larkwell {

enum class DateOrder { MonthDayYear, DayMonthYear };

struct DisplayStyle {
    std::string_view code; // "en", "de", "fr", "es", "nl"
    DateOrder order = DateOrder::MonthDayYear;
    char dateSeparator = '/';
    bool hourLeadingZero = true;
    char decimalSeparator = '.';
    char groupSeparator = ',';
    // A number is grouped only when its integer part has more than this many digits
    // beyond the first group: 1 groups 1,234; 2 leaves 1234 and groups 12.345.
    int minimumGroupingDigits = 1;
    bool symbolAfter = false;
    // A no-break space between amount and symbol, so the two never part at a line end.
    bool symbolSpaced = false;

    [[nodiscard]] bool isStoredForm() const noexcept { return code == "en"; }
};

// The style of a language code ("de", "fr", "es", "nl", "en"; a region or encoding after the
// language, such as "de_AT.UTF-8", is ignored); nothing for a language without one.
[[nodiscard]] std::optional<DisplayStyle> displayStyleFor(std::string_view code) noexcept;
[[nodiscard]] const DisplayStyle &englishStyle() noexcept;

// The style the windows use from now on. The desktop program calls this once, after choosing
// its language; a code without a style of its own gives English (returns false then). Nothing
// else calls it, so the command-line tool always writes the stored form.
bool applyDisplayLanguage(std::string_view code);
[[nodiscard]] const DisplayStyle &shownStyle() noexcept;

// A number as formatValue or plainNumberText wrote it ("-1,234.56") in the style's form
// ("-1.234,56"). A text that is not such a number comes back unchanged.
[[nodiscard]] std::string shownNumber(std::string_view storedNumber,
                                      const DisplayStyle &style = shownStyle());
// formatValue's number patterns, in the style's form.
[[nodiscard]] std::string shownValue(double value, std::string_view pattern,
                                     const DisplayStyle &style = shownStyle());
// An amount and its currency symbol, the symbol where the style puts it ("1.234,56 €"). The
// symbol itself is the person's own and stays as it is.
[[nodiscard]] std::string shownMoney(std::string_view symbol, std::string_view storedAmount,
                                     const DisplayStyle &style = shownStyle());
// A money text as the statistics keep it (the symbol, then the amount) in the style's form.
// A text that does not start with the symbol (the "mixed currency" note) is left alone.
[[nodiscard]] std::string shownMoneyText(std::string_view storedText, std::string_view symbol,
                                         const DisplayStyle &style = shownStyle());

// formatValue's date patterns in the style's order and separators. "yyyy/mm/dd hh:mm:ss"
// (year first, which no language misreads) keeps its form.
[[nodiscard]] std::string shownValue(DateTime value, std::string_view pattern,
                                     const DisplayStyle &style = shownStyle());
// dateText in the style's form: the date, a blank and the time; the date alone at midnight.
// English is dateText itself.
[[nodiscard]] std::string shownDateText(DateTime value, const DisplayStyle &style = shownStyle());
// A stored date text ("mm/dd/yyyy", optionally with "hh:mm:ss") in the style's form; a text
// that parseDateTime cannot read comes back unchanged.
[[nodiscard]] std::string shownDateOf(std::string_view storedText,
                                      const DisplayStyle &style = shownStyle());

// A date typed in the style's form: day, month and year (or month, day, year in English) with
// one or two digits and a four-digit year, optionally a blank and "h:m:s"; nothing otherwise.
[[nodiscard]] std::optional<DateTime> readShownDate(std::string_view text,
                                                    const DisplayStyle &style = shownStyle());
// What the entry window keeps for a typed date: the stored form of a date that reads in the
// style's form ("mm/dd/yyyy", with "hh:mm:ss" when a time was typed), the text as typed
// otherwise (an unfinished or unreadable date, which the statistics then report).
[[nodiscard]] std::string fileFormOfShownDate(std::string_view typed,
                                              const DisplayStyle &style = shownStyle());

// A stored plain number ("2.15") as the entry window shows it ("2,15"), and back. Only a text
// of digits, one separator and an optional sign is converted; anything else stays as it is.
[[nodiscard]] std::string shownPlainNumberOf(std::string_view storedText,
                                             const DisplayStyle &style = shownStyle());
[[nodiscard]] std::string fileFormOfShownNumber(std::string_view typed,
                                                const DisplayStyle &style = shownStyle());

// Characters that a typed date or number in this style may not hold, because they would be
// read in another language's form: "/" in a German date ("04/05/1998" is the stored form, and
// means April, not May), "." in a German price. Empty in English.
[[nodiscard]] std::string_view refusedDateCharacters(const DisplayStyle &style = shownStyle());
[[nodiscard]] std::string_view refusedNumberCharacters(const DisplayStyle &style = shownStyle());

} // namespace larkwell
