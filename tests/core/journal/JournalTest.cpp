// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/Journal.h"
#include "core/journal/JournalModel.h"

#include "FileFaults.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::FileFaults;
using testing::person;
using testing::ScriptedUiServices;
using testing::TempWorkDir;
using Strings = std::vector<std::string>;

// The file format on its own: what listing and showing read from bytes written elsewhere.
TEST(JournalFile, ListsTheWholeDateLinesOnly) {
    // `dates` holds the text after the six characters "Date: " as it stands in the file, in file
    // order. Nothing is trimmed: a second blank after the colon and a blank at the line end both
    // come back as part of the date.
    struct Case {
        const char *what;
        std::string bytes;
        Strings dates;
    };
    // Lone CR, lone LF and CR LF each end a line here. The binary case gives its length because
    // the literal starts with a zero byte, which would otherwise end the string: 5 bytes of noise
    // and line end, 14 of date line, 2 of line end make 21.
    const Case cases[] = {
        {"two entries",
         crlfLines(
             {"Date: 01/02/2026 10:00:00", "one", "", "Date: 01/03/2026 11:00:00", "two", ""}),
         {"01/02/2026 10:00:00", "01/03/2026 11:00:00"}},
        {"date only, or with blanks the date reading skips",
         crlfLines({"Date: 1/2/2026", "Date:  01/03/2026 11:00:00 "}),
         {"1/2/2026", " 01/03/2026 11:00:00 "}},
        // Entry text is entry text, whatever it holds.
        {"a line of entry text", crlfLines({"Date: 1/2/2026", "Date: sneaky", ""}), {"1/2/2026"}},
        {"after a comma",
         crlfLines({"Date: 1/2/2026", "with comma, Date: 1/3/2026", ""}),
         {"1/2/2026"}},
        {"a comma in a date line", crlfLines({"Date: 1/2/2026, 10:00:00"}), {}},
        {"not at the line start", crlfLines({"  Date: 1/2/2026", "date: 1/3/2026"}), {}},
        {"quoted", crlfLines({"\"Date: 1/2/2026\"", "x"}), {}},
        {"no line ends at all", "Date: 1/2/2026\rtext\nDate: 1/3/2026", {"1/2/2026", "1/3/2026"}},
        {"binary bytes", std::string("\0\xFF\x81\r\nDate: 1/2/2026\r\n", 21), {"1/2/2026"}},
        {"Linux line ends", "Date: 1/2/2026\ntext\n\nDate: 1/3/2026\n", {"1/2/2026", "1/3/2026"}},
        {"empty", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that no case reads a journal written by the one before
        // it.
        TempWorkDir dir;
        dir.write("bvj0.txt", c.bytes);
        EXPECT_EQ(listJournalDates("bvj0.txt"), c.dates);
    }
}

TEST(JournalFile, ShowsTheLinesAfterTheFirstMatchingDateUpToTheNextDateLine) {
    TempWorkDir dir;
    // "XXXXXX1/4/2026" has its date at the same offset as a real date line, six characters in.
    // Looking it up must still find nothing, which holds only if the prefix itself is checked. "no
    // end" is the one line without a line end.
    dir.write("bvj0.txt", crlfLines({"Date: 1/1/2026", "first", "", "Date: 1/2/2026", "second",
                                     "Date: inside", "with comma, Date: 1/3/2026", "",
                                     "Date: 1/1/2026", "again", "", "XXXXXX1/4/2026", "tail"}) +
                              "no end");
    struct Case {
        const char *date;
        std::string text;
    };
    // The empty line that closes an entry belongs to its text, so "first" comes back with one more
    // line end after it. "inside" gives nothing because "Date: inside" is text of the 1/2/2026
    // entry and starts no entry of its own.
    const Case cases[] = {
        {"1/1/2026", crlfLines({"first", ""})}, // the first of two equal dates
        // Lines that only look like dates belong to the entry.
        {"1/2/2026", crlfLines({"second", "Date: inside", "with comma, Date: 1/3/2026", ""})},
        {"inside", ""},
        {"1/4/2026", ""}, // only a date line starts an entry
        {"missing", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(journalEntryText("bvj0.txt", c.date), c.text);
    }
    // A last line without a line end is given one in the result, so "no end" comes back like every
    // other line.
    dir.write("bvj0.txt", crlfLines({"Date: 1/1/2026", "tail"}) + "no end");
    EXPECT_EQ(journalEntryText("bvj0.txt", "1/1/2026"), crlfLines({"tail", "no end"}));
}

// Two encodings meet here: the file's bytes are UTF-8, while the texts passed in and out are
// Windows-1252. The literals are split after some escapes because a hex escape takes every hex
// digit that follows: "\xA9e" in one piece would be a single escape and not a byte followed by an
// "e".
TEST(JournalFile, AJournalSavedAsUtf8IsReadAndExtendedAsUtf8) {
    TempWorkDir dir;
    // "Renée" and "€" as a desktop editor saves them, after the mark some editors put first.
    const std::string utf8 = "\xEF\xBB\xBF" + crlfLines({"Date: 1/1/2026",
                                                         "Ren\xC3\xA9"
                                                         "e \xE2\x82\xAC"
                                                         "5",
                                                         "\xE6\x97\xA5", ""});
    dir.write("bvj0.txt", utf8);
    EXPECT_EQ(listJournalDates("bvj0.txt"), Strings{"1/1/2026"});
    // As the program's texts hold it; a character of no code page position shows as "?".
    EXPECT_EQ(journalEntryText("bvj0.txt", "1/1/2026"), crlfLines({"Ren\xE9"
                                                                   "e \x80"
                                                                   "5",
                                                                   "?", ""}));
    // The single byte EB goes in and the file receives C3 AB. Comparing with `utf8` plus the entry
    // also shows that the mark at the start and the old bytes stay untouched. A plain EB byte here
    // would make the whole file invalid UTF-8, and the next reading would take it for
    // Windows-1252.
    appendJournalEntry("bvj0.txt", "Date: 1/2/2026", "Zo\xEB");
    EXPECT_EQ(dir.read("bvj0.txt"), utf8 + crlfLines({"Date: 1/2/2026", "Zo\xC3\xAB", ""}));
    EXPECT_EQ(journalEntryText("bvj0.txt", "1/2/2026"), crlfLines({"Zo\xEB", ""}));

    // Anything else stays Windows-1252: ASCII alone, and bytes that are no UTF-8.
    for (const std::string &cp1252 :
         {crlfLines({"Date: 1/1/2026", "plain"}), crlfLines({"Date: 1/1/2026", "Ren\xE9"
                                                                               "e"})}) {
        // Plain ASCII is also valid UTF-8, so it could go either way. The lone EB byte expected
        // below settles that such a journal is extended as Windows-1252.
        dir.write("bvj1.txt", cp1252);
        appendJournalEntry("bvj1.txt", "Date: 1/2/2026", "Zo\xEB");
        EXPECT_EQ(dir.read("bvj1.txt"), cp1252 + crlfLines({"Date: 1/2/2026", "Zo\xEB", ""}));
    }
    // The file still holds the second text of the loop, whose E9 byte must come back unchanged.
    EXPECT_EQ(journalEntryText("bvj1.txt", "1/1/2026"), crlfLines({"Ren\xE9"
                                                                   "e"}));
}

TEST(JournalFile, AnEntryThatWouldNotReadBackIsRefused) {
    TempWorkDir dir;
    const std::string before = crlfLines({"Date: 1/1/2026", "old", ""});
    dir.write("bvj0.txt", before);
    // The limit applies to each line by itself and does not count the line end: "a", a line end
    // and a line of exactly this length are accepted further down, although together they are
    // longer than the limit. One more "x" is refused.
    const std::string longest(TextFile::maxLineLength, 'x');
    EXPECT_THROW(appendJournalEntry("bvj0.txt", "Date: 1/2/2026", "a\r\n" + longest + "x"),
                 JournalEntryRefused);
    // The refusal has to come before any byte is written, so that the journal is still what it
    // was.
    EXPECT_EQ(dir.read("bvj0.txt"), before);
    appendJournalEntry("bvj0.txt", "Date: 1/2/2026", "a\r\n" + longest);
    EXPECT_EQ(journalEntryText("bvj0.txt", "1/2/2026"), crlfLines({"a", longest, ""}));
    // In a UTF-8 journal a character can take three bytes, and the bytes are what count.
    dir.write("bvj1.txt", crlfLines({"Date: 1/1/2026", "\xE2\x82\xAC"}));
    // The euro sign is one byte in the text and three in this UTF-8 file. With a limit of 10, the
    // count would be 10 / 3 + 1 = 4 characters: within the limit as characters, but 12 bytes in
    // the file and so refused.
    EXPECT_THROW(appendJournalEntry("bvj1.txt", "Date: 1/2/2026",
                                    std::string(TextFile::maxLineLength / 3 + 1, '\x80')),
                 JournalEntryRefused);
}

TEST(JournalFile, LongLinesAndAMissingFile) {
    TempWorkDir dir;
    // The joined line is 600,001 characters long, with a comma in the middle, and must come back
    // in one piece.
    const std::string longText(300000, 'x');
    dir.write("bvj1.txt", crlfLines({"Date: 1/1/2026", longText + "," + longText}));
    EXPECT_EQ(listJournalDates("bvj1.txt"), Strings{"1/1/2026"});
    EXPECT_EQ(journalEntryText("bvj1.txt", "1/1/2026"), crlfLines({longText + "," + longText}));
    // Neither reader takes a missing file for an empty journal; both throw. The model's tests
    // below show how the window tells the user about it.
    EXPECT_THROW((void)listJournalDates("bvj2.txt"), CalcError);
    EXPECT_THROW((void)journalEntryText("bvj2.txt", "1"), CalcError);
}

TEST(JournalFile, AppendKeepsTheBytesBeforeItAndStartsOnALineOfItsOwn) {
    struct Case {
        const char *what;
        std::string before;
        std::string after;
    };
    const std::string entry = crlfLines({"Date: 2", "new", ""});
    // The separating CR LF is added only when the last byte is no line end. The binary case ends
    // with a lone CR, which counts as one, so the entry follows directly.
    const Case cases[] = {
        {"missing", "", entry},
        {"ends with CR LF", crlfLines({"Date: 1", "old", ""}),
         crlfLines({"Date: 1", "old", ""}) + entry},
        {"Linux line ends stay", "Date: 1\nold\n\n", "Date: 1\nold\n\n" + entry},
        {"no line end at the end", "edited elsewhere", "edited elsewhere\r\n" + entry},
        {"binary", std::string("\0\xFF\r", 3), std::string("\0\xFF\r", 3) + entry},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        // An empty `before` means that no file is written at all, so this case has the append
        // create the journal.
        if (!c.before.empty())
            dir.write("bvj0.txt", c.before);
        appendJournalEntry("bvj0.txt", "Date: 2", "new");
        EXPECT_EQ(dir.read("bvj0.txt"), c.after);
        // The journal has to be the only file in the folder afterwards, with no temporary one
        // beside it.
        EXPECT_EQ(dir.entries(), Strings{"bvj0.txt"});
    }
}

// A short entry goes on at the end in place; a failed write takes it off again, and a long
// entry is written whole through a temporary file.
TEST(JournalFile, AFailedAppendLeavesTheJournalAsItWas) {
    TempWorkDir dir;
    const std::string before = crlfLines({"Date: 1", "old", ""});
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush}) {
        dir.write("bvj0.txt", before);
        // The fault is set up after the journal is written, so that it meets the append and not
        // the preparation. It ends with each pass, before the next pass writes the journal again.
        FileFaults fault(operation, 1);
        EXPECT_THROW(appendJournalEntry("bvj0.txt", "Date: 2", "new"), CalcError);
        EXPECT_EQ(dir.read("bvj0.txt"), before);
    }
    const std::string longText(8000, 'y');
    appendJournalEntry("bvj0.txt", "Date: 2", longText);
    EXPECT_EQ(dir.read("bvj0.txt"), before + crlfLines({"Date: 2", longText, ""}));
    // The long entry's temporary file must be gone once the journal is complete.
    EXPECT_EQ(dir.entries(), Strings{"bvj0.txt"});
}

