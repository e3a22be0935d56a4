// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/CravingFiles.h"

#include "FileFaults.h"
#include "TempWorkDir.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::FileFaults;
using testing::TempWorkDir;

// Checks how craving records and ended attempts are stored as tab-separated lines and read back.
// cravingLine and parseCravingLine turn one record into a line and back, and parseCravingsText
// applies the second to a whole file after checking its header line. readCravingsFile and
// appendCraving work on the file that belongs to a row number. Appending first checks the record
// and the existing header, then adds a line without touching the bytes before it, so unknown lines
// and fields of later versions survive.
CravingRecord craving(const char *moment, int intensity, Trigger trigger, bool slip = false,
                      std::string note = {}) {
    // The row keeps its default, which files the record under bvcravings0.txt; tests that need
    // another row set it themselves.
    CravingRecord record;
    record.moment = parseDateTime(moment);
    record.intensity = intensity;
    record.trigger = trigger;
    record.slip = slip;
    record.note = std::move(note);
    return record;
}

TEST(CravingFile, RecordsSurviveTheirLineWithEveryCharacterAndLaterFields) {
    // The note mixes real line breaks and a tab with a typed backslash and n. The backslash must
    // be escaped as well, or the typed pair would come back as a line break.
    CravingRecord awkward = craving("12/20/2026 07:05:09", 5, Trigger::WithSmokers, true,
                                    "first line\r\nsecond\tcolumn \\n not a break\nRenée ☕");
    awkward.triggerText = "the \\ office\tparty";
    // The year 100 checks that the year is padded to four digits.
    CravingRecord later = craving("01/01/0100 00:00:00", 1, Trigger::Other);
    later.laterFields = {"extra", "", "x\\y"};
    for (const CravingRecord &record : {awkward, later}) {
        const std::string line = cravingLine(record);
        // A raw line break inside a field would split the record in two when the file is read.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        // The line does not hold the row, so the reader passes it in.
        EXPECT_EQ(parseCravingLine(line, 0), record) << line;
    }
    // The fields are moment, intensity, trigger key, trigger text, slip and note. Later fields
    // follow as they came: their backslash is not escaped, so bytes of an unknown format stay
    // unchanged.
    EXPECT_EQ(cravingLine(later), "0100-01-01T00:00:00\t1\tother\t\t0\t\textra\t\tx\\y");

    QuitAttempt attempt;
    attempt.row = 3;
    attempt.quitMoment = parseDateTime("03/14/2019 08:30:00");
    attempt.endMoment = parseDateTime("12/20/2026 07:45:12");
    // The length is taken from the two moments, so the three fields of the attempt agree with one
    // another.
    attempt.seconds = toSerialSeconds(attempt.endMoment) - toSerialSeconds(attempt.quitMoment);
    // The many decimals would reveal a line that stores a shortened number.
    attempt.cigarettesNotSmoked = 56663.123456789012;
    attempt.moneySaved = 12324.2293;
    attempt.currencySymbol = "€";
    attempt.laterFields = {"v2"};
    EXPECT_EQ(parseAttemptLine(attemptLine(attempt), 3), attempt);
}

TEST(CravingFile, ReadsTheGoodLinesAndCountsTheBadOnes) {
    const std::string good = "2026-12-20T07:05:09\t3\tstress\t\t0\tat work";
    const char *const bad[] = {
        "2026-12-20T07:05:09\t3\tstress\t\t0",             // a field short
        "2026-12-20 07:05:09\t3\tstress\t\t0\t",           // not the files' moment
        "2026-02-30T07:05:09\t3\tstress\t\t0\t",           // no such day
        "2026-12-20T24:00:00\t3\tstress\t\t0\t",           // no such hour
        "2026-12-20T07:05:09\t6\tstress\t\t0\t",           // intensity out of range
        "2026-12-20T07:05:09\t3x\tstress\t\t0\t",          // not a number
        "2026-12-20T07:05:09\t3\tStress\t\t0\t",           // keys are exact
        "2026-12-20T07:05:09\t3\tstress\t\t2\t",           // slip is 0 or 1
        "2026-12-20T07:05:09\t3\tstress\t\t0\ttrailing\\", // an escape cut off
        "2026-12-20T07:05:09\t3\tstress\t\t0\t\\x",        // an unknown escape
        "2026-12-20T07:05:09\t3\tstress\t\t0\t\xC3(",      // not UTF-8
        "",
    };
    std::string text = crlfLines({"larkwell-cravings\t1", good});
    // The last entry is empty, so an empty line between records counts as bad too.
    for (const char *line : bad)
        text += std::string(line) + "\r\n";
    text += good + "\n" + good; // a Linux line end, then no line end at all

    const CravingsFile file = parseCravingsText(text, 4);
    EXPECT_EQ(file.version, 1);
    // One good line after the header and two after the bad ones: a bad line does not end the
    // reading.
    ASSERT_EQ(file.records.size(), 3U);
    EXPECT_EQ(file.badLines, static_cast<int>(std::size(bad)));
    // The row comes from the argument 4 and not from the text.
    EXPECT_EQ(file.records[0].row, 4);
    EXPECT_EQ(file.records[0].note, "at work");
}

