// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardFixture.h"
#include "FileFaults.h"

#include "core/clipboard/ClipboardTemplate.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace larkwell {
namespace {

using testing::ClipboardTest;
using testing::FileFaults;

// Each case picks its row first and expands afterwards, because the figures come from the row
// selected in the state. The table covers ordinary figures, blanks kept or trimmed, and text that
// merely resembles a variable.
TEST_F(ClipboardTest, EveryVariableTakesTheSelectedPersonsFigure) {
    struct Case {
        // Goes into the trace, so a failed comparison names its case.
        const char *what;
        // Zero-based index into the person table; rows 0 and 2 are the filled ones used here.
        int row;
        std::string templateText;
        std::string expected;
    } cases[] = {
        {"the row's figures", 0, "<time not smoked>|<cigarettes not smoked>|<money saved>",
         "1 Day|20|$2.15"},
        {"quit, start and minutes", 0,
         "<quit date and time>|<start date and time>|<time/life saved per minute>",
         "01/01/2020 at 08:30:15|03/17/1991 00:00:01|10"},
        {"now", 0, "<current date and time>", nowText},
        // Both time / life variables, each with its own figure; the minutes keep their blanks.
        {"time / life", 2, "<time/life saved per minute>;<time/life saved>", " 7 ;23 Hrs 20 Mins"},
        {"other row", 2, "<money saved> since <quit date and time>, start <start date and time>",
         "$50.00 since 12/23/2019 at 08:30:15, start 05/05/1985 10:00:00"},
        {"no variables", 0, "Just text.", "Just text."},
        {"empty", 0, "", ""},
        // Only the first occurrence; other letter cases are no variables.
        {"twice", 0, "<money saved> and <money saved>", "$2.15 and <money saved>"},
        {"letter case", 0, "<Money Saved> <MONEY SAVED> <money saved >",
         "<Money Saved> <MONEY SAVED> <money saved >"},
        {"brackets", 0, "<<money saved>> <> <time/life saved", "<$2.15> <> <time/life saved"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        selectRow(state, c.row);
        // The expansion rewrites its argument in place, so it works on a copy and the case keeps
        // its template.
        std::string text = c.templateText;
        expandVariables(text, state, clock, TimeLifeSource::Rebuild);
        EXPECT_EQ(text, c.expected);
    }
}

// A copy from a window is read in the window's language; the template itself keeps the
// variables and nothing else.
TEST_F(ClipboardTest, FiguresFollowTheWindowsLanguage) {
    // An assertion, since the Dutch formats expected below mean nothing if the language was not
    // applied.
    ASSERT_TRUE(applyDisplayLanguage("nl"));
    selectRow(state, 2);
    std::string text = "<money saved> since <quit date and time>, start <start date and time>";
    expandVariables(text, state, clock, TimeLifeSource::Rebuild);
    // English comes back once the text is built; the figures are already plain characters and keep
    // their Dutch form.
    applyDisplayLanguage("en");
    // The literal is split after \xA0 because a hex escape takes in every hex digit that follows,
    // so "\xA050" would be read as one oversized character. Between the symbol and the amount
    // stands a no-break space, and the template's own words stay untranslated.
    EXPECT_EQ(text, "$\xA0"
                    "50,00 since 23-12-2019 at 08:30:15, start 05-05-1985 10:00:00");
}

// The variables are searched for in a fixed order, each search seeing what the earlier ones
// inserted. Money comes before the quit date and after the time not smoked, and the two rows test
// one side each.
TEST_F(ClipboardTest, EachSearchRunsOnTheTextAsChangedSoFar) {
    // A currency symbol that looks like a later variable is replaced by that variable's figure;
    // one that looks like an earlier one stays, since that search is over.
    state.table[0].currencySymbol = "<quit date and time>";
    state.table[2].currencySymbol = "<time not smoked>";
    // The money text is built by the tick, so the new symbols reach it only after another one.
    tick();
    std::string text = "<money saved>";
    expandVariables(text, state, clock, TimeLifeSource::Rebuild);
    // The money figure first gives "<quit date and time>2.15"; the later quit date search then
    // replaces the symbol, and "2.15" ends up directly behind the seconds "15".
    EXPECT_EQ(text, "01/01/2020 at 08:30:152.15");
    selectRow(state, 2);
    text = "<money saved>";
    expandVariables(text, state, clock, TimeLifeSource::Rebuild);
    EXPECT_EQ(text, "<time not smoked>50.00");
}

TEST_F(ClipboardTest, TimeLifeSavedIsRebuiltForACopyButNotForThePreview) {
    // No calculation yields this text, so finding it in the preview proves that the stored text
    // was used. The blanks around it show that the inserted figure is trimmed.
    state.timeLifeSavedText = "  last tick  ";
    std::string preview = "[<time/life saved>]";
    expandVariables(preview, state, clock, TimeLifeSource::LastBuilt);
    EXPECT_EQ(preview, "[last tick]");

    std::string copy = "[<time/life saved>]";
    expandVariables(copy, state, clock, TimeLifeSource::Rebuild);
    // 20 cigarettes at 10 minutes each are 200 minutes, which is 3 hours 20 minutes.
    EXPECT_EQ(copy, "[3 Hrs 20 Mins]");
    // Rebuilding also replaces the stored text, which keeps its trailing blank; the trimming
    // applies to the inserted figure alone.
    EXPECT_EQ(state.timeLifeSavedText, "3 Hrs 20 Mins ");

    // A figure that cannot be built leaves its variable; the others are still replaced.
    state.table[0].cigarettesPerDay = "0";
    // The marker shows whether a failed rebuild touches the stored text.
    state.timeLifeSavedText = "kept ";
    copy = "<time/life saved> <money saved>";
    // No tick has run since the zero was set, so the money text is still the one built from the
    // valid entry.
    expandVariables(copy, state, clock, TimeLifeSource::Rebuild);
    EXPECT_EQ(copy, "<time/life saved> $2.15");
    EXPECT_EQ(state.timeLifeSavedText, "kept ");
}

TEST_F(ClipboardTest, LongAndOddTemplatesExpandWithoutLoopingOrCrashing) {
    std::string longText(10000, 'x');
    longText += "<money saved>";
    // The tail holds an incomplete UTF-8 sequence and a "<" that is never closed; both have to
    // come through unchanged and end the search.
    std::string text = longText + "\r\n\xE9\x80<";
    expandVariables(text, state, clock, TimeLifeSource::Rebuild);
    EXPECT_EQ(text, std::string(10000, 'x') + "$2.15\r\n\xE9\x80<");

    // A figure holding its own variable is not expanded again.
    state.table[0].smokingStartDateTime = "<start date and time>";
    text = "<start date and time>";
    // The figure equals its variable, so a loop that searched until nothing was found would not
    // end here.
    expandVariables(text, state, clock, TimeLifeSource::Rebuild);
    EXPECT_EQ(text, "<start date and time>");
}

TEST_F(ClipboardTest, FiguresAreTheRowsOwnTextsAfterATickThatFailedLater) {
    // A fresh program whose first tick fails on a later row: the grid is still empty, but the
    // tick computed Ann's own texts before it failed.
    AppState fresh;
    // The table alone is copied; the grid and all computed texts start out empty.
    fresh.table = state.table;
    fresh.table[5].name = "Cy";
    fresh.table[5].quitDate = "01/01/2020";
    fresh.table[5].cigarettesPerDay = "0";
    selectRow(fresh, 0);
    // The tick must really fail, otherwise a filled grid could supply the figures and the test
    // would prove nothing.
    ASSERT_EQ(refreshStatistics(fresh, clock), TickOutcome::Failed);
    ASSERT_EQ(fresh.grid.cell(0, 1), "");
    std::string text = "<time not smoked>|<cigarettes not smoked>|<money saved>";
    expandVariables(text, fresh, clock, TimeLifeSource::Rebuild);
    EXPECT_EQ(text, "1 Day|20|$2.15");
}

TEST_F(ClipboardTest, TemplateFilesRoundTripWithOneMoreLineBreak) {
    EXPECT_EQ(templateFileName(0), "bvclip0.dat");
    EXPECT_EQ(templateFileName(9), "bvclip9.dat");
    // Rows run from 0 to 9, so ten is the first index refused. The cast marks the unused result as
    // intended.
    EXPECT_THROW((void)templateFileName(10), CalcError);

    // Writing adds a line break whatever the text ends in, and reading ends every line with one.
    // Each read and write back therefore lengthens the file by an empty line, as the second round
    // shows.
    writeTemplateFile(3, "one\r\ntwo");
    EXPECT_EQ(dir.read("bvclip3.dat"), "one\r\ntwo\r\n");
    EXPECT_EQ(readTemplateFile(3), "one\r\ntwo\r\n");
    writeTemplateFile(3, readTemplateFile(3));
    EXPECT_EQ(readTemplateFile(3), "one\r\ntwo\r\n\r\n");
    // Lines ended the Linux way read the same.
    dir.write("bvclip4.dat", "a\nb");
    EXPECT_EQ(readTemplateFile(4), "a\r\nb\r\n");
    dir.write("bvclip5.dat", "");
    // An empty file has no line to end, so no break is added; a missing file, below, throws
    // instead of reading as empty.
    EXPECT_EQ(readTemplateFile(5), "");
    EXPECT_THROW((void)readTemplateFile(6), CalcError);
}

TEST_F(ClipboardTest, CopyPutsTheExpandedTemplateOnTheClipboardAndShowsIt) {
    dir.write("bvclip0.dat", "Hello <money saved>\r\n");
    ui.clipboard = "old";
    // Set beforehand so that the check below shows the copy clearing it. The message still
    // appears, since the confirmation is governed by the argument.
    state.quietCopy = true;
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::Copied);
    EXPECT_EQ(ui.clipboard, "Hello $2.15\r\n");
    // The state keeps both forms: the template as read, with its variables, and the expanded text
    // that went to the clipboard.
    EXPECT_EQ(state.templateText, "Hello <money saved>\r\n");
    EXPECT_EQ(state.clipboardText, "Hello $2.15\r\n");
    EXPECT_FALSE(state.quietCopy);
    EXPECT_EQ(ui.clipboardClears, 1);
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0].text,
              "The following information has been copied to the clipboard...\r\rHello "
              "$2.15\r\n\r\rTo copy the above information into another windows program, simply "
              "go to that program and click EDIT and then PASTE.");
    EXPECT_EQ(ui.messages[0].title, Title{"Larkwell - Clipboard setting"});
    EXPECT_EQ(ui.messages[0].kind, (MessageKind{Buttons::Ok, Icon::None}));
}

