// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/PersonFiles.h"
#include "core/data/FolderTransaction.h"

#include "FileFaults.h"
#include "TempWorkDir.h"
#include "Unprivileged.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::FailingRenames;
using testing::TempWorkDir;

// The expected bytes of a side file in which each row has the same text: personCount copies of the
// line, each closed by CR LF, the last one too. tenTimes("$") thus gives ten times "$\r\n" while
// personCount is ten, the count the fixed row indexes and nine-line samples in these tests rely
// on.
std::string tenTimes(const std::string &line) {
    std::string text;
    for (int i = 0; i < personCount; ++i)
        text += line + "\r\n";
    return text;
}

// A complete people file: row r is named "Person r" and quit on 01/0r/2000.
std::string peopleFile(const std::string &lineEnd = "\r\n") {
    std::string text;
    for (int r = 0; r < personCount; ++r) {
        const std::string n = std::to_string(r);
        // The order of the five lines is the file format: quit date, quit time, cigarettes per
        // day, cost per pack, name. For r = 3 they are "01/03/2000", "03:30:00", "23", "3.50" and
        // "Person 3". Each item has to be a std::string, as the braced list takes its element type
        // from them and a bare literal among them would not compile. The single digit n keeps the
        // dates and times at full width only for rows 0 to 9.
        for (const std::string &line :
             {"01/0" + n + "/2000", "0" + n + ":30:00", "2" + n, n + ".50", "Person " + n})
            text += line + lineEnd;
    }
    return text;
}

// Uses EXPECT and not ASSERT, so one run names each row that is not free. Free does not mean
// blank: a row with a quit date but no name counts as free as well.
void expectAllFree(const PersonTable &table) {
    for (int r = 0; r < personCount; ++r)
        EXPECT_TRUE(table[r].isFree()) << "row " << r;
}

TEST(LoadPersonTable, FirstStartInAnEmptyDirectoryWritesTheThreeSideFiles) {
    TempWorkDir dir;
    PersonTable table;
    loadPersonTable(table);

    EXPECT_EQ(dir.read("bv$.dat"), tenTimes("$"));
    EXPECT_EQ(dir.read("bvstart.dat"), tenTimes("03/17/1991 00:00:01"));
    EXPECT_EQ(dir.read("bvls.dat"), tenTimes(" 10 "));
    // The exact listing also shows that no people file is made up when none exists, and that no
    // temporary file is left over.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"bv$.dat", "bvls.dat", "bvstart.dat"}));
    expectAllFree(table);
    for (const PersonRow &row : table.rows) {
        EXPECT_EQ(row.currencySymbol, "$");
        EXPECT_EQ(row.smokingStartDateTime, "03/17/1991 00:00:01");
        // The default differs between disk and memory: the file line is " 10 " with blanks, the
        // row holds "10" without. A value read from a complete file keeps its blanks, so a second
        // start would show " 10 " here.
        EXPECT_EQ(row.minutesPerCigarette, "10");
        EXPECT_EQ(row.quitDate, "");
    }
}