// An entry is read from its own bytes: the picked one, even among entries of the same second,
// and the journal as it is now once it was changed elsewhere after the listing.
TEST(JournalFile, AnEntryIsReadAloneAndAChangedFileIsIndexedAgain) {
    TempWorkDir dir;
    // Three kinds of line end in one file, and none after "second". Both entries carry the same
    // date, so only their position in the index tells them apart.
    dir.write("bvj0.txt", "\xEF\xBB\xBF"
                          "Date: 1/1/2026\r\nRen\xC3\xA9\nDate: 1/1/2026\rsecond");
    const JournalIndex index = indexJournal("bvj0.txt");
    EXPECT_TRUE(index.utf8);
    // The inner parentheses keep the commas in the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ(index.dates(), (Strings{"1/1/2026", "1/1/2026"}));
    EXPECT_EQ(readJournalEntry("bvj0.txt", index, 0), crlfLines({"Ren\xE9"}));
    EXPECT_EQ(readJournalEntry("bvj0.txt", index, 1), crlfLines({"second"}));
    // A position past the last entry gives an empty text and no exception; with two entries, 2 is
    // the first such position.
    EXPECT_EQ(readJournalEntry("bvj0.txt", index, 2), "");
    dir.write("bvj0.txt", "Date: 1/1/2026\r\nshorter\r\n");
    // Position 1 exists in the old index but not in the new file. The outdated index is reported
    // with an exception of its own type, which lets a caller index again instead of showing bytes
    // cut at the wrong place.
    EXPECT_THROW((void)readJournalEntry("bvj0.txt", index, 1), JournalChanged);
}

