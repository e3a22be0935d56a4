// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/entry/EntryModel.h"

#include "FileFaults.h"
#include "People.h"
#include "TempWorkDir.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::person;
using testing::TempWorkDir;

// The window opens on 06/15/2024 at 14:37:52.
const DateTime openedAt = makeDateTime({2024, 6, 15}, {14, 37, 52});

// The model takes no folder for its files: accept() writes to the working directory, which
// TempWorkDir sets to a folder of its own. A test fills state.table, loads a model from it, edits
// the model and passes the state to accept(), which brings it up to date.
class EntryModelTest : public ::testing::Test {
  protected:
    // Reads state.table at the time of the call, so a test must fill the table first. Later edits
    // go to the returned model and leave the table alone until accept().
    EntryModel loaded(int mainRow = 0) {
        EntryModel model;
        model.load(state.table, mainRow, clock);
        return model;
    }

    TempWorkDir dir;
    // A fixed clock gives the defaults for empty dates and times known values.
    FixedClock clock{openedAt};
    AppState state;
};

TEST_F(EntryModelTest, LoadFillsFreeRowsWithDefaultsAndKeepsStoredParts) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    // A free row with a stored quit date keeps its hour; its minutes and seconds are now's.
    state.table[1] = person("", "05/05/2021", "11:22:33", "9", "9.99");
    // Nothing stored: today's date and the time the window opened.
    state.table[2] = person("", "", "", "", "");
    // A blank name is not free for the cigarettes and cost, but takes now's minutes.
    state.table[3] = person(" ", "", "08:05:06", "7", "1.00");
    // A blank quit date is kept as it stands but does not keep the stored hour.
    state.table[4] = person("Bo", "  ", "10:20:30", "30", "4.00");
    state.table[5] = person("Cy", "03/04/2022", "8:30:00", "12", "2.00");
    state.table[6].currencySymbol = "\xA3";

    const EntryModel model = loaded();
    const EntryRows &rows = model.rows();
    struct Expected {
        int row;
        const char *date, *time, *cigarettes, *cost;
    };
    // Row 1 shows the mix: the stored 11:22:33 keeps its hour and takes 37:52 from the clock,
    // giving 11:37:52, while cigarettes and cost go back to 20 and 2.15. Row 4 is the reverse,
    // with the hour from the clock and its own 20:30. Row 9 was never set and is all defaults.
    const Expected expected[] = {
        {0, "01/02/2020", "09:30:00", "15", "3.50"}, {1, "05/05/2021", "11:37:52", "20", "2.15"},
        {2, "06/15/2024", "14:37:52", "20", "2.15"}, {3, "06/15/2024", "14:37:52", "7", "1.00"},
        {4, "  ", "14:20:30", "30", "4.00"},         {5, "03/04/2022", "8:30:00", "12", "2.00"},
        {9, "06/15/2024", "14:37:52", "20", "2.15"},
    };
    for (const Expected &e : expected) {
        const auto i = static_cast<std::size_t>(e.row);
        SCOPED_TRACE("row " + std::to_string(e.row));
        EXPECT_EQ(rows.dates[i], e.date);
        EXPECT_EQ(rows.times[i], e.time);
        EXPECT_EQ(rows.cigarettes[i], e.cigarettes);
        EXPECT_EQ(rows.costs[i], e.cost);
        // Names are copied as they stand, the single blank of row 3 included.
        EXPECT_EQ(rows.names[i], state.table[e.row].name);
    }
    // A stored currency survives even in a free row; one that is empty becomes "$". The pound sign
    // is a single byte, not UTF-8.
    EXPECT_EQ(rows.currencies[6], "\xA3");
    EXPECT_EQ(rows.currencies[7], "$");
    // The flag must be down once load() returns.
    EXPECT_FALSE(model.loadingEntryWindow());
}