TEST(LoadPersonTable, ReadsCompleteFilesAsTheyStand) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFile());
    // One file mixes the awkward symbols: single bytes above 0x7F, which are not valid UTF-8 on
    // their own, an empty line, a lone blank and a three-letter text. Each has to reach its row
    // byte for byte, and an empty line has to count as a line, or the rows after it would move up
    // by one.
    dir.write("bv$.dat", crlfLines({"$", "\xA3", "\xA5", "", " ", "EUR", "$", "$", "$", "$"}));
    dir.write("bvstart.dat", tenTimes("1/2/1980"));
    dir.write("bvls.dat", tenTimes(" 12 ") + "extra line\r\n"); // lines after ten are ignored
    // Taken before the load, so that the comparisons at the end show complete side files are left
    // exactly as they were, the extra eleventh line of bvls.dat included.
    const std::string sideFiles[] = {dir.read("bv$.dat"), dir.read("bvstart.dat"),
                                     dir.read("bvls.dat")};

    PersonTable table;
    // This column comes from none of the files. Setting it beforehand shows that a load leaves it
    // alone while it fills the file columns around it.
    table[4].timeNotSmokedText = "derived";
    loadPersonTable(table);

    for (int r = 0; r < personCount; ++r) {
        const std::string n = std::to_string(r);
        EXPECT_EQ(table[r].quitDate, "01/0" + n + "/2000");
        EXPECT_EQ(table[r].quitTime, "0" + n + ":30:00");
        EXPECT_EQ(table[r].cigarettesPerDay, "2" + n);
        EXPECT_EQ(table[r].costPerPack, n + ".50");
        EXPECT_EQ(table[r].name, "Person " + n);
        EXPECT_EQ(table[r].smokingStartDateTime, "1/2/1980");
        EXPECT_EQ(table[r].minutesPerCigarette, " 12 ");
    }
    EXPECT_EQ(table[1].currencySymbol, "\xA3");
    EXPECT_EQ(table[3].currencySymbol, ""); // kept as stored; Accept replaces blank symbols
    EXPECT_EQ(table[4].currencySymbol, " ");
    EXPECT_EQ(table[4].timeNotSmokedText, "derived");
    EXPECT_EQ(dir.read("bv$.dat"), sideFiles[0]);
    EXPECT_EQ(dir.read("bvstart.dat"), sideFiles[1]);
    EXPECT_EQ(dir.read("bvls.dat"), sideFiles[2]);
    // The load neither needs nor creates the color file; that one has its own reader and writer.
    EXPECT_FALSE(dir.exists("bvcolor.dat"));
}

TEST(LoadPersonTable, ReadsFilesWithLinuxOrOldMacLineEnds) {
    for (const std::string lineEnd : {"\n", "\r"}) {
        TempWorkDir dir;
        dir.write("brenvale.dat", peopleFile(lineEnd));
        // Ten lines with the same line end as the people file. Only bvls.dat is given here, so the
        // other two side files are missing and take the default path in the same load.
        std::string minutes;
        for (int r = 0; r < personCount; ++r)
            minutes += std::to_string(r) + lineEnd;
        dir.write("bvls.dat", minutes);
        PersonTable table;
        loadPersonTable(table);
        EXPECT_EQ(table[9].name, "Person 9");
        EXPECT_EQ(table[9].quitDate, "01/09/2000");
        EXPECT_EQ(table[9].minutesPerCigarette, "9");
        EXPECT_EQ(dir.read("bvls.dat"), minutes); // complete, so not rewritten
    }
}

TEST(LoadPersonTable, ShortPeopleFileLeavesTheRowsItDoesNotReachFree) {
    TempWorkDir dir;
    const std::string all = peopleFile();
    // Finds the end of the twelfth line: each round searches from the end of the line before and
    // steps over the two bytes of CR LF. Twelve lines are two whole rows of five plus the date and
    // time of row 2, that is 42 + 42 + 12 + 10 = 106 bytes.
    std::size_t end = 0;
    for (int line = 0; line < 12; ++line)
        end = all.find("\r\n", end) + 2;
    const std::string twelveLines = all.substr(0, end);
    dir.write("brenvale.dat", twelveLines);

    PersonTable table;
    loadPersonTable(table);
    EXPECT_EQ(table[0].name, "Person 0");
    EXPECT_EQ(table[1].name, "Person 1");
    EXPECT_EQ(table[1].costPerPack, "1.50");
    EXPECT_EQ(table[2].quitDate, "01/02/2000");
    EXPECT_EQ(table[2].quitTime, "02:30:00");
    // Fields past the end of the file become empty, not some default, and what was read of the
    // broken row stays. The row is free all the same, because its name was not reached.
    EXPECT_EQ(table[2].cigarettesPerDay, "");
    EXPECT_TRUE(table[2].isFree());
    for (int r = 3; r < personCount; ++r) {
        EXPECT_TRUE(table[r].isFree()) << r;
        EXPECT_EQ(table[r].quitDate, "") << r;
    }
    EXPECT_EQ(dir.read("brenvale.dat"), twelveLines); // never repaired
}

