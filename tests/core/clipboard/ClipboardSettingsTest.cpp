// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardFixture.h"

#include "core/clipboard/ClipboardSettings.h"
#include "core/foundation/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace larkwell {
namespace {

using testing::ClipboardTest;

// Runs each entry of variableLinks() through holdsVariable with an empty text, the variable in the
// middle of a later line, and a damaged spelling. The caption is printed on failure to show which
// link broke.
TEST_F(ClipboardTest, EveryVariableHasOneLinkThatFindsItAnywhere) {
    std::set<TemplateVariable> seen;
    for (const VariableLink &link : variableLinks()) {
        seen.insert(link.variable);
        const std::string name(variableText(link.variable));
        EXPECT_FALSE(holdsVariable("", link.variable));
        EXPECT_TRUE(holdsVariable("x\r\n" + name + " y", link.variable)) << link.caption;
        // Dropping two characters and putting the bracket back removes the first letter, so
        // "<money saved>" becomes "<oney saved>". A near match must not count.
        EXPECT_FALSE(holdsVariable("<" + name.substr(2), link.variable)) << link.caption;
    }
    // The set drops repeats, so its size is the number of distinct variables linked. A variable
    // without a link makes it fall short.
    EXPECT_EQ(seen.size(), templateVariables.size());
    // The per-minute variable does not count as the shorter time / life one, nor the reverse.
    EXPECT_FALSE(holdsVariable("<time/life saved per minute>", TemplateVariable::TimeLifeSaved));
    EXPECT_FALSE(holdsVariable("<time/life saved>", TemplateVariable::TimeLifeSavedPerMinute));
}

TEST_F(ClipboardTest, PreviewFillsInTheEditorTextAndPutsItOnTheClipboard) {
    state.timeLifeSavedText = "9 Mins ";
    const std::string preview =
        refreshPreview("<money saved> <money saved>\r\n<time/life saved>", state, ui, clock);
    // Only the first use of a variable is filled in; the second stays as typed. Ann's one day at
    // 20 cigarettes comes to one pack at 2.15. The space after "9 Mins" is dropped in the preview,
    // while the state keeps it.
    EXPECT_EQ(preview, "$2.15 <money saved>\r\n9 Mins");
    EXPECT_EQ(ui.clipboard, preview);
    EXPECT_EQ(state.timeLifeSavedText, "9 Mins ");
    // Previewing must not save: the working directory stays without a template file.
    EXPECT_TRUE(dir.entries().empty());

    // A refused clipboard is silent; the preview is still there.
    ui.clipboardWorks = false;
    // One day at 20 cigarettes a day.
    EXPECT_EQ(refreshPreview("<cigarettes not smoked>", state, ui, clock), "20");
    EXPECT_TRUE(ui.messages.empty());
}

// The fixture selects row 0, so row 2 has to be selected for Bo's texts. The 33-character name
// must appear whole in all three.
TEST_F(ClipboardTest, SettingsNameTheSelectedRowsPerson) {
    state.table[2].name = "Bo with a name longer than twenty";
    selectRow(state, 2);
    const ClipboardSettingsTexts texts = clipboardSettingsTexts(state);
    EXPECT_EQ(texts.caption, "Clipboard settings for Bo with a name longer than twenty");
    EXPECT_EQ(texts.editorLabel, "Enter text for Bo with a name longer than twenty's clipboard "
                                 "here...");
    EXPECT_EQ(texts.previewLabel, "Bo with a name longer than twenty's clipboard now looks like "
                                  "this...");
}

TEST_F(ClipboardTest, EditorOpensWithTheFileOrTheUnsavedDefault) {
    EXPECT_EQ(templateToEdit(state), firstDefaultTemplate);
    // Showing the default does not create the file; only a save does.
    EXPECT_FALSE(dir.exists("bvclip0.dat"));
    // Without the line end that saving put after the text.
    struct Case {
        const char *file;
        const char *shown;
    } cases[] = {
        {"mine\r\n", "mine"},
        {"two\r\nlines\r\n\r\n", "two\r\nlines\r\n"}, // one line end only
        {"edited elsewhere", "edited elsewhere"},
        {"", ""},
    };
    for (const Case &c : cases) {
        dir.write("bvclip0.dat", c.file);
        // An empty file gives an empty editor, not the default, which is for a missing file.
        EXPECT_EQ(templateToEdit(state), c.shown) << c.file;
    }
}

TEST_F(ClipboardTest, SaveAndReopenKeepTheTemplateAsItWas) {
    for (const char *text : {"a\r\nb", "ends with a break\r\n", "", "\r\n"}) {
        ASSERT_TRUE(saveTemplate(state, text, ui));
        const std::string file = dir.read("bvclip0.dat");
        EXPECT_EQ(templateToEdit(state), text);
        // Saving adds one line end and opening takes one off. If the two did not cancel out, each
        // open and save would change the file, even with no edit.
        ASSERT_TRUE(saveTemplate(state, templateToEdit(state), ui));
        EXPECT_EQ(dir.read("bvclip0.dat"), file) << text;
    }
}

TEST_F(ClipboardTest, SaveWritesTheFileOrSaysItCannot) {
    EXPECT_TRUE(saveTemplate(state, "a\r\nb", ui));
    EXPECT_EQ(dir.read("bvclip0.dat"), "a\r\nb\r\n");
    EXPECT_TRUE(ui.messages.empty());

    // The file number follows the selected row, so blocking bvclip2.dat affects only the save made
    // after row 2 is selected.
    dir.blockFile("bvclip2.dat");
    selectRow(state, 2);
    EXPECT_FALSE(saveTemplate(state, "x", ui));
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Unable to save the file"});
    EXPECT_EQ(ui.messages[0].title, Title{});
}

// The template replaced while the window was open (the sync, another program): that version
// stays, the edit is kept beside it and the person is told; a second Save replaces it.
TEST_F(ClipboardTest, SaveKeepsAnEditBesideATemplateChangedMeanwhile) {
    dir.write("bvclip0.dat", "as read\r\n");
    // Taken before the file is replaced, so it describes content that is no longer on disk when
    // the save runs.
    FileVersion read = readVersioned("bvclip0.dat").version;
    dir.write("bvclip0.dat.incoming", "from the desk\r\n");
    std::filesystem::rename(dir.path() / "bvclip0.dat.incoming", dir.path() / "bvclip0.dat");
    const DateTime now = makeDateTime({2027, 1, 5}, {1, 2, 3});
    EXPECT_FALSE(saveTemplate(state, "edited", ui, read, now));
    EXPECT_EQ(dir.read("bvclip0.dat"), "from the desk\r\n");
    std::string copy;
    // The stamp in the name comes from now: 2027-01-05 01:02:03 gives 20270105-010203. What
    // follows it is not fixed here, so the copy is found by its prefix.
    for (const std::string &name : dir.entries())
        if (name.starts_with("bvclip0.sync-conflict-20270105-010203-"))
            copy = name;
    // Stops here if no copy was found, since searching the message for an empty name would succeed
    // at once.
    ASSERT_FALSE(copy.empty());
    EXPECT_TRUE(copy.ends_with(".dat")) << copy;
    EXPECT_EQ(dir.read(copy), "edited\r\n");
    ASSERT_EQ(ui.messageTexts().size(), 1U);
    EXPECT_NE(ui.messageTexts()[0].find(copy), std::string::npos) << ui.messageTexts()[0];

    // The same call that was refused now goes through, so the refusal must not leave the person
    // stuck on the old version.
    EXPECT_TRUE(saveTemplate(state, "edited", ui, read, now));
    EXPECT_EQ(dir.read("bvclip0.dat"), "edited\r\n");
}

TEST_F(ClipboardTest, SaveRefusesALineTooLongToReadBack) {
    ASSERT_TRUE(saveTemplate(state, "kept", ui));
    const std::string longest(TextFile::maxLineLength, 'x');
    // The middle line is one character over the limit. The whole save is refused and the earlier
    // file stays.
    EXPECT_FALSE(saveTemplate(state, "a\r\n" + longest + "x\r\nb", ui));
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{lineTooLongText});
    EXPECT_EQ(dir.read("bvclip0.dat"), "kept\r\n");
    // A lone CR or LF ends a line for the readers as CR LF does.
    EXPECT_TRUE(saveTemplate(state, longest + "\r" + longest + "\n" + longest, ui));
    // Lines of exactly the limit are accepted. The lone CR and lone LF both come back as CR LF, so
    // two breaks add 4 characters to the three lines.
    EXPECT_EQ(templateToEdit(state).size(), 3 * longest.size() + 4);
}

TEST_F(ClipboardTest, HelpHasSevenParagraphs) {
    const std::string help = clipboardHelpText();
    EXPECT_EQ(help.rfind("This feature allows you to 'paste' information from Larkwell", 0), 0U);
    EXPECT_NE(help.find("works.\r\rWhat do you do?\r\rEnter whatever"), std::string::npos);
    const std::string last = "\r\rIf you get lost, click on default settings to return to the "
                             "original settings.";
    EXPECT_EQ(help.substr(help.size() - last.size()), last);
    std::size_t breaks = 0;
    for (std::size_t at = help.find("\r\r"); at != std::string::npos;
         at = help.find("\r\r", at + 2))
        ++breaks;
    // Six breaks separate seven paragraphs. The search moves on by two each time, so no break is
    // counted twice.
    EXPECT_EQ(breaks, 6U);
}

} // namespace
} // namespace larkwell
