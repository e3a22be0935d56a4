// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/ZoomSetting.h"

#include "TempWorkDir.h"

#include <gtest/gtest.h>

using namespace larkwell;

namespace {

TEST(ZoomSetting, OneHundredUnlessTheFileHoldsAZoomInRange) {
    // The zoom functions take no folder argument, so this working folder has to exist before the
    // first call.
    const larkwell::testing::TempWorkDir dir;
    EXPECT_EQ(readZoomPercent(), 100); // no file yet
    struct Case {
        const char *content;
        int percent;
    };
    // A refused value gives 100 and is not pulled to the nearest bound: 201 reads as 100, while
    // 200 still counts. Spaces around the number are accepted, but a sign, an exponent or a
    // percent mark is not.
    for (const Case c : {Case{"150\r\n", 150}, Case{" 200 ", 200}, Case{"100", 100},
                         Case{"99\r\n", 100}, Case{"201\r\n", 100}, Case{"1e2\r\n", 100},
                         Case{"125%\r\n", 100}, Case{"", 100}, Case{"-150", 100}}) {
        dir.write(zoomFileName, c.content);
        EXPECT_EQ(readZoomPercent(), c.percent) << '"' << c.content << '"';
    }
    dir.blockFile(zoomFileName);
    EXPECT_EQ(readZoomPercent(), 100);
}

TEST(ZoomSetting, WrittenAsOneLineAndReadBack) {
    const larkwell::testing::TempWorkDir dir;
    writeZoomPercent(175);
    // The raw bytes are compared as well, since reading back alone would also pass with another
    // line ending.
    EXPECT_EQ(dir.read(zoomFileName), "175\r\n");
    EXPECT_EQ(readZoomPercent(), 175);
}

TEST(ZoomSetting, KeysStepToTheEndsAndStayThere) {
    struct Case {
        int from;
        int direction;
        int to;
    };
    // A value between steps moves to the nearest step in the given direction: 130 goes up to 150
    // or down to 125. Direction 0 changes nothing.
    for (const Case c : {Case{100, 1, 110}, Case{110, 1, 125}, Case{175, 1, 200}, Case{200, 1, 200},
                         Case{200, -1, 175}, Case{110, -1, 100}, Case{100, -1, 100},
                         Case{130, 1, 150}, Case{130, -1, 125}, Case{150, 0, 150}})
        EXPECT_EQ(nextZoomStep(c.from, c.direction), c.to) << c.from << " by " << c.direction;
}

// A 16 point desktop font asks for text about half as large again; the common default sizes
// ask for nothing.
TEST(ZoomSetting, TheDesktopTextSizeGrowsTheWindowsAboveTheDefaults) {
    struct Case {
        double points;
        double factor;
    };
    // The factors follow points / 11, held between 1 and 3: 16.5 / 11 is 1.5, while 60 / 11, about
    // 5.45, stops at 3. Zero and negative sizes give 1.
    for (const Case c : {Case{0, 1.0}, Case{-1, 1.0}, Case{9, 1.0}, Case{10, 1.0}, Case{11, 1.0},
                         Case{16.5, 1.5}, Case{22, 2.0}, Case{60, 3.0}})
        EXPECT_DOUBLE_EQ(desktopTextFactor(c.points), c.factor) << c.points;
}

} // namespace