TEST_F(EntryModelTest, LoadSelectsTheMainWindowsRowAndSelectingCopiesTheRowIntoTheFields) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    state.table[2] = person("Cy", "03/04/2022", "8:30:00", "12", "2.00");
    state.table[2].currencySymbol = "DM";

    // The row is passed in by the caller; state.selectedRow is not what decides here.
    EntryModel model = loaded(2);
    EXPECT_EQ(model.selectedRow(), 2);
    const EntryFields &f = model.fields();
    EXPECT_EQ(f.name, "Cy");
    EXPECT_EQ(f.date, "03/04/2022");
    // A one-digit hour is read between the colons, not cut into "8:" and "0:".
    EXPECT_EQ(f.hour, "8");
    EXPECT_EQ(f.minute, "30");
    EXPECT_EQ(f.second, "00");
    EXPECT_EQ(f.cigarettes, "12");
    EXPECT_EQ(f.cost, "2.00");
    EXPECT_EQ(f.currency, "DM");

    model.selectRow(0);
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.fields().hour, "09");
    EXPECT_EQ(model.fields().minute, "30");
    EXPECT_EQ(model.fields().currency, "$");

    // Rows outside the table are ignored; selecting never changes the rows.
    const EntryRows before = model.rows();
    // The rows run from 0 to 9, so 10 is the first beyond the end and -1 the first before the
    // start. Both leave the selection where it was.
    model.selectRow(10);
    model.selectRow(-1);
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.rows().times, before.times);
}

