// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace larkwell {
namespace {

// Pins down the readers that turn text into numbers, the writers that turn numbers into text, and
// small helpers for checked arithmetic, future value, colours and blanks. val reads the number at
// the start of a text and gives zero when there is none, toNumber demands that the whole trimmed
// text be a number, and valOrInfinity returns an infinity where val throws. Most results are
// compared exactly; futureValue alone gets a tolerance.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ValTest, ReadsTheNumberAtTheStart) {
    // An exponent counts only if digits follow it, so "1e+" is 1 while "1.5e3x" is 1500. Leading
    // blanks are skipped but a tab is not, and a blank after the sign ends the number, so "- 5" is
    // 0.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {" 12abc", 12},
        {"1.5e3x", 1500},
        {"1e", 1},
        {"1e+", 1},
        {"2E-2", 0.02},
        {"1.e2", 100},
        {".5", 0.5},
        {"5.", 5},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"-12.5 kg", -12.5},
        {"+7", 7},
        {"- 5", 0},
        {"\t5", 0},
        {"1,000", 1},
        {"  -0.25e1", -2.5},
        {"007", 7},
        {"1e-999", 0},
        {"0e999", 0},
        {"12 34", 12},
        {"1.2.3", 1.2},
        {"1e5.5", 1e5},
        {"--1", 0},
        {"20\r", 20},
        {"0.1", 0.1},
        {"1e308", 1e308},
        {"4.9e-324", 4.9e-324},
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(val(c.text), c.expected) << '"' << c.text << '"';
    }
    // -0.0 compares equal to 0.0, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(val("-0")));
}

TEST(ValTest, FailsOnlyWhenTheNumberDoesNotFitADouble) {
    // The value as a whole decides: 0.0000001e400 is 1e393 and still too large. The 23-digit
    // exponent would not fit an integer type, yet must count as too large and not wrap round.
    for (const char *text :
         {"1e999", "-1e999", " 2e308x", "1e99999999999999999999999", "0.0000001e400"}) {
        EXPECT_THROW(val(text), CalcError) << '"' << text << '"';
    }
    // Far below the smallest double: zero, not a failure.
    EXPECT_EQ(val("1e-99999999999999999999999"), 0.0);
    EXPECT_EQ(val("-0.0001e-400"), 0.0);
}