// The journal is read a mebibyte at a time: a line end or a date line across the seam between
// two pieces reads as any other.
TEST(JournalFile, LinesAcrossTheSeamsOfTheReadingReadWhole) {
    TempWorkDir dir;
    const std::size_t seam = std::size_t{1} << 20;
    const std::string first = "Date: 1/1/2026\r\n";
    // `cr` is the offset of the CR that ends the filler, since the first line takes 16 bytes and
    // the filler `cr` - 16. The second date line then covers `cr` + 2 to `cr` + 15. Moving `cr`
    // from 20 bytes before the seam to one byte past it puts the seam at every place in that date
    // line and in the line ends around it. At `cr` = seam - 1, the CR is the last byte of the
    // first piece and its LF the first byte of the next.
    for (std::size_t cr = seam - 20; cr <= seam + 1; ++cr) {
        SCOPED_TRACE(cr);
        const std::string filler(cr - first.size(), 'x');
        dir.write("bvj0.txt", first + filler + "\r\nDate: 1/2/2026\r\nlast\r\n");
        const JournalIndex index = indexJournal("bvj0.txt");
        // The reads below use these two positions, so the test stops here if the dates are wrong.
        ASSERT_EQ(index.dates(), (Strings{"1/1/2026", "1/2/2026"}));
        EXPECT_EQ(readJournalEntry("bvj0.txt", index, 0), filler + "\r\n");
        EXPECT_EQ(readJournalEntry("bvj0.txt", index, 1), "last\r\n");
    }
}

