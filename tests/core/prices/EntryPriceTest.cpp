// SPDX-License-Identifier: GPL-3.0-or-later
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include "core/data/PersonFiles.h"
#include "core/entry/EntryModel.h"
#include "core/foundation/DateServices.h"
#include "core/prices/PriceHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace larkwell {
namespace {

using testing::ScriptedUiServices;
using testing::TempWorkDir;

// The month comes first, so this is January 4. Ann's default quit in 2016 lies behind it, and the
// quit of 02/01/2027 used below lies ahead.
const FixedClock clock{parseDateTime("01/04/2027 12:00:00")};

struct Folder {
    TempWorkDir dir;
    AppState state;
    EntryModel model;

    // The people file must be written before the table is loaded from it, and the table before the
    // model takes row 0. The argument sets Ann's quit; Bo in row 1 keeps his.
    explicit Folder(const char *quitDate = "01/01/2016") {
        dir.write(peopleFileName,
                  testing::peopleFileText({{quitDate, "00:00:00", "20", "10.50", "Ann"},
                                           {"01/01/2020", "00:00:00", "10", "5", "Bo"}}));
        loadPersonTable(state.table);
        (void)loadPriceHistories(state);
        selectRow(state, 0);
        model.load(state.table, 0, clock);
    }
};

TEST(AcceptWithANewPrice, YesKeepsTheOldPriceUntilNowInTheSameChange) {
    Folder folder;
    folder.model.typeInto(EntryField::Cost, "11.00");
    ScriptedUiServices ui;
    ui.answers.push_back(Answer::Yes);
    ASSERT_TRUE(folder.model.accept(folder.state, ui, clock));

    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0].text, priceChangeQuestion);
    EXPECT_EQ(ui.messages[0].kind.yesText, priceChangedTodayText);
    EXPECT_EQ(ui.messages[0].kind.noText, priceCorrectedText);
    EXPECT_EQ(folder.state.table[0].costPerPack, "11.00");
    ASSERT_EQ(folder.state.prices[0].entries().size(), 1U);
    // The entry says how long the old price was valid. The new price is not in the history but in
    // the table.
    EXPECT_EQ(folder.state.prices[0].entries()[0].until, clock.now());
    EXPECT_EQ(folder.state.prices[0].entries()[0].costText, "10.50");
    EXPECT_EQ(folder.dir.read("bvprices0.txt"),
              "larkwell-prices\t1\r\n2027-01-04T12:00:00\t10.50\r\n");
    EXPECT_FALSE(folder.dir.exists("bvprices1.txt")); // Bo's price did not change
}

TEST(AcceptWithANewPrice, NoCorrectsItSinceTheQuit) {
    Folder folder;
    folder.model.typeInto(EntryField::Cost, "11.00");
    ScriptedUiServices ui;
    ui.answers.push_back(Answer::No);
    ASSERT_TRUE(folder.model.accept(folder.state, ui, clock));
    EXPECT_EQ(ui.messages.size(), 1U);
    // An empty history means that the corrected 11.00 counts for the whole time since the quit, so
    // no price file is made.
    EXPECT_TRUE(folder.state.prices[0].empty());
    EXPECT_FALSE(folder.dir.exists("bvprices0.txt"));
    EXPECT_EQ(folder.state.table[0].costPerPack, "11.00");
}

// Costs are compared as numbers, so 10.5 equals the stored 10.50. With a quit still ahead there is
// no time to which an old price could apply.
TEST(AcceptWithANewPrice, NoQuestionWithoutAPastOrAChange) {
    struct Case {
        const char *what;
        const char *quitDate;
        const char *cost;
    } cases[] = {
        {"the same cost, written otherwise", "01/01/2016", "10.5"},
        {"a quit ahead", "02/01/2027", "11.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder(c.quitDate);
        folder.model.typeInto(EntryField::Cost, c.cost);
        ScriptedUiServices ui;
        ASSERT_TRUE(folder.model.accept(folder.state, ui, clock));
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(folder.state.prices[0].empty());
    }
}

TEST(AcceptWithANewPrice, AFreedRowLosesItsHistory) {
    Folder folder;
    // Folder has already loaded the histories, so they are loaded again after Bo's file is
    // written.
    folder.dir.write("bvprices1.txt", "larkwell-prices\t1\r\n2021-01-01T00:00:00\t4\r\n");
    (void)loadPriceHistories(folder.state);
    folder.model.selectRow(1);
    folder.model.deletePersonAbove();
    ScriptedUiServices ui;
    ASSERT_TRUE(folder.model.accept(folder.state, ui, clock));
    EXPECT_TRUE(folder.state.prices[1].empty());
    // The file is not removed but rewritten with its heading line alone, so the next person in row
    // 1 does not take over Bo's prices.
    EXPECT_EQ(folder.dir.read("bvprices1.txt"), "larkwell-prices\t1\r\n");
}

} // namespace
} // namespace larkwell