TEST(LoadPersonTable, AReloadForgetsPeopleTheFileNoLongerHolds) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFile());
    PersonTable table;
    loadPersonTable(table);
    ASSERT_EQ(table[9].name, "Person 9");

    // The same table object is loaded three times, with ten people, with one and with no file.
    // Each load has to clear the people columns first, or rows 1 to 9 would still show the people
    // of the load before.
    dir.write("brenvale.dat", crlfLines({"05/05/2005", "05:05:05", "5", "5", "Only"}));
    loadPersonTable(table);
    EXPECT_EQ(table[0].name, "Only");
    for (int r = 1; r < personCount; ++r) {
        EXPECT_TRUE(table[r].isFree()) << r;
        EXPECT_EQ(table[r].quitDate, "") << r;
        EXPECT_EQ(table[r].costPerPack, "") << r;
    }

    std::filesystem::remove(dir.path() / "brenvale.dat");
    loadPersonTable(table);
    expectAllFree(table);
}

// Describes one side file for the loops below. The pointer to member picks the column to check, as
// in row.*side.column, so one loop serves three files. The default is held twice because the line
// in the file and the text in the row are not the same for bvls.dat.
struct SideFile {
    const char *fileName;
    std::string PersonRow::*column;
    const char *defaultLine;
    const char *defaultText;
};

const SideFile sideFiles[] = {
    {"bv$.dat", &PersonRow::currencySymbol, "$", "$"},
    {"bvstart.dat", &PersonRow::smokingStartDateTime, "03/17/1991 00:00:01", "03/17/1991 00:00:01"},
    {"bvls.dat", &PersonRow::minutesPerCigarette, " 10 ", "10"},
};

// Each side file, when empty or short, is rewritten whole with its defaults, and every row
// (also the ones read before the failure) holds the default.
TEST(LoadPersonTable, RepairsAnEmptyOrShortSideFileWhole) {
    // Nine lines is the smallest shortfall, so it pins the limit at exactly ten. The samples use
    // 7, which is no column's default, so a row that kept a value read before the end of the file
    // would be noticed.
    const std::string brokenContents[] = {
        "",                                                       // empty
        crlfLines({" 7 ", "7", "7", "7"}),                        // four lines
        crlfLines({"7", "7", "7", "7", "7", "7", "7", "7", "7"}), // one line short
    };
    for (const SideFile &side : sideFiles) {
        for (const std::string &broken : brokenContents) {
            // A new directory for each of the nine combinations. The other two side files are
            // absent in each, so their defaults are written too, but only the one under test is
            // checked.
            TempWorkDir dir;
            dir.write(side.fileName, broken);
            PersonTable table;
            loadPersonTable(table);
            EXPECT_EQ(dir.read(side.fileName), tenTimes(side.defaultLine))
                << side.fileName << " " << ::testing::PrintToString(broken);
            for (const PersonRow &row : table.rows)
                EXPECT_EQ(row.*side.column, side.defaultText) << side.fileName;
        }
    }
}

TEST(LoadPersonTable, UnwritableDefaultFileLeavesTheDefaultsInMemory) {
    TempWorkDir dir;
    // blockFile leaves a directory under the name, so the file can be neither read nor replaced.
    // The loader then has to live with a failed read and a failed repair at once.
    for (const SideFile &side : sideFiles)
        dir.blockFile(side.fileName);
    dir.blockFile("brenvale.dat");

    PersonTable table;
    // Values from before, which have to give way to the defaults even though the default file
    // cannot be written. Without them the test could not tell a reset row from an untouched one.
    table[0].currencySymbol = "\xA3";
    table[0].minutesPerCigarette = "3";
    ASSERT_NO_THROW(loadPersonTable(table));
    expectAllFree(table);
    for (const SideFile &side : sideFiles) {
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / side.fileName));
        for (const PersonRow &row : table.rows)
            EXPECT_EQ(row.*side.column, side.defaultText) << side.fileName;
    }
    // Nothing half-written stays behind.
    EXPECT_EQ(dir.entries().size(), 4u);
}

