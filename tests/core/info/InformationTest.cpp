// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/Information.h"

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/data/Sha256.h"
#include "core/foundation/DateServices.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::ScriptedUiServices;
using testing::TempWorkDir;

// Checks how a section of the information file is read, which language's text is shown, how the
// running count is worded and what gets copied to the clipboard. The reader takes only a subject
// number, so a test creates a TempWorkDir first and writes the file under informationFileName
// before it calls the reader. The section rules run as a table of cases, each with raw file bytes,
// a subject and the exact text expected. The chosen language outlives the call that sets it, so
// the test that sets one clears it again. The copy tests record messages and clipboard in a
// ScriptedUiServices instead of a real desktop.
struct SectionCase {
    const char *what;
    std::string file;
    int subject;
    std::string shown;
};

// The case prints as its description, so that test names stay the same from run to run.
void PrintTo(const SectionCase &c, std::ostream *os) {
    *os << c.what;
}

class InformationSection : public ::testing::TestWithParam<SectionCase> {};

// Every case gets its own folder, so no file from an earlier case can supply the text. An expected
// empty string covers both a section that is absent and one that is rejected.
TEST_P(InformationSection, ShowsWhatTheRulesGive) {
    const SectionCase &c = GetParam();
    TempWorkDir dir;
    dir.write(informationFileName, c.file);
    EXPECT_EQ(readInformationSection(c.subject), c.shown);
}

using namespace std::string_literals;