TEST(JournalFile, EnsureCreatesOnlyAMissingFile) {
    TempWorkDir dir;
    ensureJournalFile("bvj3.txt");
    EXPECT_EQ(dir.read("bvj3.txt"), "");
    dir.write("bvj4.txt", "kept");
    ensureJournalFile("bvj4.txt");
    EXPECT_EQ(dir.read("bvj4.txt"), "kept");
    // There but unreadable: the user's all the same, so it is left alone.
    dir.blockFile("bvj5.txt");
    EXPECT_NO_THROW(ensureJournalFile("bvj5.txt"));
    // Kept in memory: a missing journal reads as empty, and nothing is created.
    ensureJournalFile("bvj6.txt", DefaultFiles::KeepInMemory);
    EXPECT_FALSE(dir.exists("bvj6.txt"));
    {
        // The fault stands for a folder that does not let the file be created. Unlike a file that
        // exists but cannot be read, this is an error for the caller.
        FileFaults fault(FileOperation::Open, 1, EACCES);
        EXPECT_THROW(ensureJournalFile("bvj7.txt"), CalcError);
    }
    // Row numbers 0 to 9 have a journal file. Row 10 throws, so no name with two digits is ever
    // made.
    EXPECT_EQ(journalFileName(0), "bvj0.txt");
    EXPECT_EQ(journalFileName(9), "bvj9.txt");
    EXPECT_THROW((void)journalFileName(10), CalcError);
}