TEST(CravingFile, ALaterVersionIsReadAsFarAsItIsKnown) {
    // Version 7, an extra header field and two extra record fields: none of them keeps the six
    // known fields from being read.
    const CravingsFile file = parseCravingsText(
        crlfLines({"larkwell-cravings\t7\tnew header field",
                   "2026-12-20T07:05:09\t2\tdriving\t\t1\t\tmood=calm\tplace=car"}),
        0);
    EXPECT_EQ(file.version, 7);
    ASSERT_EQ(file.records.size(), 1U);
    EXPECT_EQ(file.records[0].trigger, Trigger::Driving);
    EXPECT_TRUE(file.records[0].slip);
    // The unknown fields are kept in their order, so that writing the record again would not lose
    // them.
    EXPECT_EQ(file.records[0].laterFields, (std::vector<std::string>{"mood=calm", "place=car"}));
}

TEST(CravingFile, AFileOfAnotherKindIsRefusedAndLeftAsItIs) {
    TempWorkDir dir;
    // Another kind of file, version 0, a header without a version, a foreign text and an empty
    // line: all five are refused.
    const char *const firstLines[] = {"larkwell-attempts\t1", "larkwell-cravings\t0",
                                      "larkwell-cravings", "Date: 12/20/2026 07:00:00", ""};
    for (const char *first : firstLines) {
        SCOPED_TRACE(first);
        // A good record follows the first line, so the refusal can only come from that line.
        const std::string bytes = crlfLines({first, "2026-12-20T07:05:09\t3\tstress\t\t0\t"});
        dir.write("bvcravings2.txt", bytes);
        EXPECT_THROW(readCravingsFile(2), CalcError);
        CravingRecord record = craving("12/20/2026 08:00:00", 2, Trigger::Boredom);
        // The record must carry row 2, or it would go to a different file than the one prepared
        // here.
        record.row = 2;
        EXPECT_THROW(appendCraving(record), CalcError);
        EXPECT_EQ(dir.read("bvcravings2.txt"), bytes);
    }
}

TEST(CravingFile, AppendingCreatesTheFileAndKeepsEveryByteThatWasThere) {
    TempWorkDir dir;
    CravingRecord first = craving("12/20/2026 07:00:00", 4, Trigger::CoffeeOrTea);
    first.row = 1;
    // A missing file is no error: it reads as version 0, which sets it apart from a file with a
    // header.
    EXPECT_EQ(readCravingsFile(1).version, 0);
    appendCraving(first);
    EXPECT_EQ(dir.read("bvcravings1.txt"),
              crlfLines({"larkwell-cravings\t1", "2026-12-20T07:00:00\t4\tcoffee-or-tea\t\t0\t"}));

    // A later version's file, its last line without a line end and a line this version cannot
    // read: all of it stays, and the new record follows on a line of its own.
    const std::string later = "larkwell-cravings\t2\r\n"
                              "2026-12-19T22:00:00\t3\tother\tx\t0\tn\tlater field\r\n"
                              "a line of a kind yet unknown\r\n"
                              "2026-12-19T23:00:00\t1\talcohol\t\t0\t\tlast";
    dir.write("bvcravings1.txt", later);
    appendCraving(first);
    const std::string after = dir.read("bvcravings1.txt");
    // The old last line has no line end, so one is put in first; otherwise the new record would
    // run on from its last field.
    EXPECT_EQ(after, later + "\r\n" + cravingLine(first) + "\r\n");
    const CravingsFile file = readCravingsFile(1);
    // Two records of the later version and the appended one; the line of an unknown kind is the
    // one bad line.
    EXPECT_EQ(file.records.size(), 3U);
    EXPECT_EQ(file.badLines, 1);
    EXPECT_EQ(file.records[0].laterFields, std::vector<std::string>{"later field"});
}

TEST(CravingFile, ARecordThatCannotBeStoredIsRefusedWithNothingWritten) {
    TempWorkDir dir;
    // Intensity runs from 1 to 5, so 0 and 6 are the nearest values on either side.
    CravingRecord zero = craving("12/20/2026 07:00:00", 0, Trigger::Stress);
    CravingRecord six = craving("12/20/2026 07:00:00", 6, Trigger::Stress);
    // The byte 0xFF occurs in no valid UTF-8 text.
    CravingRecord notUtf8 = craving("12/20/2026 07:00:00", 3, Trigger::Stress, false, "\xFF");
    // Each tab doubles in the file, so a note of half the limit in tabs no longer fits.
    CravingRecord tooLong = craving("12/20/2026 07:00:00", 3, Trigger::Stress, false,
                                    std::string(TextFile::maxLineLength / 2, '\t'));
    CravingRecord fits = tooLong;
    // The other fields and their tabs take 32 bytes here. Leaving out 40 tabs saves 80 bytes, so
    // the line now ends below the limit.
    fits.note.resize(TextFile::maxLineLength / 2 - 40);
    for (const CravingRecord &record : {zero, six, notUtf8, tooLong}) {
        EXPECT_TRUE(cravingProblem(record));
        EXPECT_THROW(appendCraving(record), CalcError);
        // The check comes before the file is created, so a refused record does not leave a file
        // with a bare header.
        EXPECT_FALSE(dir.exists("bvcravings0.txt"));
    }
    EXPECT_FALSE(cravingProblem(fits));
    appendCraving(fits);
    // The doubled tabs must come back as single ones, at a length close to the limit.
    EXPECT_EQ(readCravingsFile(0).records.at(0).note, fits.note);
}