// Nothing that stands where a data file should be makes the start-up wait or fill the memory:
// a FIFO or a link to an endless device reads as an unreadable file, and is left in place.
TEST(LoadPersonTable, FifosAndDeviceLinksLoadAsUnreadable) {
    TempWorkDir dir;
    // An ordinary open of a FIFO for reading blocks until some process opens it for writing, and
    // no one does here. A loader that opened it that way would hang this test, not fail it.
    ASSERT_EQ(::mkfifo("brenvale.dat", 0644), 0);
    ASSERT_EQ(::mkfifo("bv$.dat", 0644), 0);
    // Reading /dev/zero never reaches an end and never yields a line end, so a reader that
    // collects bytes up to one would grow without limit.
    ASSERT_EQ(::symlink("/dev/zero", "bvstart.dat"), 0);
    ASSERT_EQ(::symlink("/dev/zero", "bvls.dat"), 0);
    PersonTable table;
    ASSERT_NO_THROW(loadPersonTable(table));
    expectAllFree(table);
    for (const SideFile &side : sideFiles)
        for (const PersonRow &row : table.rows)
            EXPECT_EQ(row.*side.column, side.defaultText) << side.fileName;
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "bv$.dat"));
    EXPECT_EQ(std::filesystem::read_symlink(dir.path() / "bvls.dat"), "/dev/zero");
    EXPECT_EQ(dir.entries().size(), 4u);
}

// A side file that cannot be read is repaired into one that can, so a currency chosen later is
// still there at the next start.
TEST(LoadPersonTable, AnUnreadableSideFileIsRepairedIntoAReadableOne) {
    testing::runUnprivileged([] {
        TempWorkDir dir;
        dir.write("bv$.dat", tenTimes("DM"));
        std::filesystem::permissions(dir.path() / "bv$.dat", std::filesystem::perms::none);
        PersonTable table;
        loadPersonTable(table);
        EXPECT_EQ(table[0].currencySymbol, "$");
        table[0].currencySymbol = "\xA3";
        writePeopleAndCurrencyFiles(table);
        PersonTable reloaded;
        loadPersonTable(reloaded);
        EXPECT_EQ(reloaded[0].currencySymbol, "\xA3");
        EXPECT_EQ(reloaded[1].currencySymbol, "$");
    });
}

// Whatever the files hold, the load never fails and always leaves ten-line side files.
TEST(LoadPersonTable, BinaryGarbageNeverFails) {
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library. The message below gives the file and the round.
    std::mt19937 random(20240501);
    // Drawn as int and cast afterwards, since the standard does not allow char as the type of this
    // distribution. Both bounds are included, so NUL, CR and LF bytes turn up as well.
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 400);
    for (int round = 0; round < 50; ++round) {
        TempWorkDir dir;
        for (const char *name : {"brenvale.dat", "bv$.dat", "bvstart.dat", "bvls.dat"}) {
            std::string bytes;
            const int size = length(random);
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<char>(byte(random)));
            dir.write(name, bytes);
        }
        PersonTable table;
        ASSERT_NO_THROW(loadPersonTable(table));
        for (const SideFile &side : sideFiles) {
            // Reads the side files back through the program's own reader, which applies the same
            // line rules as a later start would. Ten lines have to come out of each, whether the
            // garbage happened to hold enough lines or was replaced by defaults.
            TextFile file = TextFile::openInput(side.fileName);
            for (int r = 0; r < personCount; ++r)
                EXPECT_NO_THROW((void)file.readLine()) << side.fileName << " round " << round;
        }
    }
}

TEST(PersonTable, LongNameStaysWholeInTheRowAndFileWhileTheSelectionHoldsTwenty) {
    TempWorkDir dir;
    const std::string name = "Bartholomew Fitzgerald J"; // 24
    const std::string longName = name + "r";             // 25 characters
    ASSERT_EQ(longName.size(), 25u);
    PersonTable table;
    table[3].name = longName;
    table[3].quitDate = "02/03/2004";
    writePeopleAndCurrencyFiles(table);
    EXPECT_NE(dir.read("brenvale.dat").find("\r\n" + longName + "\r\n"), std::string::npos);

    PersonTable loaded;
    loadPersonTable(loaded);
    EXPECT_EQ(loaded[3].name, longName);

    const SelectedPerson selected = selectedPersonOf(loaded[3]);
    EXPECT_EQ(selected.name, "Bartholomew Fitzgera");
    EXPECT_EQ(selected.quitDate, "02/03/2004");
    EXPECT_EQ(cutSelectedName("short"), "short");
    EXPECT_EQ(cutSelectedName(""), "");
}

