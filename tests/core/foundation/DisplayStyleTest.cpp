// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace larkwell {
namespace {

// Checks how dates, figures and money go from the stored form to a language's shown form and back.
// Expected texts sit in tables, and each row's language code is turned into the style under test;
// value() throws for a code without a style, so a mistyped code fails the test at once. Shown
// texts are single-byte strings in which \xA0 is the no-break space. One test changes the shared
// current style and leaves it at the stored form.
DisplayStyle style(std::string_view code) {
    return displayStyleFor(code).value();
}

// April 5 has different day and month numbers, so a swapped order shows up, and its single-digit
// parts show whether zeros are padded.
const DateTime moment = makeDateTime({1998, 4, 5}, {8, 30, 0});

TEST(DisplayStyle, EnglishIsTheStoredFormItself) {
    const DisplayStyle &en = englishStyle();
    for (std::string_view pattern : {"##,##0", "##,##0.00", "##,##0.00000", "###0.0000",
                                     "###,###,##0.00", "#0.00", "##,##0.00%"}) {
        // -0.001 rounds to zero under the two-decimal patterns but is still negative, and 1e12 has
        // more digits than any of these patterns has places.
        for (double value : {0.0, -0.001, 1234.5, -9876543.21, 1e12}) {
            EXPECT_EQ(shownValue(value, pattern, en), formatValue(value, pattern)) << pattern;
        }
    }
    for (std::string_view pattern :
         {"mm/dd/yyyy hh:mm:ss", "mm/dd/yyyy", "hh:mm:ss", "yyyy/mm/dd hh:mm:ss"})
        EXPECT_EQ(shownValue(moment, pattern, en), formatValue(moment, pattern));
    EXPECT_EQ(shownDateText(moment, en), dateText(moment));
    EXPECT_EQ(shownMoney("$", "1,234.56", en), "$1,234.56");
    // "5.4.1998" and "2,15" are other languages' forms; English must hand even these back
    // unchanged.
    for (std::string_view text : {"04/05/1998", "2.15", "hello", "5.4.1998", "2,15"}) {
        EXPECT_EQ(fileFormOfShownDate(text, en), text);
        EXPECT_EQ(fileFormOfShownNumber(text, en), text);
        EXPECT_EQ(shownDateOf(text, en), text);
        EXPECT_EQ(shownPlainNumberOf(text, en), text);
    }
    EXPECT_TRUE(refusedDateCharacters(en).empty());
    EXPECT_TRUE(refusedNumberCharacters(en).empty());
}

// Expected texts for one set of inputs per language. The first ten characters of dateAndTime also
// serve as the date alone, so a new row needs a ten-character date.
struct LanguageCase {
    std::string_view code;
    std::string_view dateAndTime; // 04/05/1998 08:30:00 shown
    std::string_view money;       // "\x80" + 1,234.56
    std::string_view bigCount;    // 1,234,567
    // Separate from bigCount because Spanish groups 1.234.567 but writes 1234,50 without a
    // separator.
    std::string_view fourDigits;  // 1,234.50
    std::string_view share;       // 12.34%
};

// The literals are split after \xA0 wherever a digit follows, because a hex escape swallows all
// hex digits after it: "\xA0234" would be read as one character.
const LanguageCase languages[] = {
    {"de", "05.04.1998 08:30:00", "1.234,56\xA0\x80", "1.234.567", "1.234,50", "12,34\xA0%"},
    {"fr", "05/04/1998 08:30:00",
     "1\xA0"
     "234,56\xA0\x80",
     "1\xA0"
     "234\xA0"
     "567",
     "1\xA0"
     "234,50",
     "12,34\xA0%"},
    {"es", "05/04/1998 8:30:00", "1234,56\xA0\x80", "1.234.567", "1234,50", "12,34\xA0%"},
    {"nl", "05-04-1998 08:30:00",
     "\x80\xA0"
     "1.234,56",
     "1.234.567", "1.234,50", "12,34\xA0%"},
};

TEST(DisplayStyle, EachLanguageWritesItsOwnForms) {
    for (const LanguageCase &c : languages) {
        SCOPED_TRACE(std::string(c.code));
        const DisplayStyle s = style(c.code);
        EXPECT_EQ(shownValue(moment, "mm/dd/yyyy hh:mm:ss", s), c.dateAndTime);
        EXPECT_EQ(shownValue(moment, "mm/dd/yyyy", s), c.dateAndTime.substr(0, 10));
        // With zero as the time part shownDateText leaves the time off; the full moment on the
        // next line gets it.
        EXPECT_EQ(shownDateText(DateTime{moment.day, 0}, s), c.dateAndTime.substr(0, 10));
        EXPECT_EQ(shownDateText(moment, s), c.dateAndTime);
        // The year-first pattern is not translated: Spanish, which shows 8:30:00 elsewhere, keeps
        // 08:30:00 here.
        EXPECT_EQ(shownValue(moment, "yyyy/mm/dd hh:mm:ss", s), "1998/04/05 08:30:00");
        // shownMoney takes symbol and amount apart, while shownMoneyText gets them joined and
        // needs the symbol to separate them. Both must agree.
        EXPECT_EQ(shownMoney("\x80", formatValue(1234.56, "##,##0.00"), s), c.money);
        EXPECT_EQ(shownMoneyText("\x80" + formatValue(1234.56, "##,##0.00"), "\x80", s), c.money);
        EXPECT_EQ(shownValue(1234567.0, "##,##0", s), c.bigCount);
        EXPECT_EQ(shownValue(1234.5, "##,##0.00", s), c.fourDigits);
        EXPECT_EQ(shownValue(0.1234, "##,##0.00%", s), c.share);
        // Small and negative figures, ungrouped patterns and numberText's leading blank.
        EXPECT_EQ(shownValue(-0.001, "##,##0.00", s), "-0,00");
        EXPECT_EQ(shownValue(12345.5, "###0.0000", s), "12345,5000");
        EXPECT_EQ(shownNumber(" 0.5", s), " 0,5");
        EXPECT_EQ(shownNumber("-20", s), "-20");
        // Texts that are not figures are not touched.
        EXPECT_EQ(shownNumber("Mixed currency", s), "Mixed currency");
        EXPECT_EQ(shownMoneyText("Mixed currency", "$", s), "Mixed currency");
        // A blank symbol still gives the language's number.
        EXPECT_EQ(shownMoneyText("1,234.56", "", s), shownValue(1234.56, "##,##0.00", s));
        EXPECT_EQ(shownDateOf("not a date", s), "not a date");
        // An unpadded stored date is read month first and comes out padded: "4/5/1998" becomes
        // 05.04.1998 in German.
        EXPECT_EQ(shownDateOf("4/5/1998", s), c.dateAndTime.substr(0, 10));
    }
}

TEST(DisplayStyle, TypedDatesAreKeptInTheStoredForm) {
    struct Case {
        std::string_view code;
        std::string_view typed;
        std::string_view kept;
    };
    const Case cases[] = {
        {"de", "05.04.1998", "04/05/1998"},
        {"de", " 5.4.1998 ", "04/05/1998"},
        {"de", "5.4.1998 8:30:0", "04/05/1998 08:30:00"},
        {"de", "29.02.2000", "02/29/2000"},
        {"de", "29.02.1999", "29.02.1999"}, // no such day: kept as typed, reported by the tick
        {"de", "05.04.199", "05.04.199"},   // unfinished
        {"de", "05.04.1998 24:00:00", "05.04.1998 24:00:00"},
        {"de", "31.12.0099", "31.12.0099"}, // before the calendar
        {"fr", "05/04/1998", "04/05/1998"},
        {"es", "31/12/9999 23:59:59", "12/31/9999 23:59:59"},
        {"nl", "05-04-1998", "04/05/1998"},
        {"nl", "05.04.1998", "05.04.1998"}, // another language's form is not guessed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::string(c.typed));
        const DisplayStyle s = style(c.code);
        const std::string kept = fileFormOfShownDate(c.typed, s);
        EXPECT_EQ(kept, c.kept);
        // Only rows that were converted are checked further. The typed text must read as the same
        // moment as the stored one, and showing the stored text and converting it again must give
        // it back unchanged.
        if (kept != c.typed) {
            EXPECT_EQ(readShownDate(c.typed, s), parseDateTime(kept));
            EXPECT_EQ(fileFormOfShownDate(shownDateOf(kept, s), s), kept);
        }
    }
    // The stored form's "/" is refused in the languages that do not write it, so a German
    // cannot type "04/05/1998" and have it read as April.
    EXPECT_NE(refusedDateCharacters(style("de")).find('/'), std::string_view::npos);
    EXPECT_NE(refusedDateCharacters(style("nl")).find('/'), std::string_view::npos);
}

TEST(DisplayStyle, TypedNumbersAreKeptWithAPoint) {
    const DisplayStyle de = style("de");
    EXPECT_EQ(shownPlainNumberOf("2.15", de), "2,15");
    EXPECT_EQ(fileFormOfShownNumber("2,15", de), "2.15");
    // Without a separator to convert, the text comes back with its blanks.
    EXPECT_EQ(fileFormOfShownNumber(" 20 ", de), " 20 ");
    EXPECT_EQ(fileFormOfShownNumber("-,5", de), "-.5");
    // A count typed with the language's group separator is that count, not a fraction.
    EXPECT_EQ(fileFormOfShownNumber("1.000", de), "1000");
    EXPECT_EQ(fileFormOfShownNumber("-12.345.678,25", de), "-12345678.25");
    // French accepts both the ordinary blank and the no-break space between groups.
    EXPECT_EQ(fileFormOfShownNumber("1 000", style("fr")), "1000");
    EXPECT_EQ(fileFormOfShownNumber("1\xA0"
                                    "000,5",
                                    style("fr")),
              "1000.5");
    // A dot counts as a group separator only where the digits fit: 1.00 has two digits after it
    // and 1234.567 has four before it, so both keep their point.
    EXPECT_EQ(fileFormOfShownNumber("1.00", de), "1.00"); // no grouping: left to the reader
    EXPECT_EQ(fileFormOfShownNumber("1234.567", de), "1234.567");
    // Text that is not one whole number passes unchanged in both directions; "1,2,3" has two
    // decimal commas.
    for (std::string_view text : {"", "abc", "1,2,3", "2,15x"}) {
        EXPECT_EQ(fileFormOfShownNumber(text, de), text);
        EXPECT_EQ(shownPlainNumberOf(text, de), text);
    }
    EXPECT_EQ(shownPlainNumberOf("1.2.3", de), "1.2.3");
    EXPECT_EQ(refusedNumberCharacters(de), ".");
}

TEST(DisplayStyle, LanguageCodesAndTheCurrentStyle) {
    // The region and encoding after the language code do not affect the choice of style.
    EXPECT_EQ(displayStyleFor("de_AT.UTF-8")->code, "de");
    EXPECT_EQ(displayStyleFor("nl-BE")->code, "nl");
    EXPECT_FALSE(displayStyleFor("it").has_value());
    EXPECT_FALSE(displayStyleFor("").has_value());

    // Relies on no earlier test in the same process having left another language applied.
    EXPECT_TRUE(shownStyle().isStoredForm());
    EXPECT_TRUE(applyDisplayLanguage("fr_FR.UTF-8"));
    EXPECT_EQ(shownStyle().code, "fr");
    EXPECT_EQ(shownValue(moment, "mm/dd/yyyy"), "05/04/1998");
    // An unknown language does more than return false: it drops the French style and goes back to
    // the stored form.
    EXPECT_FALSE(applyDisplayLanguage("ja"));
    EXPECT_TRUE(shownStyle().isStoredForm());
    EXPECT_EQ(shownValue(moment, "mm/dd/yyyy"), "04/05/1998");
}

TEST(DisplayStyle, OutsideTheCalendarFailsAsTheStoredFormDoes) {
    const DisplayStyle de = style("de");
    EXPECT_THROW((void)shownValue(DateTime{lastCalendarDay + 1, 0}, "mm/dd/yyyy", de), CalcError);
    // Patterns are given in the stored form whatever the style, so a German-looking pattern fails
    // even with the German style.
    EXPECT_THROW((void)shownValue(moment, "dd.mm.yyyy", de), CalcError);
}

} // namespace
} // namespace larkwell
