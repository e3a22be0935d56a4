// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardFixture.h"
#include "FileFaults.h"

#include "core/clipboard/GroupClipboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::FileFaults;

// Checks the copy that gathers the filled-in templates of a whole group and closes with the
// group's totals. copyGroupClipboard walks the rows that have a name, selects each through a
// callback, expands its template and joins the results before the final text goes to the ui. The
// fixture's callback notes the rows as it selects them, so the tests can see the order of the walk
// and whether the earlier selection returns. A template failure ends the walk on the row
// concerned, while a success or a refused clipboard restores the selection.
class GroupClipboardTest : public testing::ClipboardTest {
  protected:
    // Runs the group copy on the fixture's state. The callback must really select the row, since
    // the expansion takes its figures from the selected person.
    GroupCopyResult copyGroup(Confirmation confirmation = Confirmation::Show) {
        return copyGroupClipboard(
            state, ui, clock,
            [this](int row) {
                selections.push_back(row);
                selectRow(state, row);
            },
            confirmation);
    }

    // Grows with each callback and is not cleared by copyGroup, so a test that compares it should
    // copy once.
    std::vector<int> selections;
};

TEST_F(GroupClipboardTest, EveryNamedPersonThenTheTotals) {
    dir.write("bvclip0.dat", "Ann: <money saved>\r\n");
    dir.write("bvclip2.dat", "Bo: <money saved>\r\nline two\r\n");
    // Starts on row 2, so the walk has to go back to row 0 first and must return here afterwards.
    selectRow(state, 2);
    const GroupCopyResult result = copyGroup();
    EXPECT_EQ(result.outcome, GroupCopyResult::Outcome::Copied);
    // An empty line follows each person and another precedes the totals. The totals add up both
    // rows: 20 + 200 cigarettes and $2.15 + $50.00.
    const std::string expected = "Ann: $2.15\r\n\r\n"
                                 "Bo: $50.00\r\nline two\r\n\r\n"
                                 "\r\n"
                                 "Group Totals:\r\n"
                                 "Cigarettes not smoked: 220\r\n"
                                 "Money saved: $52.15\r\n"
                                 "This group has not smoked for a combined total of " +
                                 state.groupTimeText + "\r\n";
    EXPECT_EQ(ui.clipboard, expected);
    EXPECT_EQ(state.clipboardText, expected);
    EXPECT_FALSE(state.quietCopy);
    // Each named row in turn, then the row selected before.
    EXPECT_EQ(selections, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(state.selectedRow, 2);
    EXPECT_EQ(state.selectedPerson.name, "Bo");
    ASSERT_EQ(ui.messages.size(), 1U);
    // The text is short enough to be shown whole, so the message repeats it between header and
    // closing part.
    EXPECT_EQ(ui.messages[0].text, "The group clipboard now holds:\r\n\r\n" + expected +
                                       "\r\rTo copy the above information into another windows "
                                       "program, simply go to that program and click EDIT and "
                                       "then PASTE.");
    EXPECT_EQ(ui.messages[0].title, Title{});
}

TEST_F(GroupClipboardTest, OnePersonNobodyAndNoMoneyTotal) {
    // An empty row has no name and drops out of the walk and, after the tick, out of the totals.
    state.table[2] = PersonRow{};
    tick();
    dir.write("bvclip0.dat", "Ann\r\n");
    copyGroup(Confirmation::Suppress);
    // Three line breaks follow "Ann": the end of her line, the empty line after a person and the
    // one before the totals. The group time keeps its trailing blank.
    EXPECT_EQ(ui.clipboard, "Ann\r\n\r\n\r\nGroup Totals:\r\nCigarettes not smoked: 20\r\n"
                            "Money saved: $2.15\r\n"
                            "This group has not smoked for a combined total of 1 Day \r\n");
    EXPECT_TRUE(ui.messages.empty());

    // Without anybody the money line goes; the empty line and the totals stay.
    state.table[0] = PersonRow{};
    // The totals are emptied by hand, as no tick runs here. An empty money total removes its line,
    // while the cigarette and time lines stay with nothing after them.
    state.groupCigarettesText.clear();
    state.groupMoneyText.clear();
    state.groupTimeText.clear();
    selectRow(state, 0);
    // A group without anybody still counts as copied, unlike a single copy with nobody selected.
    EXPECT_EQ(copyGroup(Confirmation::Suppress).outcome, GroupCopyResult::Outcome::Copied);
    EXPECT_EQ(ui.clipboard, "\r\nGroup Totals:\r\nCigarettes not smoked: \r\n"
                            "This group has not smoked for a combined total of \r\n");
}

TEST_F(GroupClipboardTest, EachPersonsTemplateIsFilledInOnItsOwnText) {
    // Ann holds a variable twice: the second stays as typed, and Bo's own variables still get
    // Bo's figures instead of filling Ann's leftover.
    dir.write("bvclip0.dat", "A <money saved> <money saved>\r\n");
    dir.write("bvclip2.dat", "B <money saved> <time/life saved>\r\n");
    copyGroup();
    // The first 57 characters reach just into "Group Totals", enough to show both persons' texts
    // and the empty lines between them.
    EXPECT_EQ(ui.clipboard.substr(0, 57),
              "A $2.15 <money saved>\r\n\r\nB $50.00 23 Hrs 20 Mins\r\n\r\n\r\nGro");
}

TEST_F(GroupClipboardTest, PeopleWithoutTemplatesGetTheDefaultQuietly) {
    copyGroup(Confirmation::Suppress);
    EXPECT_EQ(dir.read("bvclip0.dat"), std::string(firstDefaultTemplate) + "\r\n");
    EXPECT_EQ(dir.read("bvclip2.dat"), std::string(firstDefaultTemplate) + "\r\n");
    // Row 1 is free, so the walk passes it by and creates no template there.
    EXPECT_FALSE(dir.exists("bvclip1.dat"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GroupClipboardTest, LongGroupTextIsShownCutAndCopiedWhole) {
    dir.write("bvclip0.dat", std::string(1000, 'a') + "\r\n");
    copyGroup();
    EXPECT_EQ(ui.clipboard.substr(0, 1000), std::string(1000, 'a'));
    // The cut concerns the message alone; clipboard and state hold the full text.
    EXPECT_EQ(ui.clipboard, state.clipboardText);
    ASSERT_EQ(ui.messages.size(), 1U);
    const std::string &shown = ui.messages[0].text;
    const std::string header = "The group clipboard now holds:\r\n\r\n";
    // The header's 34 characters count towards the 900, which leaves 866 of the text before the
    // note.
    EXPECT_EQ(shown, header + std::string(900 - header.size(), 'a') +
                         " (...continued into the clipboard)");

    // 900 characters exactly are shown whole.
    const std::string exact(900, 'b');
    // The length that decides is that of the text passed in, without the header, so one more
    // character brings the note.
    EXPECT_EQ(groupCopiedText(exact).find("(...continued"), std::string::npos);
    EXPECT_NE(groupCopiedText(exact + "b").find("(...continued"), std::string::npos);
}

TEST_F(GroupClipboardTest, StartsWithTheTotalsCaptionsBeforeAnyTickComputedThem) {
    // The first tick failed on a later row before the totals: they keep the labels' captions,
    // so the money line is there and the cigarette total is not empty.
    AppState fresh;
    fresh.table = state.table;
    fresh.table[5].name = "Cy";
    fresh.table[5].quitDate = "01/01/2020";
    fresh.table[5].cigarettesPerDay = "0";
    selectRow(fresh, 0);
    // Row 5 fails on its zero cigarettes, and the totals come after the rows, so they are not
    // computed in this tick.
    ASSERT_EQ(refreshStatistics(fresh, clock), TickOutcome::Failed);
    // A computed cigarette total reads like "220"; the "0.00" here is the starting caption. The
    // group time starts empty.
    EXPECT_EQ(groupSummaryText(fresh), "Group Totals:\r\nCigarettes not smoked: 0.00\r\n"
                                       "Money saved: 0.00\r\n"
                                       "This group has not smoked for a combined total of \r\n");
}

TEST_F(GroupClipboardTest, FailingTemplateStopsOnItsRowAndNamesThePerson) {
    dir.write("bvclip0.dat", "Ann\r\n");
    // The lambda ends the fault's lifetime as soon as the copy returns, so the copy at the end of
    // the test can use the folder normally, and the result can still be const.
    const GroupCopyResult result = [&] {
        // Bo has no template, and it cannot be created.
        FileFaults fault(FileOperation::Rename, 1);
        return copyGroup();
    }();
    EXPECT_EQ(result.outcome, GroupCopyResult::Outcome::TemplateUnusable);
    EXPECT_EQ(result.failedRow, 2);
    // The selection stays on the failing row, so the user can change the settings of the very
    // person the message names.
    EXPECT_EQ(state.selectedRow, 2);
    // There is no third entry: the return to the row selected before is left out after a template
    // failure.
    EXPECT_EQ(selections, (std::vector<int>{0, 2}));
    // What the last successful expansion put there.
    EXPECT_EQ(ui.clipboard, "Ann\r\n");
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Bo's clipboard settings not found. Change the "
                                       "settings, save them and try again."});
    EXPECT_EQ(ui.messages[0].title, Title{});
    // The walk sets the flag and this failure leaves before it is reset, so it remains set until
    // another copy.
    EXPECT_TRUE(state.quietCopy);
    // The next single copy clears the flag again.
    selectRow(state, 0);
    copyToClipboard(state, ui, clock);
    EXPECT_FALSE(state.quietCopy);
}

TEST_F(GroupClipboardTest, AnUnreadableTemplateStopsOnItsRowAndNamesTheFile) {
    dir.write("bvclip0.dat", "Ann\r\n");
    dir.blockFile("bvclip2.dat");
    const GroupCopyResult result = copyGroup();
    EXPECT_EQ(result.outcome, GroupCopyResult::Outcome::TemplateUnusable);
    EXPECT_EQ(result.failedRow, 2);
    // An unreadable file is reported by its path, while a template that cannot be created is
    // reported by the person's name.
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{templateUnreadableText(2)});
    EXPECT_EQ(ui.clipboard, "Ann\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "bvclip2.dat"));
}

TEST_F(GroupClipboardTest, RefusedClipboardIsReportedAndTheSelectionComesBack) {
    dir.write("bvclip0.dat", "Ann\r\n");
    dir.write("bvclip2.dat", "Bo\r\n");
    ui.clipboardWorks = false;
    // Row 2 is selected before the walk, so the check below can tell a restored selection from one
    // left at row 0.
    selectRow(state, 2);
    EXPECT_EQ(copyGroup().outcome, GroupCopyResult::Outcome::ClipboardRefused);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{clipboardRefusedText});
    EXPECT_EQ(state.selectedRow, 2);
    // Unlike a template failure, a refused clipboard lets the copy finish its clean-up, flag and
    // selection included.
    EXPECT_FALSE(state.quietCopy);
    EXPECT_EQ(dir.read("bvclip0.dat"), "Ann\r\n");
}

} // namespace
} // namespace larkwell
