// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/DisplayStyle.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateText.h"
#include "core/foundation/NumberFormat.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace larkwell {
namespace {

// Windows-1252 no-break space: French groups digits with it, and it holds the symbol to its
// amount.
constexpr char noBreakSpace = '\xA0';

// Relies on the member defaults of DisplayStyle, which spell out the stored form. Most functions
// below return before they use these fields when the code is "en", but readShownDate reads the
// separator and order from here, so they must stay true for English too.
constexpr DisplayStyle english{"en"};
// The values are positional, in the order of the struct's members: code, date order, date
// separator, leading zero of the hour, decimal separator, group separator, minimum grouping
// digits, symbol after, symbol spaced. Reordering the members would silently shift them.
constexpr DisplayStyle german{"de", DateOrder::DayMonthYear, '.', true, ',', '.', 1, true, true};
constexpr DisplayStyle french{"fr", DateOrder::DayMonthYear, '/', true, ',', noBreakSpace, 1, true,
                              true};
// Spanish leaves a four-digit number ungrouped ("1234,56", "12.345,67") and writes the hour
// without a leading zero ("8:30:00").
constexpr DisplayStyle spanish{"es", DateOrder::DayMonthYear, '/', false, ',', '.', 2, true, true};
// The currency symbol stands before the amount here but is still parted from it, the one style
// that combines the two that way.
constexpr DisplayStyle dutch{"nl", DateOrder::DayMonthYear, '-', true, ',', '.', 1, false, true};

// Holds pointers to objects that live as long as the program, which is what lets `current` store
// one of them and shownStyle hand out a reference. A new style takes effect only once it is listed
// here.
constexpr std::array<const DisplayStyle *, 5> styles = {&english, &german, &french, &spanish,
                                                        &dutch};

// Set once at start-up, read by every window afterwards.
std::atomic<const DisplayStyle *> current{&english};

// Compares bytes directly, so the result does not depend on the locale and bytes above 0x7F need
// no cast, as they would with std::isdigit.
bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Cuts at the first separator, so "de_AT.UTF-8" gives "de" and a bare "de" stays whole. The result
// is a view into the argument, and letter case is kept: "DE" matches no style.
std::string_view languageOf(std::string_view code) noexcept {
    const std::size_t end = code.find_first_of("_-.@");
    return end == std::string_view::npos ? code : code.substr(0, end);
}

// The stored number's parts: sign, integer digits (group commas removed), fraction digits and
// whatever follows (a "%"). False when the text is not such a number.
struct NumberParts {
    // A view into the text given to splitStoredNumber, like the fraction and suffix, so that text
    // must outlive the parts. Only the integer digits are copied, because dropping the commas
    // changes them.
    std::string_view sign;
    std::string integer;
    std::string_view fraction;
    // Kept apart from the fraction because "5." has a point and no digits after it; the separator
    // is still written then.
    bool hasPoint = false;
    std::string_view suffix;
};

// Expects freshly constructed parts, since the integer digits are appended. After a false result
// the parts may be half filled and must not be used.
bool splitStoredNumber(std::string_view text, NumberParts &parts) {
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-')
        parts.sign = text.substr(pos++, 1);
    const std::size_t integerStart = pos;
    while (pos < text.size() && (isDigit(text[pos]) || text[pos] == ',')) {
        if (text[pos] != ',')
            parts.integer += text[pos];
        ++pos;
    }
    // Turns away "-", ".5" and ",123". The emptiness test comes first: once a digit was read,
    // integerStart is certain to lie inside the text.
    if (parts.integer.empty() || text[integerStart] == ',')
        return false;
    if (pos < text.size() && text[pos] == '.') {
        parts.hasPoint = true;
        const std::size_t fractionStart = ++pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        parts.fraction = text.substr(fractionStart, pos - fractionStart);
    }
    parts.suffix = text.substr(pos);
    return parts.suffix.empty() || parts.suffix == "%";
}

std::string groupedInteger(const std::string &digits, const DisplayStyle &style,
                           bool storedWasGrouped) {
    // With a minimum of 1 grouping starts at 3 + 1 = 4 digits, with 2 at 5, so Spanish keeps
    // "1234" even where the stored text had "1,234".
    if (!storedWasGrouped ||
        digits.size() < 3 + static_cast<std::size_t>(style.minimumGroupingDigits))
        return digits;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // The first group takes what is left over from whole threes: "1234567" has 7 % 3 = 1 and
    // becomes 1, 234, 567, while "123456" has no remainder and starts with a full three.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += style.groupSeparator;
        out.append(digits, i, 3);
    }
    return out;
}

