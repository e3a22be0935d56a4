// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/DisplayOptions.h"

#include "TempWorkDir.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"

#include <gtest/gtest.h>

#include <string>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::TempWorkDir;

TEST(DisplayOptions, SixClicksFromLightGreyRunTheCycleAndStoreEachNumber) {
    TempWorkDir dir;
    AppState state;
    ASSERT_EQ(state.backgroundColorNumber, 7);
    // One state runs through all six clicks, so each number follows from the one before: 7 gives
    // 8, 8 gives 11, and the sixth click leads from 6 back to 7.
    const int expected[] = {8, 11, 15, 3, 6, 7};
    for (const int number : expected) {
        changeBackgroundColor(state);
        EXPECT_EQ(state.backgroundColorNumber, number);
        EXPECT_EQ(dir.read(colorFileName), crlfLines({" " + std::to_string(number) + " "}));
    }
}

// 12 is a number the start-up load accepts, yet it is no step of the cycle, so a click on it also
// leads to 8.
TEST(DisplayOptions, NumbersOutsideTheCycleRestartItAtDarkGrey) {
    for (const int number : {0, 1, 2, 4, 5, 9, 10, 12, 13, 14, 16}) {
        EXPECT_EQ(nextBackgroundColor(number), 8) << number;
    }
}

TEST(DisplayOptions, NumberWithoutColourIsRefusedAndTheFileStays) {
    TempWorkDir dir;
    dir.write(colorFileName, crlfLines({" 17 "}));
    // The refusal must come before either the number in memory or the file changes.
    for (const int number : {17, -1}) {
        AppState state;
        state.backgroundColorNumber = number;
        EXPECT_THROW(changeBackgroundColor(state), CalcError);
        EXPECT_EQ(state.backgroundColorNumber, number);
        EXPECT_EQ(dir.read(colorFileName), crlfLines({" 17 "}));
    }
}

TEST(DisplayOptions, UnwritableColourFileFailsButKeepsTheNewNumber) {
    TempWorkDir dir;
    dir.blockFile(colorFileName);
    AppState state;
    // 12 lies outside the cycle, so the click picks 8; that number is set although the write
    // throws, and the session goes on showing the new colour.
    state.backgroundColorNumber = 12;
    EXPECT_THROW(changeBackgroundColor(state), CalcError);
    EXPECT_EQ(state.backgroundColorNumber, 8);
    EXPECT_EQ(backgroundColorOf(state), 0x808080u);
}

TEST(DisplayOptions, StartUpColourFromTheFile) {
    struct Case {
        const char *file; // nullptr: no file
        int number;
    };
    // 0, 16, 17, negative numbers and text all fall back to 7, as a missing file does; the spaces
    // around a number are optional.
    const Case cases[] = {
        {nullptr, 7}, {" 0 ", 7}, {" 11 ", 11}, {" 12 ", 12}, {" 16 ", 7},
        {" 17 ", 7},  {"-3", 7},  {"x", 7},     {"15", 15},
    };
    for (const Case &c : cases) {
        TempWorkDir dir;
        if (c.file != nullptr) {
            dir.write(colorFileName, crlfLines({c.file}));
        }
        AppState state;
        // 3 differs from the default 7, so a result of 7 shows that the load set it and did not
        // just leave the number alone.
        state.backgroundColorNumber = 3;
        loadBackgroundColor(state);
        EXPECT_EQ(state.backgroundColorNumber, c.number) << (c.file ? c.file : "(none)");
    }
}

TEST(DisplayOptions, DecimalLinkCaptions) {
    AppState state;
    // The caption returned offers the opposite of the mode just entered: mode 1 offers fewer
    // decimals, mode 0 more.
    EXPECT_STREQ(toggleDecimalMode(state), "Less Decimal Points");
    EXPECT_EQ(state.decimalMode, 1);
    EXPECT_STREQ(toggleDecimalMode(state), "Feeling Desparate? More Decimal Points");
    EXPECT_EQ(state.decimalMode, 0);
    EXPECT_STREQ(moreDecimalsFirstCaption, "Feeling Desparate? More Decimal Points!");
}

} // namespace
} // namespace larkwell