TEST_F(ClipboardTest, CopyOfARowWithoutTemplateWritesTheFirstDefault) {
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::Copied);
    // The default is stored unexpanded with the usual added line break, so later copies expand it
    // with the figures of their own time.
    EXPECT_EQ(dir.read("bvclip0.dat"), std::string(firstDefaultTemplate) + "\r\n");
    EXPECT_EQ(ui.clipboard, "I have chosen not to smoke for 1 Day. Cigarettes not smoked: 20. "
                            "Money saved: $2.15.\r\n");
    EXPECT_EQ(std::string(firstDefaultTemplate).size(), 125U);
}

TEST_F(ClipboardTest, EmptyTemplateCopiesNothingBetweenTheMessagesParts) {
    dir.write("bvclip0.dat", "");
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::Copied);
    EXPECT_EQ(ui.clipboard, "");
    ASSERT_EQ(ui.messages.size(), 1U);
    // An empty file counts as a template of its own, so the default does not step in. The two
    // breaks after the heading and the two before the closing words then meet, giving four in a
    // row.
    EXPECT_EQ(ui.messages[0].text, copiedText(""));
    EXPECT_NE(ui.messages[0].text.find("clipboard...\r\r\r\rTo copy"), std::string::npos);
}

TEST_F(ClipboardTest, ALongCopyIsShownCutAndCopiedWhole) {
    const std::string text(10000, 'x');
    dir.write("bvclip0.dat", text + "\r\n");
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::Copied);
    EXPECT_EQ(ui.clipboard, text + "\r\n");
    ASSERT_EQ(ui.messages.size(), 1U);
    const std::string header = "The following information has been copied to the clipboard...\r\r";
    // The limit of 900 characters includes the heading: its 63 characters leave room for 837 of
    // the text. The note about the rest comes on top of the 900, and the closing words on pasting
    // are dropped.
    EXPECT_EQ(ui.messages[0].text, header + std::string(900 - header.size(), 'x') +
                                       " (...continued into the clipboard)");
}