TEST_F(EntryModelTest, HourMinuteAndSecondRebuildTheirPartOfTheTime) {
    struct Case {
        const char *before;
        EntryField field;
        const char *text;
        const char *after;
    };
    // The parts are found by their colons, not by position: in "8:30:00" the minute 45 gives
    // "8:45:00" although the first colon stands one place earlier. The text goes in without
    // padding, and an empty text leaves its colon behind, so the other parts can still be found.
    const Case cases[] = {
        {"09:30:00", EntryField::Hour, "8", "8:30:00"},
        {"09:30:00", EntryField::Hour, "08", "08:30:00"},
        {"09:30:00", EntryField::Hour, "", ":30:00"},
        {"09:30:00", EntryField::Minute, "5", "09:5:00"},
        {"09:30:00", EntryField::Minute, "45", "09:45:00"},
        {"09:30:00", EntryField::Second, "7", "09:30:7"},
        {"09:30:00", EntryField::Second, "", "09:30:"},
        {"8:30:00", EntryField::Minute, "45", "8:45:00"},
        {"8:30:00", EntryField::Hour, "20", "20:30:00"},
        {"7:5:", EntryField::Second, "9", "7:5:9"},
        {"7:5:", EntryField::Hour, "07", "07:5:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " <- " + c.text);
        state.table[0] = person("Ann", "01/02/2020", c.before, "15", "3.50");
        EntryModel model = loaded();
        model.typeInto(c.field, c.text);
        EXPECT_EQ(model.rows().times[0], c.after);
        // The field keeps the typed text too, so field and row agree after an edit.
        EXPECT_EQ(model.fields()[c.field], c.text);
        // Picking the same text from the drop-down list writes the same.
        EntryModel picked = loaded();
        // This model was loaded from state.table, which typeInto() did not touch, so both ways
        // start from the same time.
        picked.pick(c.field, c.text);
        EXPECT_EQ(picked.rows().times[0], c.after);
    }
}

TEST_F(EntryModelTest, OtherFieldsReplaceTheirEntryOfTheSelectedRowOnly) {
    EntryModel model = loaded(4);
    // A copy, not a reference: the rows change with each edit below.
    const EntryRows before = model.rows();
    model.typeInto(EntryField::Name, "Dee");
    model.typeInto(EntryField::Date, "12/31/1999");
    model.pick(EntryField::Cigarettes, "40");
    model.typeInto(EntryField::Cost, "6.1");
    model.pick(EntryField::Currency, "SFr");

    // Whole columns are compared, so an edit that reached another row would fail, and so would one
    // that changed the times.
    EntryRows expected = before;
    expected.names[4] = "Dee";
    expected.dates[4] = "12/31/1999";
    expected.cigarettes[4] = "40";
    expected.costs[4] = "6.1";
    expected.currencies[4] = "SFr";
    EXPECT_EQ(model.rows().names, expected.names);
    EXPECT_EQ(model.rows().dates, expected.dates);
    EXPECT_EQ(model.rows().cigarettes, expected.cigarettes);
    EXPECT_EQ(model.rows().costs, expected.costs);
    EXPECT_EQ(model.rows().currencies, expected.currencies);
    EXPECT_EQ(model.rows().times, expected.times);
}

TEST(EntryDropDowns, HoldTheEntriesInOrder) {
    const EntryDropDowns lists = prepareDropDowns(makeDateTime({2024, 6, 15}));

    // 365 days on either side of the day itself: 365 + 1 + 365 = 731.
    ASSERT_EQ(lists.dates.size(), 731u);
    EXPECT_EQ(lists.dates.front(), "06/16/2023"); // 365 days back across 02/29/2024
    EXPECT_EQ(lists.dates[365], "06/15/2024");
    // No 29 February lies in this half, so 365 days ahead is the same day of the next year.
    EXPECT_EQ(lists.dates.back(), "06/15/2025");
    EXPECT_TRUE(std::is_sorted(
        lists.dates.begin(), lists.dates.end(), [](const std::string &a, const std::string &b) {
            // The dates read month, day, year. Putting the year first, as in "202406/15/", lets a
            // plain text comparison follow the calendar.
            return a.substr(6) + a.substr(0, 5) < b.substr(6) + b.substr(0, 5);
        }));
    // is_sorted accepts equal neighbours, so the set checks separately that no day appears twice.
    EXPECT_EQ(std::set<std::string>(lists.dates.begin(), lists.dates.end()).size(), 731u);

    ASSERT_EQ(lists.hours.size(), 24u);
    EXPECT_EQ(lists.hours.front(), "00");
    EXPECT_EQ(lists.hours[9], "09");
    EXPECT_EQ(lists.hours.back(), "23");
    ASSERT_EQ(lists.minutes.size(), 60u);
    EXPECT_EQ(lists.minutes.back(), "59");
    EXPECT_EQ(lists.seconds, lists.minutes);

    ASSERT_EQ(lists.cigarettes.size(), 100u);
    EXPECT_EQ(lists.cigarettes.front(), "1");
    EXPECT_EQ(lists.cigarettes[8], "9");
    EXPECT_EQ(lists.cigarettes.back(), "100");

    // Summing 0.01 in doubles must neither lose the last step nor repeat a value.
    ASSERT_EQ(lists.costs.size(), 500u);
    // The expected text is built from whole cents, free of rounding. Entry 214 is 215 cents, which
    // gives "2", "1" and "5", so "2.15".
    for (std::size_t i = 0; i < lists.costs.size(); ++i) {
        const std::size_t cents = i + 1;
        const std::string expected = std::to_string(cents / 100) + "." +
                                     std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
        ASSERT_EQ(lists.costs[i], expected) << "entry " << i;
    }

    const std::vector<std::string> currencies = {
        "$",  "\xA3", "\xA5", "A$",  "BF",  "Bt",  "C$",  "Cr$",    "Dkr", "DM",
        "Dr", "ECU",  "Esc.", "F",   "F",   "Ft",  "HK$", "IR\xA3", "L.",  "Lei",
        "LF", "mk",   "N$",   "Nkr", "NT$", "NZ$", "Pts", "R",      "Rm",  "Rp",
        "Rs", "S",    "S$",   "SFr", "Skr", "W",   "Zl"};
    // The order counts, and "F" stands in the list twice, so an entry is known by its position and
    // not by its text.
    EXPECT_EQ(lists.currencies, currencies);
    EXPECT_EQ(lists.currencies.size(), 37u);
}

TEST(EntryDropDowns, LeaveOutDaysBeyondTheCalendar) {
    const EntryDropDowns lists = prepareDropDowns(makeDateTime({9999, 12, 1}));
    // The 365 days before are all there. From 1 December on, only the 31 days to the end of the
    // year 9999 fit.
    EXPECT_EQ(lists.dates.size(), 365u + 31u);
    EXPECT_EQ(lists.dates.back(), "12/31/9999");
}

TEST(EntryNames, OnlyTextsAfterASingleBlankCountAsNames) {
    // The rule is no trimming: one blank or one tab alone is no name, but two blanks are. Whatever
    // follows a first blank makes it a name.
    EXPECT_FALSE(countsAsName(""));
    EXPECT_FALSE(countsAsName(" "));
    EXPECT_FALSE(countsAsName("\t"));
    EXPECT_TRUE(countsAsName("  "));
    EXPECT_TRUE(countsAsName(" A"));
    EXPECT_TRUE(countsAsName("Ann"));
    // The first byte lies above 127 and is negative where char is signed. It must still count as a
    // letter and not fall below the blank.
    EXPECT_TRUE(countsAsName("\xC9mile"));
}

TEST_F(EntryModelTest, ASingleBlankAsTheOnlyNameIsNoNameAndAcceptWritesNothing) {
    state.table[3] = person(" ", "01/02/2020", "09:30:00", "15", "3.50");
    EntryModel model = loaded(3);
    EXPECT_FALSE(model.hasName());
    // Having no name is an ordinary answer, false, and not an exception. Nothing is written, not
    // even the currency file.
    EXPECT_FALSE(model.accept(state));
    EXPECT_TRUE(dir.entries().empty());

    model.typeInto(EntryField::Name, "Ann");
    EXPECT_TRUE(model.hasName());
}

TEST_F(EntryModelTest, AcceptWritesBothFilesExactlyAndReloads) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    state.table[0].currencySymbol = "\xA3";
    state.table[1] = person("Bo", "02/03/2021", "22:00:01", "40", "5.00");
    state.table[1].smokingStartDateTime = "01/01/1990"; // not the entry window's to write
    EntryModel model = loaded(1);

    // The three edits add up in row 1: 22:00:01 becomes 7:00:01, then 7:5:01, then "7:5:".
    model.typeInto(EntryField::Hour, "7");
    model.typeInto(EntryField::Minute, "5");
    model.typeInto(EntryField::Second, "");
    // Changing the row needs no confirmation. The edits of row 1 are already in the rows and are
    // written with those of row 2.
    model.selectRow(2);
    model.typeInto(EntryField::Name, "Cy Long Name With Many Words");
    model.pick(EntryField::Currency, " "); // a blank currency is saved as "$"
    model.pick(EntryField::Cost, "0.99");

    ASSERT_TRUE(model.accept(state));

    std::string people;
    // In the file a person is five lines in this order, with the name last.
    const std::string rows[][5] = {
        {"01/02/2020", "09:30:00", "15", "3.50", "Ann"},
        {"02/03/2021", "7:5:", "40", "5.00", "Bo"},
        {"06/15/2024", "14:37:52", "20", "0.99", "Cy Long Name With Many Words"},
    };
    for (const auto &row : rows)
        for (const std::string &line : row)
            people += line + "\r\n";
    // Rows without a name are written too, with the defaults given at loading, so the file always
    // holds a full table and a row's position tells whose lines they are.
    for (int r = 3; r < personCount; ++r)
        people += crlfLines({"06/15/2024", "14:37:52", "20", "2.15", ""});
    EXPECT_EQ(dir.read("brenvale.dat"), people);
    // One currency for each of the ten rows. The blank one of row 2 is saved as "$", and the
    // model's own row is corrected along with it.
    EXPECT_EQ(dir.read("bv$.dat"),
              crlfLines({"\xA3", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));
    EXPECT_EQ(model.rows().currencies[2], "$");

    // The table is reloaded from the files, the selection is the row selected here and the
    // selected person takes the fields, its time read as numbers.
    EXPECT_EQ(state.table[2].name, "Cy Long Name With Many Words");
    EXPECT_EQ(state.table[1].quitTime, "7:5:");
    EXPECT_EQ(state.selectedRow, 2);
    // The selected person's name is cut to 20 characters, while the table and the file keep the
    // full text.
    EXPECT_EQ(state.selectedPerson.name, "Cy Long Name With Ma");
    EXPECT_EQ(state.selectedPerson.quitDate, "06/15/2024");
    EXPECT_EQ(state.selectedPerson.quitTime, "14:37:52");
    EXPECT_EQ(state.selectedPerson.costPerPack, "0.99");
}

TEST_F(EntryModelTest, AcceptGivesTheSelectedPersonATimeReadFromTheFields) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    EntryModel model = loaded();
    model.typeInto(EntryField::Hour, "7");
    model.typeInto(EntryField::Minute, "5");
    model.typeInto(EntryField::Second, "");
    ASSERT_TRUE(model.accept(state));
    // The empty second reads as 0 and single digits are padded, so "7", "5" and "" give 07:05:00.
    EXPECT_EQ(state.selectedPerson.quitTime, "07:05:00");
    EXPECT_EQ(state.table[0].quitTime, "7:5:"); // the file keeps the time column's text

    struct Case {
        const char *hour, *minute, *second, *time;
    };
    // Each part is read as a leading number: " 8x" gives 8 and "1e2" gives 100. Whole numbers from
    // 0 up are padded to two digits, while -1 and 2.5 stay as they are. "1e999" is too large for a
    // double and keeps its text, without harm to the other two parts.
    const Case cases[] = {
        {"12", "30", "45", "12:30:45"},     {" 8x", "0", "00", "08:00:00"},
        {"", "", "", "00:00:00"},           {"-1", "2.5", "1e2", "-1:2.5:100"},
        {"1e999", "5", "5", "1e999:05:05"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(acceptedTimeText(c.hour, c.minute, c.second), c.time);
}

TEST_F(EntryModelTest, DeletePersonAboveThenAcceptWritesAnEmptyNameLine) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    state.table[1] = person("Bo", "02/03/2021", "22:00:01", "40", "5.00");
    EntryModel model = loaded(1);
    // Clears the name of the selected row and nothing else; the date, time and amounts stay in the
    // row.
    model.deletePersonAbove();
    EXPECT_EQ(model.rows().names[1], "");
    EXPECT_EQ(model.fields().name, "Bo"); // the field keeps its text
    EXPECT_EQ(model.rows().dates[1], "02/03/2021");

    // Accept writes the rows and not the fields, so the name still standing in the field does not
    // come back.
    ASSERT_TRUE(model.accept(state));
    const std::string people = dir.read("brenvale.dat");
    // The search starts at the end of Ann's lines and runs through Bo's. The two line ends after
    // 5.00 are the empty name, which must still take up its line or the rows below would move up
    // by one.
    EXPECT_NE(people.find("\r\n3.50\r\nAnn\r\n02/03/2021\r\n22:00:01\r\n40\r\n5.00\r\n\r\n"),
              std::string::npos);
    EXPECT_TRUE(state.table[1].isFree());
}

TEST_F(EntryModelTest, AFailedWriteLeavesBothFilesAndTheTableAsTheyWere) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    const std::string oldPeople = "old people\nwithout CR LF"; // restored byte for byte
    dir.write("brenvale.dat", oldPeople);
    // A folder now stands under the currency file's name, so that file cannot be put in place. The
    // people file, which comes first, has to be undone.
    dir.blockFile("bv$.dat");
    // An unusual mode, to show that undoing brings back the permissions as well as the bytes.
    std::filesystem::permissions(dir.path() / "brenvale.dat", std::filesystem::perms(0640));
    state.selectedPerson.name = "before";
    state.selectedRow = 0;

    EntryModel model = loaded();
    model.typeInto(EntryField::Name, "Changed");
    EXPECT_THROW(model.accept(state), CalcError);

    EXPECT_EQ(dir.read("brenvale.dat"), oldPeople);
    EXPECT_EQ(std::filesystem::status(dir.path() / "brenvale.dat").permissions(),
              std::filesystem::perms(0640));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "bv$.dat"));
    // No staged file, backup or transaction mark may stay behind after the undo.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));
    EXPECT_EQ(state.table[0].name, "Ann");
    EXPECT_EQ(state.selectedPerson.name, "before");
    EXPECT_EQ(model.rows().names[0], "Changed"); // the edits stay for another try
}