// A file of several MiB is read in parts on several threads: every line end, good line and bad
// line counts as it does when the lines are read one by one, across the parts' borders too.
TEST(CravingFile, ALongFileReadsAsItsLinesOneByOne) {
    std::string text = "larkwell-cravings\t1\r\n";
    std::vector<std::string> lines;
    const std::vector<std::string_view> ends = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
    for (int n = 0; text.size() < (std::size_t{5} << 20); ++n) {
        CravingRecord record = craving("01/01/2025 07:00:00", 1 + n % 5, Trigger::Stress,
                                       n % 7 == 0, n % 3 == 0 ? "caf\u00e9" : "");
        record.moment.second = n % 86400;
        std::string line = n % 101 == 0 ? "not a record" : cravingLine(record);
        if (n % 499 == 0)
            line += "\tlater";
        lines.push_back(line);
        text += line;
        text += ends[static_cast<std::size_t>(n) % ends.size()];
    }
    const CravingsFile file = parseCravingsText(text, 3);
    std::vector<CravingRecord> expected;
    int bad = 0;
    for (const std::string &line : lines) {
        if (std::optional<CravingRecord> record = parseCravingLine(line, 3))
            expected.push_back(std::move(*record));
        else
            ++bad;
    }
    EXPECT_EQ(file.badLines, bad);
    EXPECT_TRUE(file.records == expected);
    EXPECT_TRUE(file.fitsReaders);
}

// After the file was read, a craving is added at its end in place; whatever changed the file
// since (an edit elsewhere, even of the same size) makes the next one read it whole again, with
// every check of a whole read.
TEST(CravingFile, AnAdditionInPlaceHoldsOnlyWhileTheFileIsTheOneThatWasRead) {
    TempWorkDir dir;
    const std::string start =
        crlfLines({"larkwell-cravings\t1", "2026-12-19T22:00:00\t3\tother\t\t0\t"});
    dir.write("bvcravings0.txt", start);
    CravingsFile file = readCravingsFile(0);
    ASSERT_TRUE(file.seen.valid);
    const CravingRecord first = craving("12/20/2026 07:00:00", 4, Trigger::CoffeeOrTea);
    const CravingRecord second = craving("12/20/2026 08:00:00", 2, Trigger::Alcohol, true, "n");
    appendCraving(first, &file.seen);
    appendCraving(second, &file.seen);
    EXPECT_TRUE(file.seen.valid);
    EXPECT_EQ(dir.read("bvcravings0.txt"),
              start + cravingLine(first) + "\r\n" + cravingLine(second) + "\r\n");

    // Edited elsewhere to a file of the same size that the readers refuse: the addition reads it,
    // refuses it and leaves it alone.
    std::string edited = dir.read("bvcravings0.txt");
    edited.replace(0, 8, "somethin");
    dir.write("bvcravings0.txt", edited);
    EXPECT_THROW(appendCraving(first, &file.seen), CalcError);
    EXPECT_EQ(dir.read("bvcravings0.txt"), edited);
    EXPECT_FALSE(file.seen.valid);

    // A file that lost its last line end gets it back before the record.
    dir.write("bvcravings0.txt", start.substr(0, start.size() - 2));
    file = readCravingsFile(0);
    ASSERT_TRUE(file.seen.valid);
    appendCraving(first, &file.seen);
    EXPECT_EQ(dir.read("bvcravings0.txt"), start + cravingLine(first) + "\r\n");
}

TEST(CravingFile, AFailedAdditionInPlaceLeavesTheFileAsItWas) {
    TempWorkDir dir;
    const std::string start = crlfLines({"larkwell-cravings\t1"});
    dir.write("bvcravings0.txt", start);
    for (const FileOperation operation :
         {FileOperation::Open, FileOperation::Write, FileOperation::Flush}) {
        SCOPED_TRACE(static_cast<int>(operation));
        CravingsFile file = readCravingsFile(0);
        ASSERT_TRUE(file.seen.valid);
        const FileFaults fault(operation, 1);
        EXPECT_THROW(appendCraving(craving("12/20/2026 07:00:00", 4, Trigger::Other), &file.seen),
                     CalcError);
        EXPECT_TRUE(fault.injected());
        EXPECT_EQ(dir.read("bvcravings0.txt"), start);
        EXPECT_FALSE(file.seen.valid);
    }
}

} // namespace
} // namespace larkwell