TEST(PersonWriters, WriteTheExactFileFormats) {
    TempWorkDir dir;
    PersonTable table;
    for (int r = 0; r < personCount; ++r) {
        const std::string n = std::to_string(r);
        table[r].quitDate = "01/0" + n + "/2000";
        table[r].quitTime = "0" + n + ":30:00";
        table[r].cigarettesPerDay = "2" + n;
        table[r].costPerPack = n + ".50";
        table[r].name = "Person " + n;
        table[r].currencySymbol = r == 1 ? "\xA3" : "$";
        table[r].smokingStartDateTime = "1/2/1980";
        table[r].minutesPerCigarette = r == 2 ? "12" : " 10 ";
    }
    table[5].name = ""; // a free row is written like the others

    writePeopleAndCurrencyFiles(table);
    writeStartFile(table);
    writeMinutesFile(table);

    std::string people = peopleFile();
    people.replace(people.find("Person 5\r\n"), 8, "");
    EXPECT_EQ(dir.read("brenvale.dat"), people);
    EXPECT_EQ(dir.read("bv$.dat"),
              crlfLines({"$", "\xA3", "$", "$", "$", "$", "$", "$", "$", "$"}));
    EXPECT_EQ(dir.read("bvstart.dat"), tenTimes("1/2/1980"));
    EXPECT_EQ(dir.read("bvls.dat"), crlfLines({" 10 ", " 10 ", "12", " 10 ", " 10 ", " 10 ", " 10 ",
                                               " 10 ", " 10 ", " 10 "}));

    const std::pair<int, const char *> colors[] = {
        {8, " 8 \r\n"}, {15, " 15 \r\n"}, {0, " 0 \r\n"}};
    for (const auto &[number, bytes] : colors) {
        writeColorFile(number);
        EXPECT_EQ(dir.read("bvcolor.dat"), bytes);
        EXPECT_EQ(readColorNumber(), number);
    }
}

TEST(PersonWriters, BlockedFileThrowsAndStaysAsItWas) {
    TempWorkDir dir;
    dir.write("bv$.dat", tenTimes("\xA3"));
    const PersonTable table;
    struct Writer {
        const char *fileName;
        void (*write)(const PersonTable &);
    };
    // The currency file first: with the people file blocked, the pair would fail before it.
    const Writer writers[] = {
        {"bv$.dat", writePeopleAndCurrencyFiles},
        {"brenvale.dat", writePeopleAndCurrencyFiles},
        {"bvstart.dat", writeStartFile},
        {"bvls.dat", writeMinutesFile},
        {"bvcolor.dat", [](const PersonTable &) { writeColorFile(8); }},
    };
    for (const Writer &writer : writers) {
        dir.blockFile(writer.fileName);
        EXPECT_THROW(writer.write(table), CalcError) << writer.fileName;
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / writer.fileName));
    }
    EXPECT_EQ(dir.entries().size(), 5u); // no temporary left behind
}

class PeopleAndCurrencyPair : public ::testing::Test {
  protected:
    // The disk holds the old pair and the table a new one, and the two differ in both files, so
    // the bytes alone tell which side each file is on. The members have their initial values
    // before this body runs, which is why it can use oldPeople and oldCurrency although they are
    // declared last.
    PeopleAndCurrencyPair() {
        dir.write("brenvale.dat", oldPeople);
        dir.write("bv$.dat", oldCurrency);
        table[0].name = "New";
        table[0].quitDate = "01/02/2020";
        table[0].currencySymbol = "DM";
    }

    // Writes the pair and returns the kind of failure.
    PeopleSaveError::Kind failedWrite() {
        try {
            writePeopleAndCurrencyFiles(table);
        } catch (const PeopleSaveError &error) {
            return error.kind();
        }
        // ASSERT and FAIL return without a value and so cannot be used in a function that returns
        // one. This records the failure and goes on to a return value that only satisfies the
        // signature. An exception of another type is not caught and fails the test by itself.
        ADD_FAILURE() << "the write succeeded";
        return PeopleSaveError::Kind::NothingSaved;
    }

    TempWorkDir dir;
    PersonTable table;
    const std::string oldPeople = peopleFile();
    const std::string oldCurrency = tenTimes("\xA3");
};