TEST(ValTest, OrInfinityReadsTheNumbersValCannotHoldAsInfinities) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Only overflow differs from val: the sign carries over to the infinity, while a number too
    // small to hold and a text without a number still give 0.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"1e999", infinity},
        {"-1e999", -infinity},
        {" 2e308x", infinity},
        {"1e-999", 0},
        {"12.5 minutes", 12.5},
        {"Skip", 0},
        {"", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(valOrInfinity(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ToNumberTest, TheWholeTrimmedTextMustBeANumber) {
    const struct {
        const char *text;
        double expected;
    } good[] = {
        {"12", 12}, {"  2.15  ", 2.15}, {"-.5", -0.5}, {"1e3", 1000}, {"+4", 4}, {"5.", 5},
    };
    for (const auto &c : good) {
        EXPECT_EQ(toNumber(c.text), c.expected) << '"' << c.text << '"';
    }
    // val would take 12 from "12a" and 1 from "1e", but leftovers are an error here. "0x10", "inf"
    // and "nan" are forms strtod accepts, so a plain call to it would let them through.
    for (const char *bad : {"", "   ", "1,000", "12a", "1e", "1e+", "-", ".", "- 5", "1 2", "\t5",
                            "5\t", "0x10", "1e999", "inf", "nan"}) {
        EXPECT_THROW(toNumber(bad), CalcError) << '"' << bad << '"';
    }
}

TEST(NumberTextTest, FifteenSignificantDigitsWithoutExponent) {
    // Values are rounded to fifteen significant digits and then written out in full:
    // 123456789012345678 keeps 123456789012346 and is filled up with three zeros. Rounding may
    // carry, as when 999999999999999.9 becomes a one with fifteen zeros.
    const struct {
        double value;
        const char *plain;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-5, "-5"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {12.5, "12.5"},
        {100, "100"},
        {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"},
        {-1.5e-10, "-0.00000000015"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345678.0, "123456789012346000"},
        {999999999999999.9, "1000000000000000"},
        {0.000123456789012345678, "0.000123456789012346"},
        {246.9134, "246.9134"},
        {2147483647, "2147483647"},
        {1e15, "1000000000000000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(plainNumberText(c.value), c.plain) << c.value;
        // numberText puts a blank where the minus would stand. -0.0 is not below zero, so it is
        // expected as " 0".
        const std::string expectedNumber = (c.value < 0 ? "" : " ") + std::string(c.plain);
        EXPECT_EQ(numberText(c.value), expectedNumber) << c.value;
    }
}

TEST(NumberTextTest, ExtremesAreWrittenInFull) {
    const std::string largest = plainNumberText(1.7976931348623157e308);
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 16), "1797693134862320");
    // After the fifteen significant digits, the remaining 294 of the 309 must all be zeros.
    EXPECT_EQ(largest.find_first_not_of('0', 15), std::string::npos);
    const std::string smallest = plainNumberText(-4.9406564584124654e-324);
    EXPECT_EQ(smallest.substr(0, 3), "-0.");
    EXPECT_EQ(smallest.substr(smallest.size() - 15), "494065645841247");
    // The first significant digit stands at the 324th decimal place, so "-0." is followed by 323
    // zeros and then fifteen digits, 341 characters in all.
    EXPECT_EQ(smallest.size(), 3 + 323 + 15);
    for (double bad : {nan, inf, -inf}) {
        EXPECT_THROW(plainNumberText(bad), CalcError);
        EXPECT_THROW(numberText(bad), CalcError);
    }
}

TEST(NumberTextTest, IntoReusesTheBuffer) {
    std::string out = "something longer than the number";
    // The old address is only compared, never read through. It can stay the same because the new
    // text is shorter than the one it replaces.
    const char *const buffer = out.data();
    plainNumberTextInto(out, -12.75);
    EXPECT_EQ(out, "-12.75");
    EXPECT_EQ(out.data(), buffer);
}

TEST(FutureValueTest, PaymentsAtThePeriodEnd) {
    // Money paid in is negative and the result positive: at rate zero, 12 payments of 10 on top of
    // 100 give 220. In the last row 1 + 1e-17 rounds to exactly 1, so a formula relying on that
    // sum would lose all 480 payments.
    const struct {
        double rate, periods, payment, presentValue, expected;
    } cases[] = {
        {0, 60, -60.875, 0, 3652.5},
        {0, 12, -10, -100, 220},
        {0.01, 12, -100, 0, 1268.2503013196977},
        {0.05, 10, 0, -1000, 1628.894626777442},
        {0.05, 0, -100, -1000, 1000},
        {-0.5, 2, -1, 0, 1.5},
        {-2, 2, -1, 0, 0},               // a base of -1 squared: no gain at all
        {1e-17, 480, -60.875, 0, 29220}, // a tiny rate is still almost no interest, not no money
    };
    for (const auto &c : cases) {
        // The tolerance scales with the expected value, so the row expecting 0 has none and must
        // match exactly.
        EXPECT_NEAR(futureValue(c.rate, c.periods, c.payment, c.presentValue), c.expected,
                    std::abs(c.expected) * 1e-13)
            << c.rate << " " << c.periods;
    }
    // Finite arguments whose growth goes past the range of a double.
    EXPECT_THROW(futureValue(1e10, 1e10, -1, 0), CalcError);
    EXPECT_THROW(futureValue(-2, 0.5, -1, 0), CalcError); // no real power of a negative base
    EXPECT_THROW(futureValue(nan, 1, 1, 1), CalcError);
}

TEST(ColorOfTest, SixteenBasicColours) {
    // Bits 0, 1 and 2 of the number switch on the low, middle and high byte, at 0x80 below 8 and
    // at 0xFF above: 5 gives 0x800080 and 13 gives 0xFF00FF. 7 and 8 break the pattern and hold
    // the two greys.
    const std::uint32_t expected[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                        0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                        0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(colorOf(n), expected[n]) << n;
    }
    // Numbers outside 0 to 15 must fail and not wrap, so 17 may not be taken for 1.
    for (int bad : {-1, 16, 17, std::numeric_limits<int>::min()}) {
        EXPECT_THROW(colorOf(bad), CalcError) << bad;
    }
}

TEST(CheckedArithmeticTest, FailsInsteadOfGoingOnWithInfinityOrNaN) {
    EXPECT_EQ(checkedDivide(86400, 20), 4320);
    EXPECT_EQ(checkedDivide(-1, 4), -0.25);
    EXPECT_EQ(checkedDivide(0, 5), 0);
    // 1e308 / 1e-308 has two finite, nonzero operands and still overflows, so checking the
    // operands alone is not enough.
    const struct {
        double numerator, denominator;
    } failing[] = {{1, 0}, {1, -0.0}, {0, 0}, {1e308, 1e-308}, {nan, 1}, {1, nan}, {inf, 1}};
    for (const auto &c : failing) {
        EXPECT_THROW(checkedDivide(c.numerator, c.denominator), CalcError)
            << c.numerator << " / " << c.denominator;
    }
    EXPECT_EQ(checkedFinite(-2.5), -2.5);
    for (double bad : {nan, inf, -inf}) {
        EXPECT_THROW(checkedFinite(bad), CalcError);
    }
}

TEST(TrimBlanksTest, RemovesOnlyBlanks) {
    // Only the space character is trimmed; tabs and the no-break space \xA0 stay. A text of blanks
    // alone becomes empty in all three functions.
    const struct {
        const char *text;
        const char *both, *leading, *trailing;
    } cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"", "", "", ""},
        {"    ", "", "", ""},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" \xA0x\xA0 ", "\xA0x\xA0", "\xA0x\xA0 ", " \xA0x\xA0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(trimBlanks(c.text), c.both) << '"' << c.text << '"';
        EXPECT_EQ(trimLeadingBlanks(c.text), c.leading) << '"' << c.text << '"';
        EXPECT_EQ(trimTrailingBlanks(c.text), c.trailing) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace larkwell