TEST_F(EntryModelTest, AFailedWriteWithoutAPeopleFileLeavesNone) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    dir.blockFile("bv$.dat");
    EntryModel model = loaded();
    EXPECT_THROW(model.accept(state), CalcError);
    // There was no people file to bring back, so undoing means removing the new one rather than
    // leaving it next to an unsaved currency file.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"bv$.dat"}));
}

TEST_F(EntryModelTest, ABlockedPeopleFileFailsBeforeTheCurrencyFileIsWritten) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    const std::string oldCurrency = crlfLines({"DM", "$", "$", "$", "$", "$", "$", "$", "$", "$"});
    dir.write("bv$.dat", oldCurrency);
    dir.blockFile("brenvale.dat");
    EntryModel model = loaded();
    EXPECT_THROW(model.accept(state), CalcError);
    // The people file comes first in the pair, so when it cannot be replaced the currency file
    // keeps its old bytes.
    EXPECT_EQ(dir.read("bv$.dat"), oldCurrency);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));
}

// Whatever goes wrong, the message tells what the two files hold afterwards.
TEST_F(EntryModelTest, AFailedAcceptSaysWhatTheFilesHold) {
    state.table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
    const std::string oldPeople = crlfLines({"01/02/2020", "09:30:00", "15", "3.50", "Ann"});
    const std::string oldCurrency = crlfLines({"DM", "$", "$", "$", "$", "$", "$", "$", "$", "$"});
    dir.write("brenvale.dat", oldPeople);
    dir.write("bv$.dat", oldCurrency);
    EntryModel model = loaded();
    model.typeInto(EntryField::Name, "Changed");
    // Turns an attempt into the text a user would see. The same model is used for every attempt,
    // as its edits outlive a failure. "accepted" matches none of the expected texts, so an
    // unexpected success fails the comparison.
    const auto failureText = [&] {
        try {
            model.accept(state);
        } catch (const std::exception &error) {
            return acceptFailureText(error);
        }
        return std::string("accepted");
    };

    {
        // The currency file and the restore of the people file both fail on a full disk.
        // The renames: the commit's mark, the people file, the currency file, the people back.
        testing::FailingRenames renames({3, 4});
        EXPECT_EQ(failureText(), "The quit data could not be saved whole: Cannot write bv$.dat: "
                                 "No space left on device. Larkwell completes or undoes the "
                                 "change when it next starts. Check that " +
                                     dir.path().string() + "/ can be written.");
    }
    // The two files no longer belong together: the people are new, the currency is old. This is
    // the state that the recovery below has to resolve.
    EXPECT_NE(dir.read("brenvale.dat").find("Changed"), std::string::npos);
    EXPECT_EQ(dir.read("bv$.dat"), oldCurrency);
    // The next start completes the pair, whose currency file is still staged.
    EXPECT_EQ(completeInterruptedTransaction(), TransactionRecovery::Completed);
    EXPECT_NE(dir.read("brenvale.dat").find("Changed"), std::string::npos);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));

    // Both files are put back by hand, so the next attempt starts from the old pair and not from
    // the completed one.
    dir.write("brenvale.dat", oldPeople);
    dir.write("bv$.dat", oldCurrency);
    {
        // The third rename fails as before but the fourth works, so the undo succeeds and the
        // plain message is enough.
        testing::FailingRenames renames({3}); // the people file is put back
        EXPECT_EQ(failureText(), saveFailedText);
    }
    EXPECT_EQ(dir.read("brenvale.dat"), oldPeople);

    std::filesystem::remove(dir.path() / "brenvale.dat");
    // A pipe exists under the name but is no regular file. Accept must refuse it with a message
    // instead of waiting for a writer. The bare name works because the test folder is the working
    // directory.
    ASSERT_EQ(::mkfifo("brenvale.dat", 0644), 0);
    EXPECT_EQ(failureText(), "The quit data could not be saved, because " + dir.path().string() +
                                 "/brenvale.dat cannot be read. Check that file and try again.");
    // The unreadable people file stops the attempt before anything is written, so the currency
    // file is unchanged.
    EXPECT_EQ(dir.read("bv$.dat"), oldCurrency);
    EXPECT_EQ(state.table[0].name, "Ann"); // the table is never changed by a failed Accept
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));
}