// The journal window's working state and actions, with the person in row 2 selected and the
// window opened on 12/20/2026 at 07:45:12.
class JournalModelTest : public ::testing::Test {
  protected:
    // The row is filled before it is selected, and selected before the model loads, because the
    // model's caption, stamp and file name come from the selection and the clock at that time.
    JournalModelTest() {
        state.table[2] =
            person("Ann Fitzgerald-Maximilian", "12/19/2026", "07:45:12", "20", "2.15");
        state.table[2].timeNotSmokedText = "1 Day";
        selectRow(state, 2);
        model.load();
    }

    // Writes an entry as the user would and adds it.
    bool add(const std::string &text) {
        // newEntry() takes the time stamp and opens the writing frame but keeps text already in
        // the box. setDraft() then replaces that text, so a draft refused earlier does not leak
        // into this entry.
        model.newEntry();
        model.setDraft(text);
        return model.addToJournal();
    }

    // The order of these members matters: the model is built from the state, the clock and the
    // services, so it comes last. It is also destroyed first, while they and the folder still
    // exist.
    TempWorkDir dir;
    ScriptedUiServices ui;
    FixedClock clock{makeDateTime({2026, 12, 20}, {7, 45, 12})};
    AppState state;
    JournalModel model{state, clock, ui};
};

TEST_F(JournalModelTest, LoadsWithCaptionAndStampAndNothingShown) {
    // The stored name has 25 characters and the caption shows the first 20 of them. The questions
    // and messages about deleting use the same cut name.
    EXPECT_EQ(model.caption(), "Ann Fitzgerald-Maxim's Journal"); // the selected, cut name
    EXPECT_EQ(model.entryStamp(), "Date: 12/20/2026 07:45:12");
    EXPECT_EQ(model.view(), JournalView::Nothing);
    EXPECT_FALSE(model.quitSentenceShown());
    EXPECT_EQ(model.fileName(), "bvj2.txt");
}

TEST_F(JournalModelTest, AOneLineEntryGivesThreeLinesStampedWhenTheEntryWasStarted) {
    model.newEntry();
    EXPECT_EQ(model.view(), JournalView::Writing);
    EXPECT_TRUE(model.quitSentenceShown());
    EXPECT_EQ(model.quitSentence(), "I quit 1 Day ago.");
    // The clock moves on between starting the entry and adding it. The file must still show
    // 07:45:12, the moment newEntry() was called.
    clock.set(makeDateTime({2026, 12, 20}, {8, 0, 0}));
    model.setDraft("Feeling fine");
    EXPECT_TRUE(model.addToJournal());
    EXPECT_EQ(dir.read("bvj2.txt"), crlfLines({"Date: 12/20/2026 07:45:12", "Feeling fine", ""}));
    EXPECT_EQ(model.draft(), "");
    EXPECT_EQ(model.view(), JournalView::Nothing);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Journal has been updated");
    EXPECT_EQ(ui.messages[0].title, Title{"Journal Update"});

    // The next entry takes the moment "New Journal Entry" was clicked again.
    EXPECT_TRUE(add("Still fine"));
    // add() calls newEntry() again with the clock at 08:00, so the second entry gets a new stamp
    // and not the one left from the first.
    EXPECT_EQ(dir.read("bvj2.txt"), crlfLines({"Date: 12/20/2026 07:45:12", "Feeling fine", "",
                                               "Date: 12/20/2026 08:00:00", "Still fine", ""}));
}

TEST_F(JournalModelTest, TheQuitSentenceInsertedTwiceGivesTwoLinesAndAnEmptyLineBeforeTheNext) {
    model.newEntry();
    model.insertQuitSentence();
    model.insertQuitSentence();
    // Each insertion adds the sentence together with a line end, so the draft already ends with
    // one.
    EXPECT_EQ(model.draft(), crlfLines({"I quit 1 Day ago.", "I quit 1 Day ago."}));
    // Text already typed stays when "New Journal Entry" is clicked again.
    model.newEntry();
    EXPECT_TRUE(model.addToJournal());
    // The draft's own last line end, then the line end that closes the text, then the empty line
    // that closes the entry: this makes two empty lines here, where a typed line without a line
    // end has one.
    EXPECT_EQ(dir.read("bvj2.txt"), crlfLines({"Date: 12/20/2026 07:45:12", "I quit 1 Day ago.",
                                               "I quit 1 Day ago.", "", ""}));
}