// A full disk must fail before anything is replaced: at the first rename every byte of the
// change, and of the copy that would undo it, is written already.
TEST_F(PeopleAndCurrencyPair, EverythingIsWrittenBeforeTheFirstRename) {
    std::string newPeople;
    std::string newCurrency;
    {
        TempWorkDir elsewhere;
        writePeopleAndCurrencyFiles(table);
        newPeople = elsewhere.read("brenvale.dat");
        newCurrency = elsewhere.read("bv$.dat");
    }
    std::vector<std::string> staged;
    // The first rename puts the mark of the commit in place; the second is the people file's.
    FailingRenames renames({2}, [&](int number) {
        if (number == 2)
            for (const std::string &name : dir.entries())
                if (name != transactionMarkFileName)
                    staged.push_back(name.substr(0, name.find('.')) + ":" + dir.read(name));
    });
    EXPECT_EQ(failedWrite(), PeopleSaveError::Kind::NothingSaved);
    // The old files, the two new ones and the copies of the old ones.
    std::vector<std::string> expected = {"brenvale:" + oldPeople, "brenvale:" + newPeople,
                                         "brenvale:" + oldPeople, "bv$:" + oldCurrency,
                                         "bv$:" + newCurrency,    "bv$:" + oldCurrency};
    std::sort(staged.begin(), staged.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(staged, expected);
    EXPECT_EQ(dir.read("brenvale.dat"), oldPeople);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));
}

TEST_F(PeopleAndCurrencyPair, AFailureAfterTheFirstRenameSaysWhatTheFilesHold) {
    {
        // The currency file is not put in place; the people file is put back.
        FailingRenames renames({3});
        EXPECT_EQ(failedWrite(), PeopleSaveError::Kind::NothingSaved);
        EXPECT_EQ(renames.count(), 4); // the mark, the people, the currency, the people back
    }
    EXPECT_EQ(dir.read("brenvale.dat"), oldPeople);
    EXPECT_EQ(dir.read("bv$.dat"), oldCurrency);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));
    {
        // Putting it back fails too: the people file holds the new people, and the mark stays.
        FailingRenames renames({3, 4});
        EXPECT_EQ(failedWrite(), PeopleSaveError::Kind::PartlySaved);
    }
    EXPECT_NE(dir.read("brenvale.dat").find("New"), std::string::npos);
    EXPECT_EQ(dir.read("bv$.dat"), oldCurrency);
    ASSERT_TRUE(dir.exists(transactionMarkFileName));
    // The next start completes the pair: the new currency file is still staged.
    EXPECT_EQ(completeInterruptedTransaction(), TransactionRecovery::Completed);
    EXPECT_NE(dir.read("brenvale.dat").find("New"), std::string::npos);
    EXPECT_EQ(dir.read("bv$.dat").substr(0, 4), "DM\r\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));
}

TEST_F(PeopleAndCurrencyPair, AnUnreadablePeopleFileWritesNothing) {
    std::filesystem::remove(dir.path() / "brenvale.dat");
    ASSERT_EQ(::mkfifo("brenvale.dat", 0644), 0);
    // The table was filled by hand, not loaded, so it has no unread flag. The refusal comes from
    // the write itself, which needs the old people file for its undo copy and stops before it
    // touches the currency file.
    EXPECT_EQ(failedWrite(), PeopleSaveError::Kind::PeopleFileUnreadable);
    EXPECT_EQ(dir.read("bv$.dat"), oldCurrency);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat"}));
}