// Correct only for 0 to 99; 7 gives "07".
void appendTwoDigits(std::string &out, int n) {
    out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

void appendDate(std::string &out, CivilDate d, const DisplayStyle &style) {
    const bool dayFirst = style.order == DateOrder::DayMonthYear;
    appendTwoDigits(out, dayFirst ? d.day : d.month);
    out += style.dateSeparator;
    appendTwoDigits(out, dayFirst ? d.month : d.day);
    out += style.dateSeparator;
    // The year is written as two halves, 1998 as 19 and 98, 476 as "04" and "76". Each half fits
    // two digits because the calendar ends at 9999.
    appendTwoDigits(out, d.year / 100);
    appendTwoDigits(out, d.year % 100);
}

void appendTime(std::string &out, ClockTime t, const DisplayStyle &style) {
    if (style.hourLeadingZero || t.hour >= 10)
        appendTwoDigits(out, t.hour);
    else
        out += static_cast<char>('0' + t.hour);
    out += ':';
    appendTwoDigits(out, t.minute);
    out += ':';
    appendTwoDigits(out, t.second);
}

// Advances `pos` past the digits it accepts and fails when there are too few or too many. After a
// failure `pos` and `value` hold partial results, so callers must give up rather than try another
// reading.
bool readDigits(std::string_view text, std::size_t &pos, std::size_t minDigits,
                std::size_t maxDigits, int &value) noexcept {
    std::size_t count = 0;
    value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        // Checked before the digit is added, so the small limits the callers pass also keep
        // `value` from overflowing.
        if (++count > maxDigits)
            return false;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return count >= minDigits;
}

// Moves `pos` only on a match, which lets readShownDate chain these calls with || and stop at the
// first mismatch.
bool readChar(std::string_view text, std::size_t &pos, char c) noexcept {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// A plain number: an optional sign, digits, one `point` and digits (a digit somewhere).
bool isPlainNumber(std::string_view text, char point) noexcept {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    // Rejects texts made only of a sign or a point, and the empty text. "5." and ".5" both pass,
    // since one digit on either side is enough.
    bool digits = false;
    bool pointSeen = false;
    for (; pos < text.size(); ++pos) {
        if (isDigit(text[pos])) {
            digits = true;
        } else if (text[pos] == point && !pointSeen) {
            pointSeen = true;
        } else {
            return false;
        }
    }
    return digits;
}

// Changes every occurrence. The callers first make sure with isPlainNumber that there is at most
// one, and pass the untrimmed text so that surrounding blanks survive.
std::string replacedSeparator(std::string_view text, char from, char to) {
    std::string out(text);
    for (char &c : out) {
        if (c == from)
            c = to;
    }
    return out;
}

} // namespace

std::optional<DisplayStyle> displayStyleFor(std::string_view code) noexcept {
    const std::string_view language = languageOf(code);
    for (const DisplayStyle *style : styles) {
        if (style->code == language)
            return *style;
    }
    return std::nullopt;
}

const DisplayStyle &englishStyle() noexcept {
    return english;
}

bool applyDisplayLanguage(std::string_view code) {
    const std::string_view language = languageOf(code);
    for (const DisplayStyle *style : styles) {
        if (style->code == language) {
            current.store(style);
            return true;
        }
    }
    // An unknown code resets the style to English instead of keeping the one set before.
    current.store(&english);
    return false;
}

// The reference stays valid after a later applyDisplayLanguage, but goes on naming the style that
// was current when it was taken.
const DisplayStyle &shownStyle() noexcept {
    return *current.load();
}

std::string shownNumber(std::string_view storedNumber, const DisplayStyle &style) {
    if (style.isStoredForm())
        return std::string(storedNumber);
    // numberText puts a blank before a value that is not negative; it stays.
    const std::size_t start = storedNumber.find_first_not_of(' ');
    NumberParts parts;
    if (start == std::string_view::npos || !splitStoredNumber(storedNumber.substr(start), parts))
        return std::string(storedNumber);
    // Grouping follows the stored text, not the size of the number: in German "1,234.5" becomes
    // "1.234,5", but "1234.5" becomes "1234,5".
    const bool grouped = storedNumber.find(',') != std::string_view::npos;
    std::string out(storedNumber.substr(0, start));
    out += parts.sign;
    out += groupedInteger(parts.integer, style, grouped);
    if (parts.hasPoint) {
        out += style.decimalSeparator;
        out += parts.fraction;
    }
    if (!parts.suffix.empty()) {
        // "12,34 %": the languages with a decimal comma part the percent sign from its number.
        out += noBreakSpace;
        out += parts.suffix;
    }
    return out;
}

std::string shownValue(double value, std::string_view pattern, const DisplayStyle &style) {
    return shownNumber(formatValue(value, pattern), style);
}

std::string shownMoney(std::string_view symbol, std::string_view storedAmount,
                       const DisplayStyle &style) {
    if (style.isStoredForm())
        return std::string(symbol) + std::string(storedAmount);
    const std::string amount = shownNumber(storedAmount, style);
    // An empty symbol gets no gap, so the amount is not left with a stray no-break space. The view
    // refers to a constant with static lifetime.
    const std::string_view gap = style.symbolSpaced && !symbol.empty()
                                     ? std::string_view(&noBreakSpace, 1)
                                     : std::string_view();
    std::string out;
    if (style.symbolAfter) {
        out.append(amount).append(gap).append(symbol);
    } else {
        out.append(symbol).append(gap).append(amount);
    }
    return out;
}

std::string shownMoneyText(std::string_view storedText, std::string_view symbol,
                           const DisplayStyle &style) {
    // substr shortens its result when the text is shorter than the symbol, so the comparison
    // simply fails. Once it succeeds, cutting off symbol.size() characters below cannot run past
    // the end.
    if (style.isStoredForm() || storedText.substr(0, symbol.size()) != symbol)
        return std::string(storedText);
    return shownMoney(symbol, storedText.substr(symbol.size()), style);
}

std::string shownValue(DateTime value, std::string_view pattern, const DisplayStyle &style) {
    if (style.isStoredForm() || pattern == "yyyy/mm/dd hh:mm:ss")
        return formatValue(value, pattern);
    // Checked before anything is written, because the tests below would otherwise treat an unknown
    // pattern as a date directly followed by a time.
    if (pattern != "mm/dd/yyyy hh:mm:ss" && pattern != "mm/dd/yyyy" && pattern != "hh:mm:ss")
        throw CalcError("Unknown format \"" + std::string(pattern) + "\"");
    // Must come before the conversions: the digit writers rely on a year of at most 9999 and a
    // second within the day.
    requireInCalendar(value);
    std::string out;
    if (pattern != "hh:mm:ss")
        appendDate(out, civilFromDays(value.day), style);
    if (pattern == "mm/dd/yyyy hh:mm:ss")
        out += ' ';
    if (pattern != "mm/dd/yyyy")
        appendTime(out, clockTimeOf(value), style);
    return out;
}

std::string shownDateText(DateTime value, const DisplayStyle &style) {
    if (style.isStoredForm())
        return dateText(value);
    return shownValue(value, value.second == 0 ? "mm/dd/yyyy" : "mm/dd/yyyy hh:mm:ss", style);
}

std::string shownDateOf(std::string_view storedText, const DisplayStyle &style) {
    if (style.isStoredForm())
        return std::string(storedText);
    const std::string_view t = trimBlanks(storedText);
    try {
        const DateTime value = parseDateTime(t);
        // The blank in the trimmed text decides, not the value, so a stored midnight keeps its
        // time: "04/05/1998 00:00:00" becomes "05.04.1998 00:00:00" in German. shownDateText,
        // which has only the value, drops it.
        return shownValue(
            value, t.find(' ') == std::string_view::npos ? "mm/dd/yyyy" : "mm/dd/yyyy hh:mm:ss",
            style);
    } catch (const CalcError &) {
        return std::string(storedText);
    }
}

std::optional<DateTime> readShownDate(std::string_view text, const DisplayStyle &style) {
    const std::string_view t = trimBlanks(text);
    std::size_t pos = 0;
    int first = 0;
    int second = 0;
    CivilDate date;
    // Each call starts where the one before stopped, so the order of the tests is the order of the
    // fields. "5.4.1998" in German leaves 5 in `first` and 4 in `second`; which of them is the day
    // is settled afterwards.
    if (!readDigits(t, pos, 1, 2, first) || !readChar(t, pos, style.dateSeparator) ||
        !readDigits(t, pos, 1, 2, second) || !readChar(t, pos, style.dateSeparator) ||
        !readDigits(t, pos, 4, 4, date.year))
        return std::nullopt;
    date.day = style.order == DateOrder::DayMonthYear ? first : second;
    date.month = style.order == DateOrder::DayMonthYear ? second : first;
    ClockTime time;
    // With nothing after the year, the time stays at its default of 00:00:00. Otherwise a complete
    // time must follow and end the text.
    if (pos < t.size()) {
        if (!readChar(t, pos, ' ') || !readDigits(t, pos, 1, 2, time.hour) ||
            !readChar(t, pos, ':') || !readDigits(t, pos, 1, 2, time.minute) ||
            !readChar(t, pos, ':') || !readDigits(t, pos, 1, 2, time.second) || pos != t.size() ||
            time.hour > 23 || time.minute > 59 || time.second > 59)
            return std::nullopt;
    }
    // Four digits also allow years such as "0050", which lie before the calendar's first year,
    // 100.
    if (!isValidCivil(date.year, date.month, date.day) || date.year < 100)
        return std::nullopt;
    return makeDateTime(date, time);
}

std::string fileFormOfShownDate(std::string_view typed, const DisplayStyle &style) {
    if (style.isStoredForm())
        return std::string(typed);
    const std::optional<DateTime> value = readShownDate(typed, style);
    if (!value)
        return std::string(typed);
    // The value alone cannot tell a typed midnight from a date without a time, so the typed text
    // is asked again: "5.4.1998 0:00:00" is kept as "04/05/1998 00:00:00".
    const bool withTime = trimBlanks(typed).find(' ') != std::string_view::npos;
    return formatValue(*value, withTime ? "mm/dd/yyyy hh:mm:ss" : "mm/dd/yyyy");
}

std::string shownPlainNumberOf(std::string_view storedText, const DisplayStyle &style) {
    // Only ungrouped numbers pass; "1,234.5" contains a comma and comes back as stored.
    if (style.isStoredForm() || !isPlainNumber(trimBlanks(storedText), '.'))
        return std::string(storedText);
    return replacedSeparator(storedText, '.', style.decimalSeparator);
}

namespace {

// "1.234.567,5" in German: digits grouped by threes with the style's separator (a French
// number also with a plain blank), without the separators; nothing when the text is not
// grouped that way.
std::optional<std::string> ungrouped(std::string_view text, const DisplayStyle &style) {
    const auto isGroup = [&](char c) {
        return c == style.groupSeparator || (style.groupSeparator == noBreakSpace && c == ' ');
    };
    std::size_t pos = 0;
    std::string out;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        out += text[pos++];
    std::size_t lead = 0;
    // Reads up to four digits, one more than a group may have, so that an overlong first group
    // such as "1234.567" is noticed by the test below.
    while (pos < text.size() && isDigit(text[pos]) && lead < 4) {
        out += text[pos++];
        ++lead;
    }
    // At least one group separator is required; numbers without any were already handled by
    // isPlainNumber in fileFormOfShownNumber.
    if (lead == 0 || lead > 3 || pos == text.size() || !isGroup(text[pos]))
        return std::nullopt;
    // Each separator must be followed by three digits, so "1.23" fails here. A fourth digit, as in
    // "1.2345", ends the loop and is refused below because it is not the decimal separator.
    while (pos < text.size() && isGroup(text[pos])) {
        ++pos;
        for (int i = 0; i < 3; ++i) {
            if (pos >= text.size() || !isDigit(text[pos]))
                return std::nullopt;
            out += text[pos++];
        }
    }
    const std::string_view rest = text.substr(pos);
    // After the groups only a decimal separator and at least one digit may follow. The last test
    // also rules out a sign or a second separator, which isPlainNumber alone would let through.
    if (!rest.empty() && (rest[0] != style.decimalSeparator ||
                          !isPlainNumber(rest.substr(1), style.decimalSeparator) ||
                          rest.find_first_not_of("0123456789", 1) != std::string_view::npos))
        return std::nullopt;
    if (!rest.empty()) {
        out += '.';
        out.append(rest.substr(1));
    }
    return out;
}

} // namespace

std::string fileFormOfShownNumber(std::string_view typed, const DisplayStyle &style) {
    if (style.isStoredForm())
        return std::string(typed);
    const std::string_view trimmed = trimBlanks(typed);
    // The plain reading comes first: German "2,15" becomes "2.15". "1.234,5" fails it and is
    // ungrouped to "1234.5", while "2.15" fits neither reading and stays as typed.
    if (isPlainNumber(trimmed, style.decimalSeparator))
        return replacedSeparator(typed, style.decimalSeparator, '.');
    if (std::optional<std::string> plain = ungrouped(trimmed, style))
        return *plain;
    return std::string(typed);
}

std::string_view refusedDateCharacters(const DisplayStyle &style) {
    if (style.isStoredForm())
        return {};
    // Each result names the two of ".", "-" and "/" that are not the style's own separator. A
    // style with a fourth separator would need its own case, since the default assumes "/".
    switch (style.dateSeparator) {
    case '.':
        return "/-";
    case '-':
        return "/.";
    default:
        return ".-";
    }
}

std::string_view refusedNumberCharacters(const DisplayStyle &style) {
    if (style.isStoredForm())
        return {};
    // Every style with a decimal comma: a typed "." would be a group separator to its reader
    // and the decimal point to the files.
    return ".";
}

} // namespace larkwell