TEST(EntryTexts, HelpHasItsSevenParagraphs) {
    const std::string help = entryHelpText();
    // A search backwards from position 0 can match only at the very start, so this tests the
    // beginning of the text.
    EXPECT_EQ(help.rfind("Entering information is as easy as 1-2-3!\r\r1. Simply select a row.", 0),
              0u);
    // Paragraphs are set apart by two CRs, and seven paragraphs have six gaps: 12 in all. They are
    // bare CRs, so no LF may appear.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\r'), 12);
    EXPECT_EQ(help.find('\n'), std::string::npos);
    const std::string last =
        "\r\rIf you leave out the name, the information will not be saved or displayed!";
    // Compares the end of the text, with its paragraph break, so nothing may follow this sentence.
    EXPECT_EQ(help.substr(help.size() - last.size()), last);
    EXPECT_NE(help.find("the program will count time the time until you do quit"),
              std::string::npos);
}

} // namespace
} // namespace larkwell

namespace larkwell {
namespace {

// The people files replaced while the window is open (the sync brought another computer's
// version): Accept keeps what only they changed, and where both changed one person, the files
// keep theirs and the window's goes into a conflict copy.
TEST_F(EntryModelTest, AcceptTakesInWhatChangedOutsideMeanwhile) {
    using testing::peopleFileText;
    struct Case {
        const char *what;
        const char *theirsRow0; // the other side's name in row 0
        const char *fileRow0;   // what the file holds after Accept
        bool kept;              // a conflict copy
    };
    // The window turns "Ann" into "Anna" in each case. If the file still says "Ann", the window's
    // change goes in. If it says "Anna" already, there is nothing to settle. "Ann T." differs from
    // both the loaded name and the window's, so the file wins and a copy is kept.
    const Case cases[] = {
        {"the other side changed another person", "Ann", "Anna", false},
        {"both made the same change", "Anna", "Anna", false},
        {"both changed the same person", "Ann T.", "Ann T.", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, which becomes the working directory in place of the
        // fixture's, so no conflict copy of one case is seen by the next.
        const TempWorkDir folder;
        folder.write("brenvale.dat",
                     peopleFileText({{"01/02/2020", "09:30:00", "15", "3.50", "Ann"},
                                     {"02/03/2021", "22:00:01", "40", "5.00", "Bea"}}));
        // What is loaded here is the common starting point that both sides' changes are measured
        // against. It must happen before the file is replaced.
        loadPersonTable(state.table);
        EntryModel model = loaded(0);
        folder.write("brenvale.dat.incoming",
                     peopleFileText({{"01/02/2020", "09:30:00", "15", "3.50", c.theirsRow0},
                                     {"02/03/2021", "22:00:01", "40", "5.00", "Bob"}}));
        // The new version appears under the name in one step, as a different file and not as a
        // rewrite of the one that was loaded.
        std::filesystem::rename(folder.path() / "brenvale.dat.incoming",
                                folder.path() / "brenvale.dat");
        model.typeInto(EntryField::Name, "Anna");
        ASSERT_TRUE(model.accept(state));

        // Read afresh from the file, so the check does not rest on what accept() put into the
        // state.
        const PersonTable disk = peopleOnDisk();
        EXPECT_EQ(disk[0].name, c.fileRow0);
        EXPECT_EQ(disk[1].name, "Bob"); // only the other side changed it
        EXPECT_EQ(state.table[1].name, "Bob");
        EXPECT_EQ(model.keptConflict().has_value(), c.kept);
        if (c.kept) {
            // Row 1 is not listed although the file changed it: the window left it alone, so there
            // was nothing to choose between.
            EXPECT_EQ(model.keptConflict()->rows, std::vector<int>{0});
            const std::string copy = model.keptConflict()->copyName;
            EXPECT_TRUE(copy.starts_with("brenvale.sync-conflict-") && copy.ends_with(".dat"))
                << copy;
            const std::string kept = folder.read(copy);
            // The copy holds the window's version, the one that did not go into the people file,
            // so the user's typing is not lost.
            EXPECT_NE(kept.find("Anna\r\n"), std::string::npos) << kept;
            // After a conflict the selected person follows the file and not the text typed in the
            // window.
            EXPECT_EQ(state.selectedPerson.name, "Ann T.");
        }
    }
}

} // namespace
} // namespace larkwell