TEST_F(JournalModelTest, BlanksAreRefusedAndLineBreaksAreWritten) {
    for (const char *blank : {"", "   "}) {
        // Cleared in each pass, so that the count of one below is about this blank alone.
        ui.messages.clear();
        EXPECT_FALSE(add(blank));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "There is nothing to add!");
        EXPECT_EQ(ui.messages[0].title, Title{"Larkwell"});
        EXPECT_EQ(model.view(), JournalView::Writing);
        EXPECT_EQ(model.draft(), blank);
        // The check for blanks comes before the file is touched; a refused entry does not even
        // create the journal.
        EXPECT_FALSE(dir.exists("bvj2.txt"));
    }
    EXPECT_TRUE(add("\r\n\r\n"));
    // Line breaks are not blanks to that check. The two typed breaks, the line end closing the
    // text and the closing empty line make the four empty lines.
    EXPECT_EQ(dir.read("bvj2.txt"), crlfLines({"Date: 12/20/2026 07:45:12", "", "", "", ""}));
}

TEST_F(JournalModelTest, AFailedAppendSaysSoAndKeepsTheEntry) {
    dir.write("bvj2.txt", crlfLines({"Date: 1", "old", ""}));
    model.newEntry();
    model.setDraft("typed with care");
    // Blocked only after the text is in the box, as when the trouble starts while the user is
    // writing. The text must survive, since the box holds the only copy.
    dir.blockFile("bvj2.txt");
    EXPECT_FALSE(model.addToJournal());
    EXPECT_EQ(model.draft(), "typed with care");
    EXPECT_EQ(model.view(), JournalView::Writing);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, journalNotSavedText("bvj2.txt"));
    // The line above compares with the same function that the program uses, so this one checks the
    // wording by itself.
    EXPECT_NE(ui.messages[0].text.find("could not be saved"), std::string::npos);
}

TEST_F(JournalModelTest, AnEntryWithALineTooLongToReadBackStaysInTheBox) {
    // Only the second line is over the limit, which shows that each line of the draft is measured.
    // The model turns the refusal into a message and leaves the draft as typed, so that the user
    // can break the line.
    const std::string draft = "fine\r\n" + std::string(TextFile::maxLineLength + 1, 'x');
    model.newEntry();
    model.setDraft(draft);
    EXPECT_FALSE(model.addToJournal());
    EXPECT_EQ(ui.messageTexts(), Strings{lineTooLongText});
    EXPECT_EQ(model.draft(), draft);
    EXPECT_EQ(model.view(), JournalView::Writing);
    EXPECT_FALSE(dir.exists("bvj2.txt"));
}