TEST_F(ClipboardTest, NobodySelectedEmptiesTheClipboardAndSaysSo) {
    selectRow(state, 1); // a free row
    ui.clipboard = "old";
    // Suppress silences the confirmation of a successful copy; the message that nobody is selected
    // appears regardless.
    EXPECT_EQ(copyToClipboard(state, ui, clock, Confirmation::Suppress),
              CopyOutcome::NobodySelected);
    EXPECT_EQ(ui.clipboard, "");
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Nobody is currently selected.\rClick on a name above to "
                                       "copy their information to the clipboard."});
    EXPECT_EQ(ui.messages[0].title, Title{});
    // A free row gets no default template, unlike a person without a file.
    EXPECT_FALSE(dir.exists("bvclip1.dat"));
}

TEST_F(ClipboardTest, SuppressedConfirmationShowsNothing) {
    EXPECT_EQ(copyToClipboard(state, ui, clock, Confirmation::Suppress), CopyOutcome::Copied);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(ui.clipboard.empty());
    EXPECT_FALSE(state.quietCopy);
}

TEST_F(ClipboardTest, AnUnreadableTemplateIsLeftAloneAndNamed) {
    // A directory now stands under the template's name, so the path exists but cannot be read.
    // This must not be taken for a missing file, which would be filled with the default.
    dir.blockFile("bvclip0.dat");
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::TemplateUnreadable);
    EXPECT_EQ(ui.clipboard, "");
    // The state's copy of the clipboard text is empty too, matching the emptied clipboard.
    EXPECT_EQ(state.clipboardText, "");
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{templateUnreadableText(0)});
    EXPECT_NE(ui.messages[0].text.find(dir.path().string() + "/bvclip0.dat cannot be read"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "bvclip0.dat")); // not replaced

    // A line too long to read back makes a file unreadable too; its bytes stay as they are.
    const std::string tooLong(TextFile::maxLineLength + 1, 'x');
    dir.write("bvclip2.dat", tooLong);
    selectRow(state, 2);
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::TemplateUnreadable);
    // Identical bytes show that the default did not replace the overlong template.
    EXPECT_EQ(dir.read("bvclip2.dat"), tooLong);
}