// A people file that is there but cannot be read at start-up leaves the rows free, as a
// missing one does; then the first Accept would overwrite every person in it. So the table
// remembers, and no write goes over the file until it has been read again.
TEST(LoadPersonTable, APeopleFileThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char *name;
        std::function<void(const TempWorkDir &)> make;
        bool unread;
    };
    const Case cases[] = {
        {"a read error at the open",
         [](const TempWorkDir &dir) { dir.write("brenvale.dat", peopleFile()); }, true},
        {"a folder in its place",
         [](const TempWorkDir &dir) {
             std::filesystem::create_directory(dir.path() / "brenvale.dat");
         },
         true},
        {"a FIFO in its place",
         [](const TempWorkDir &) { ASSERT_EQ(::mkfifo("brenvale.dat", 0644), 0); }, true},
        {"a line longer than a mebibyte",
         [](const TempWorkDir &dir) {
             dir.write("brenvale.dat", std::string((std::size_t{1} << 20) + 1, 'x'));
         },
         true},
        // What is not there, or ends early, holds no more people than the rows show.
        {"no file", [](const TempWorkDir &) {}, false},
        {"a link to nothing",
         [](const TempWorkDir &dir) {
             std::filesystem::create_symlink("nowhere.dat", dir.path() / "brenvale.dat");
         },
         false},
        {"a file that ends in the third row",
         [](const TempWorkDir &dir) { dir.write("brenvale.dat", peopleFile().substr(0, 300)); },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        c.make(dir);
        // The bytes of a regular file that must stay as they are.
        const bool regular = std::filesystem::is_regular_file(
            std::filesystem::symlink_status(dir.path() / "brenvale.dat"));
        const std::string before = regular ? dir.read("brenvale.dat") : std::string();
        PersonTable table;
        {
            // The read error: injected at the people file's open, which comes first.
            std::optional<testing::FileFaults> fault;
            if (std::string(c.name) == "a read error at the open")
                fault.emplace(FileOperation::Open, 1, EIO);
            loadPersonTable(table);
        }
        EXPECT_EQ(table.peopleFileUnread, c.unread);
        table[3].name = "Newcomer";
        table[3].quitDate = "12/01/2026";
        if (!c.unread)
            continue;
        EXPECT_TRUE(table[0].isFree());
        try {
            writePeopleAndCurrencyFiles(table);
            ADD_FAILURE() << "written over";
        } catch (const PeopleSaveError &error) {
            EXPECT_EQ(error.kind(), PeopleSaveError::Kind::PeopleFileNotLoaded);
        }
        if (regular) {
            EXPECT_EQ(dir.read("brenvale.dat"), before);
        }
        EXPECT_FALSE(dir.exists(transactionMarkFileName));
    }

    // Once the file reads again, so does the table, and it may be saved.
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFile());
    PersonTable table;
    {
        const testing::FileFaults fault(FileOperation::Open, 1, EIO);
        loadPersonTable(table);
    }
    ASSERT_TRUE(table.peopleFileUnread);
    loadPersonTable(table);
    EXPECT_FALSE(table.peopleFileUnread);
    EXPECT_EQ(table[9].name, "Person 9");
    table[9].name = "Nine";
    writePeopleAndCurrencyFiles(table);
    EXPECT_NE(dir.read("brenvale.dat").find("9.50\r\nNine\r\n"), std::string::npos);
}

TEST(ReadColorNumber, ReadsTheLeadingNumberOfTheFirstLine) {
    struct Case {
        const char *bytes; // nullptr: no file
        int number;
    };
    // Text without a leading number gives 0, the same as a missing file. Halves go to the even
    // neighbour, so 12.5 gives 12 and 13.5 gives 14, and text after the number is ignored. A
    // number too large for an int, or even for a double as with 1e999, gives -1, which keeps it
    // apart from "no number".
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"\r\n", 0},
        {"0\r\n", 0},
        {"abc\r\n", 0},
        {" 8 \r\n", 8},
        {"8", 8},
        {"  15 \r\n3\r\n", 15},
        {"12.5\r\n", 12}, // ties to even
        {"13.5\r\n", 14},
        {"9.7 blue\r\n", 10},
        {"-3\r\n", -3},
        {"\n8\r\n", 0}, // the first line only
        {"99999999999\r\n", -1},
        {"1e999\r\n", -1},
    };
    for (const Case &c : cases) {
        TempWorkDir dir;
        if (c.bytes != nullptr)
            dir.write("bvcolor.dat", c.bytes);
        EXPECT_EQ(readColorNumber(), c.number) << (c.bytes == nullptr ? "(missing)" : c.bytes);
    }
    TempWorkDir dir;
    dir.blockFile("bvcolor.dat");
    EXPECT_EQ(readColorNumber(), 0);
}

} // namespace
} // namespace larkwell