TEST_F(JournalModelTest, AJournalNotCreatedForAnotherProgramsFolderReadsEmpty) {
    // This setting is what makes a missing journal count as empty. Without it, viewJournal() fails
    // and shows a message, as a test further down expects.
    state.defaultFiles = DefaultFiles::KeepInMemory;
    EXPECT_TRUE(model.viewJournal());
    EXPECT_TRUE(model.dates().empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(dir.exists("bvj2.txt"));
}

TEST_F(JournalModelTest, ViewListsTheDatesAndShowsTheNewestEntry) {
    add("first");
    clock.set(makeDateTime({2026, 12, 21}, {9, 0, 0}));
    add(std::string("second\r\nDate: inside the text\r\nwith comma, Date: 12/22/2026"));
    // Drops the two "updated" messages, so that the later check for no messages is about viewing
    // and picking alone.
    ui.messages.clear();

    EXPECT_TRUE(model.viewJournal());
    EXPECT_EQ(model.view(), JournalView::Reading);
    EXPECT_EQ(model.dates(), (Strings{"12/20/2026 07:45:12", "12/21/2026 09:00:00"}));
    // Positions count from 0 in file order, so the newest of two entries is 1.
    EXPECT_EQ(model.selectedDate(), 1);
    // The newest entry whole: the lines that look like dates are its own text.
    EXPECT_EQ(model.shownEntry(),
              crlfLines({"second", "Date: inside the text", "with comma, Date: 12/22/2026", ""}));
    model.selectDate(0);
    EXPECT_EQ(model.shownEntry(), crlfLines({"first", ""}));
    // -1 stands for no selection and empties the shown text.
    model.selectDate(-1);
    EXPECT_EQ(model.selectedDate(), -1);
    EXPECT_EQ(model.shownEntry(), "");
    EXPECT_TRUE(ui.messages.empty());

    // "New Journal Entry" switches to the other frame.
    model.newEntry();
    EXPECT_EQ(model.view(), JournalView::Writing);
    model.cancelEntry();
    EXPECT_EQ(model.view(), JournalView::Nothing);
}

TEST_F(JournalModelTest, AnEntryPickedAfterAnEditElsewhereIsReadFromTheJournalAsItIsNow) {
    dir.write("bvj2.txt", crlfLines({"Date: 1/1/2026", "one", "Date: 1/2/2026", "two"}));
    EXPECT_TRUE(model.viewJournal());
    // Position 0 meant 1/1/2026 when the list was read and means 1/2/2026 in the file now. Going
    // by the position alone would show the wrong entry under the date the user clicked.
    dir.write("bvj2.txt", crlfLines({"Date: 1/2/2026", "two, edited", "Date: 1/3/2026", "three"}));
    model.selectDate(0);
    // The date picked is gone: the list is the journal's as it is now, nothing selected.
    EXPECT_EQ(model.dates(), (Strings{"1/2/2026", "1/3/2026"}));
    EXPECT_EQ(model.selectedDate(), -1);
    // The list was renewed by the failed pick, so the same position now fits the file and its text
    // can be read.
    model.selectDate(0);
    EXPECT_EQ(model.shownEntry(), crlfLines({"two, edited"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(JournalModelTest, DeleteEmptiesTheFileAndViewThenShowsAnEmptyList) {
    add("first");
    ui.messages.clear();
    // One prepared answer for one question; the second deletion below is then answered Yes.
    ui.answers = {Answer::No};
    model.viewJournal();
    model.deleteJournal();
    // Asking to delete closes the reading frame, even when the answer is No and the journal stays.
    EXPECT_EQ(model.view(), JournalView::Nothing);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Are you sure you want to delete the journal for Ann Fitzgerald-Maxim?");
    EXPECT_EQ(ui.messages[0].kind, (MessageKind{Buttons::YesNo, Icon::None, true}));
    EXPECT_EQ(ui.messages[0].title, Title{"Deleting Journal!"});
    EXPECT_NE(dir.read("bvj2.txt"), "");

    model.deleteJournal(); // answered Yes
    EXPECT_EQ(dir.read("bvj2.txt"), "");
    EXPECT_EQ(ui.messages.back().text,
              "The contents of Ann Fitzgerald-Maxim's Journal has been erased.");
    EXPECT_EQ(ui.messages.back().title, Title{});

    ui.messages.clear();
    // Deleting leaves an empty file in place and does not remove it. This is why viewing succeeds
    // with an empty list and no message about a missing journal.
    EXPECT_TRUE(model.viewJournal());
    EXPECT_TRUE(model.dates().empty());
    EXPECT_EQ(model.selectedDate(), -1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(JournalModelTest, JournalsThatCannotBeReadOrEmptiedAreReported) {
    // Removed while the window is open.
    EXPECT_FALSE(model.viewJournal());
    // The reading frame opens although the journal could not be read; the return value and the
    // message carry the failure.
    EXPECT_EQ(model.view(), JournalView::Reading);
    EXPECT_EQ(ui.messageTexts(),
              Strings{"There was a problem trying to open the diary using WordPad or Write. "
                      "Please make sure this program exists on your computer and that the "
                      "journal, " +
                      dir.path().string() + "/bvj2.txt also exists."});
    EXPECT_EQ(ui.messages[0].title, Title{});

    ui.messages.clear();
    dir.blockFile("bvj2.txt");
    model.deleteJournal();
    // The question still comes first. After the failure the second message says that the journal
    // was not erased, and the message of success must not appear.
    EXPECT_EQ(ui.messageTexts(), (Strings{deleteJournalQuestionText("Ann Fitzgerald-Maxim"),
                                          journalNotErasedText("bvj2.txt")}));
}

TEST_F(JournalModelTest, EditEntriesHandsTheFileToTheDesktopOrSaysWhatToDo) {
    ui.answers = {Answer::No};
    model.editEntries();
    // With No as the answer, nothing may reach the desktop.
    EXPECT_TRUE(ui.openedFiles.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, editEntriesQuestionText);
    EXPECT_EQ(ui.messages[0].kind, (MessageKind{Buttons::YesNo, Icon::None, true}));
    EXPECT_EQ(ui.messages[0].title, Title{"Modifying Journal Entries"});

    model.editEntries();
    EXPECT_EQ(ui.openedFiles, Strings{"bvj2.txt"});
    EXPECT_TRUE(ui.startedPrograms.empty()); // never a program called "write"

    ui.openFileWorks = false;
    ui.messages.clear();
    model.editEntries();
    ASSERT_EQ(ui.messages.size(), 2u);
    // The question is message 0 again, so the explanation is message 1. It gives the full path,
    // because the user now has to find the file without the program's help.
    EXPECT_EQ(ui.messages[1].text,
              "There was an error while trying to find the programs WordPad or Write.\r\rTo "
              "modify the Journal, use a word processor to edit the file " +
                  dir.path().string() + "/bvj2.txt");
    EXPECT_EQ(ui.messages[1].kind, MessageKind{});
}

TEST(JournalLinkTest, CreatesTheFileOrRefusesARowWithoutAName) {
    TempWorkDir dir;
    ScriptedUiServices ui;
    AppState state;
    state.table[0] = person("Ann", "12/19/2026", "07:45:12", "20", "2.15");
    state.table[1] = person("", "12/19/2026", "07:45:12", "20", "2.15");
    state.table[1].name = "";

    // The link repairs a missing selection before it does anything else, so both the row number
    // and the selected person change along with it.
    state.selectedRow = -1; // nothing selected: row 0 becomes the selected row
    EXPECT_EQ(openJournalLink(state, ui), JournalLink::Open);
    EXPECT_EQ(state.selectedRow, 0);
    EXPECT_EQ(state.selectedPerson.name, "Ann");
    EXPECT_EQ(dir.read("bvj0.txt"), "");
    dir.write("bvj0.txt", "kept");
    // Opening the link a second time must not empty a journal that already has text.
    EXPECT_EQ(openJournalLink(state, ui), JournalLink::Open);
    EXPECT_EQ(dir.read("bvj0.txt"), "kept");
    EXPECT_TRUE(ui.messages.empty());

    selectRow(state, 1);
    EXPECT_EQ(openJournalLink(state, ui), JournalLink::NoName);
    EXPECT_EQ(ui.messageTexts(), Strings{"Please select a person above for the journal entry."});
    EXPECT_EQ(ui.messages[0].kind, MessageKind{});
    EXPECT_EQ(ui.messages[0].title, Title{});
    // The name is checked before the file is created, so a row without one leaves nothing behind.
    EXPECT_FALSE(dir.exists("bvj1.txt"));

    // A journal that is there but cannot be read opens all the same: View Journal says why.
    state.table[2].name = "Bo";
    selectRow(state, 2);
    dir.blockFile("bvj2.txt");
    EXPECT_EQ(openJournalLink(state, ui), JournalLink::Open);
    // The one message is still the one about the row without a name; opening the blocked journal
    // added none.
    EXPECT_EQ(ui.messages.size(), 1u);

    // One that cannot be created is named, where the user can look for the trouble.
    state.table[3].name = "Cy";
    selectRow(state, 3);
    {
        // The fault covers just this call and ends with the block, before the folder is examined.
        FileFaults fault(FileOperation::Open, 1, EACCES);
        EXPECT_EQ(openJournalLink(state, ui), JournalLink::Failed);
    }
    EXPECT_EQ(ui.messageTexts().back(),
              "The journal could not be created. Check that the file " + dir.path().string() +
                  "/bvj3.txt can be written in the data folder, then try again.");
    EXPECT_FALSE(dir.exists("bvj3.txt"));

    // While the folder is another program's the link creates nothing and opens all the same.
    state.defaultFiles = DefaultFiles::KeepInMemory;
    state.table[4].name = "Di";
    selectRow(state, 4);
    // The result is Open as for a created file, so the caller cannot tell the two apart from it;
    // only the folder shows the difference.
    EXPECT_EQ(openJournalLink(state, ui), JournalLink::Open);
    EXPECT_FALSE(dir.exists("bvj4.txt"));
}

} // namespace
} // namespace larkwell