TEST_F(ClipboardTest, AMissingTemplateThatCannotBeCreatedNamesTheFile) {
    {
        // The fault is confined to this block, so the checks after it run with ordinary file
        // operations.
        FileFaults fault(FileOperation::Rename, 1); // the new file cannot be put in place
        EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::TemplateUnusable);
    }
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{templateUnusableText(0)});
    EXPECT_NE(ui.messages[0].text.find(dir.path().string() + "/bvclip0.dat could not be created"),
              std::string::npos);
    // A failed creation leaves nothing under the final name, so the next copy again finds the
    // template missing.
    EXPECT_FALSE(dir.exists("bvclip0.dat"));
}

TEST_F(ClipboardTest, AMissingTemplateIsOnlyUsedWhileTheFolderIsAnotherProgramsOwn) {
    state.defaultFiles = DefaultFiles::KeepInMemory;
    // The default is expanded straight from memory; the result matches that of a stored default,
    // down to the final line break.
    EXPECT_EQ(copyToClipboard(state, ui, clock, Confirmation::Suppress), CopyOutcome::Copied);
    EXPECT_EQ(ui.clipboard, "I have chosen not to smoke for 1 Day. Cigarettes not smoked: 20. "
                            "Money saved: $2.15.\r\n");
    EXPECT_FALSE(dir.exists("bvclip0.dat"));
}

TEST_F(ClipboardTest, RefusedClipboardIsReportedAndLeavesTheFilesAlone) {
    dir.write("bvclip0.dat", "Hello <money saved>\r\n");
    // The listing taken beforehand reveals any file added or removed by the refused copy; the
    // contents are compared separately.
    const auto before = dir.entries();
    ui.clipboardWorks = false;
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::ClipboardRefused);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{clipboardRefusedText});
    // This text records what reached the clipboard, so a refusal leaves it empty although the
    // template was expanded.
    EXPECT_EQ(state.clipboardText, "");
    EXPECT_EQ(dir.entries(), before);
    EXPECT_EQ(dir.read("bvclip0.dat"), "Hello <money saved>\r\n");
}

// Templates belong to the row number, not to the name: the file of row 0 serves whoever is entered
// there.
TEST_F(ClipboardTest, APersonInAnEarlierPersonsRowGetsThatTemplate) {
    dir.write("bvclip0.dat", "Old text\r\n");
    state.table[0].name = "Cy";
    selectRow(state, 0);
    tick();
    EXPECT_EQ(copyToClipboard(state, ui, clock), CopyOutcome::Copied);
    EXPECT_EQ(ui.clipboard, "Old text\r\n");
}

} // namespace
} // namespace larkwell