// Two rules set the breaks. Outside #4, lines run together and a blank line adds "\r\n\r\n" after
// its own blanks, so "One.", "   ", "Two." gives "One.   \r\n\r\nTwo.". In #4 every line is
// followed by a break, so three lines, the middle one empty, give three breaks, the last at the
// very end. The s suffix on the bytes case keeps the text going past its \x00, where a plain
// literal would be cut off.
INSTANTIATE_TEST_SUITE_P(
    Rules, InformationSection,
    ::testing::Values(
        SectionCase{"a line carries its own trailing blank",
                    crlfLines({"#1", "Smoke ", "kills.", "@"}), 1, "Smoke kills."},
        SectionCase{"lines are joined with nothing between them",
                    crlfLines({"#1", "Smoke", "kills.", "@"}), 1, "Smokekills."},
        SectionCase{"a blank line in #2 is one paragraph break",
                    crlfLines({"#2", "Circulation ", "improves.", "", "Coughing eases.", "@"}), 2,
                    "Circulation improves.\r\n\r\nCoughing eases."},
        SectionCase{"a line of blanks ends a paragraph and keeps its blanks",
                    crlfLines({"#5", "One.", "   ", "Two.", "@"}), 5, "One.   \r\n\r\nTwo."},
        SectionCase{"in #4 every line is a paragraph, a blank one an empty paragraph",
                    crlfLines({"#4", "First person", "", "Second person", "@"}), 4,
                    "First person\r\n\r\n\r\n\r\nSecond person\r\n\r\n"},
        SectionCase{"a header with a trailing blank is not a header",
                    crlfLines({"#1 ", "Smoke kills.", "@"}), 1, ""},
        SectionCase{"a header with a leading blank is not a header",
                    crlfLines({" #3", "Text", "@"}), 3, ""},
        SectionCase{"only the first section of a header is read",
                    crlfLines({"#1", "first", "@", "#1", "second", "@"}), 1, "first"},
        SectionCase{"sections stand in any order; lines outside them are ignored",
                    crlfLines({"notes", "#3", "three", "@", "between", "#1", "one", "@", "end"}), 1,
                    "one"},
        SectionCase{"everything before the header sought is skipped",
                    crlfLines({"@", "#3", "three", "@"}), 3, "three"},
        SectionCase{"without the closing @ the box stays empty",
                    crlfLines({"#2", "Circulation improves."}), 2, ""},
        SectionCase{"an empty section shows nothing", crlfLines({"#2", "@"}), 2, ""},
        SectionCase{"lines ended by a lone CR", "#1\rSmoke \rkills.\r@\r", 1, "Smoke kills."},
        SectionCase{"lines ended by a lone LF", "#4\nOne\nTwo\n@", 4, "One\r\n\r\nTwo\r\n\r\n"},
        SectionCase{"a last @ without a line end closes the section", "#1\r\nText\r\n@", 1, "Text"},
        SectionCase{"bytes of every kind pass through", "#5\r\n\x00\x81\xFF\x7F\r\n@\r\n"s, 5,
                    "\x00\x81\xFF\x7F"s},
        SectionCase{"an empty file", "", 1, ""},
        SectionCase{"subjects outside 1 to 5 are not read", crlfLines({"#6", "six", "@"}), 6, ""},
        SectionCase{"subject 0 is not read", crlfLines({"#0", "zero", "@"}), 0, ""}),
    [](const ::testing::TestParamInfo<SectionCase> &param) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so two descriptions may not differ in punctuation alone: "an empty file" becomes
        // "an_empty_file". The cast keeps a negative char away from isalnum, where it would be
        // undefined.
        for (const char c : std::string(param.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        return name;
    });

TEST(InformationFile, MissingOrUnusableFileLeavesTheBoxEmpty) {
    TempWorkDir dir;
    for (int subject = 1; subject <= informationSubjectCount; ++subject)
        EXPECT_EQ(readInformationSection(subject), "") << "no file, subject " << subject;

    dir.blockFile(informationFileName);
    EXPECT_EQ(readInformationSection(1), "") << "a directory";

    // The directory has to go before a regular file can take its name.
    std::filesystem::remove(dir.path() / informationFileName);
    std::string huge = crlfLines({"#1", "Smoke kills.", "@"});
    // The padding comes after the closing @, so the section itself stays complete and only the
    // size can make the result empty.
    huge.resize(informationFileLimit + 1, 'x');
    dir.write(informationFileName, huge);
    EXPECT_EQ(readInformationSection(1), "") << "larger than the limit";
    // Drops a single x, which leaves exactly the limit: the limit itself is still accepted.
    huge.resize(informationFileLimit);
    dir.write(informationFileName, huge);
    EXPECT_EQ(readInformationSection(1), "Smoke kills.") << "at the limit";
}

// A folder seeded in English, opened in German: the window shows the German text the program
// ships, as long as the folder's file is one the program shipped; the file itself stays.
TEST(InformationFile, AnUnchangedShippedFileIsShownInTheWindowsLanguage) {
    TempWorkDir dir;
    const std::string english = crlfLines({"#1", "Smoke kills.", "@"});
    const std::string german = crlfLines({"#1", "Rauchen t\xF6tet.", "@"});
    std::filesystem::create_directory(dir.path() / "share");
    dir.write("share/bvinfo", english);
    dir.write("share/bvinfo.de", german);
    // One line per shipped file: the hash, two blanks, then the name. The folder's file is
    // recognised by its bytes, so both languages are listed.
    dir.write("share/shipped.sha256",
              sha256Hex(english) + "  bvinfo\n" + sha256Hex(german) + "  bvinfo.de\n");
    dir.write(informationFileName, english);

    showInformationInLanguage(dir.path() / "share", "de");
    EXPECT_EQ(readInformationSection(1), "Rauchen t\xF6tet.");
    showInformationInLanguage(dir.path() / "share", "en");
    EXPECT_EQ(readInformationSection(1), "Smoke kills.");
    // These bytes match neither listed hash, so the user's text wins even though German is asked
    // for next.
    dir.write(informationFileName, crlfLines({"#1", "My own words.", "@"}));
    showInformationInLanguage(dir.path() / "share", "de");
    EXPECT_EQ(readInformationSection(1), "My own words.");
    // Clears the language and folder, so that later reads in this process do not depend on this
    // test.
    showInformationInLanguage({}, {});
    EXPECT_EQ(dir.read(informationFileName), crlfLines({"#1", "My own words.", "@"}));
}

TEST(DeathCount, CountsFromTheProgramStart) {
    struct Case {
        std::int64_t seconds;
        const char *text;
    };
    // The rate follows from the last large case: 31557600 seconds are 365.25 days and give
    // 400,000, so one day gives 400000 / 365.25 = 1,095.14 and one hour 45.63. The blanks on both
    // sides belong to the text.
    const Case cases[] = {
        {0, " 0.00 "},       {3600, " 45.63 "}, {86400, " 1,095.14 "}, {31557600, " 400,000.00 "},
        {-3600, " -45.63 "}, // a clock set back before the start
    };
    for (const Case &c : cases)
        EXPECT_EQ(deathCountText(c.seconds), c.text) << c.seconds;

    // The two times are 24 hours apart across a year's end, so the result must equal the 86400
    // second case.
    const DateTime start = parseDateTime("12/31/2026 23:00:00");
    EXPECT_EQ(deathCountText(start, parseDateTime("1/1/2027 23:00:00")), " 1,095.14 ");
    EXPECT_EQ(std::string(deathCountPlaceholder), "        ");
}

TEST(CopyInformation, BlankTextAsksForASubject) {
    for (const char *shown : {"", "   "}) {
        ScriptedUiServices ui;
        copyInformation(shown, "https://home.example/", ui);
        // ASSERT rather than EXPECT, because the lines below index messages[0] and must not run on
        // an empty list.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Select an information subject at the above left.");
        EXPECT_EQ(ui.messages[0].title, Title{"Larkwell"});
        EXPECT_EQ(ui.messages[0].kind, MessageKind{});
        EXPECT_EQ(ui.clipboard, "");
    }
}

TEST(CopyInformation, PutsTheTextWithTheCreditOnTheClipboard) {
    ScriptedUiServices ui;
    copyInformation("Smoke kills.\r\n\r\nQuit.", "https://home.example/", ui);
    // The credit follows after one empty line, and the text's own line ends are kept.
    EXPECT_EQ(ui.clipboard,
              "Smoke kills.\r\n\r\nQuit.\r\n\r\nPresented by Larkwell\r\nhttps://home.example/");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The information has been copied to the clipboard.\r"
                                   "Go to your favorite word processor and press Edit then Paste.");
    EXPECT_EQ(ui.messages[0].title, Title{"Larkwell"});
}

TEST(CopyInformation, HomePageLinkCopiesTheAddressAlone) {
    ScriptedUiServices ui;
    // Unlike copyInformation, this adds no credit, so the clipboard can be pasted straight into a
    // browser.
    copyHomePage("https://home.example/", ui);
    EXPECT_EQ(ui.clipboard, "https://home.example/");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "A future update to this program will take you directly to the web site.\r\r"
              "The web address...\r\rhttps://home.example/\r\r...has been copied to the "
              "clipboard.\r\rSimply go to your browser's location field and paste in this "
              "address.");
    EXPECT_EQ(ui.messages[0].title, Title{"Larkwell"});
    // The address is only copied: no program is started and no file opened, as the message tells
    // the user.
    EXPECT_TRUE(ui.startedPrograms.empty());
    EXPECT_TRUE(ui.openedFiles.empty());
}

} // namespace
} // namespace larkwell
