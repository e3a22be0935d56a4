// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace larkwell {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(byte)), byte) << "byte " << b;
        unsigned char back = 0;
        ASSERT_TRUE(codePointToCp1252(cp1252ToCodePoint(static_cast<unsigned char>(b)), back));
        EXPECT_EQ(back, b);
    }
}

TEST(Cp1252, DecodesTheCodePageOwnCharacters) {
    struct Case {
        unsigned char byte;
        const char *utf8;
    };
    const Case cases[] = {
        {'A', "A"},
        {0x80, "\u20AC"}, // euro sign
        {0x8A, "\u0160"},
        {0x92, "\u2019"},
        {0x99, "\u2122"},
        {0x9F, "\u0178"},
        {0xA3, "\u00A3"}, // pound sign, from the currency list
        {0xA5, "\u00A5"}, // yen sign
        {0xFF, "\u00FF"},
        // The five bytes the code page leaves undefined keep their own number.
        {0x81, "\xC2\x81"},
        {0x8D, "\xC2\x8D"},
        {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"},
        {0x9D, "\xC2\x9D"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
            << "byte " << int{c.byte};
    }
}

TEST(Cp1252, UnrepresentableAndMalformedUtf8BecomeQuestionMarks) {
    struct Case {
        const char *utf8;
        const char *cp1252;
    };
    const Case cases[] = {
        {"caf\u00E9 \u20AC5", "caf\xE9 \x80"
                              "5"},
        {"\u03A9", "?"},       // Greek, not in the code page
        {"\U0001F600x", "?x"}, // outside the basic plane
        {"\u0080", "?"},       // a C1 control whose byte is the euro sign
        {"\x80", "?"},         // lone continuation byte
        {"\xE2\x82", "??"},    // sequence cut short at the end
        {"\xE2\x82"
         "A",
         "??A"},                      // and in the middle
        {"\xC0\xAF", "??"},           // overlong "/"
        {"\xE0\x80\xAF", "???"},      // overlong, three bytes
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF4\x90\x80\x80", "????"}, // above U+10FFFF
        {"\xF5\xFF", "??"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

} // namespace
} // namespace larkwell
