// SPDX-License-Identifier: GPL-3.0-or-later
// Backups, restore, the automatic backups and the exports with their import, over data folders
// in temporary directories.
#include "core/backup/Backup.h"
#include "FileFaults.h"
#include "HostileArchives.h"
#include "TempWorkDir.h"
#include "core/backup/AutoBackup.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/ContentsStream.h"
#include "core/backup/Export.h"
#include "core/backup/Restore.h"
#include "core/data/DataFolder.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/data/ShippedFiles.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/TextFile.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace larkwell {
namespace {

namespace fs = std::filesystem;
using testing::FileFaults;
using testing::fileOperations;
using testing::operationName;
using testing::TempWorkDir;

using Files = std::map<std::string, std::string>;

// Checks backups, restore, automatic backups and exports by running them on real files in a
// temporary working directory. sampleFolder gives the starting files and writeFiles puts them on
// disk; dataFiles and filesOf then turn a folder or an archive into the same kind of map, so that
// one comparison covers names and bytes. The code under test uses relative paths, so a TempWorkDir
// must exist first. This fixed moment feeds the clocks, which makes the creation time
// "2026-12-20T07:45:12" and the dated file names predictable.
const DateTime moment = parseDateTime("12/20/2026 07:45:12");

// A data folder in use: two people, journals, templates and every side file.
Files sampleFolder() {
    // Each person takes five lines: quit date, quit time, cigarettes a day, cost of a pack and
    // name. The byte \xe9 is an e with an acute accent in Windows-1252, so the tests also cover
    // the conversion to UTF-8.
    std::string people = "12/01/2026\r\n07:00:00\r\n20\r\n10\r\nAnn\r\n"
                         "06/15/2025\r\n21:30:00\r\n15\r\n8.5\r\nJos\xe9\r\n";
    // The table has ten rows, so the eight unused ones are written as five empty lines each, 50
    // lines in all.
    for (int row = 2; row < 10; ++row)
        people += "\r\n\r\n\r\n\r\n\r\n";
    std::string currency = "$\r\n\x80\r\n";
    std::string start;
    std::string minutes;
    for (int row = 0; row < 10; ++row) {
        // Rows 0 and 1 already have their currency from above, the second being the euro sign as
        // byte \x80; adding one for them here would give twelve lines instead of ten.
        if (row >= 2)
            currency += "$\r\n";
        start += "03/17/1991 00:00:01\r\n";
        minutes += " 10 \r\n";
    }
    // The first journal has two entries, the second with an empty text, and the other journal has
    // one. Tests that count three entries depend on this.
    return {{"brenvale.dat", people},
            {"bv$.dat", currency},
            {"bvstart.dat", start},
            {"bvls.dat", minutes},
            {"bvcolor.dat", " 8 \r\n"},
            {"bvnotify.dat", "1\r\n"},
            {"bvclip0.dat", "Not smoked for <time not smoked>.\r\n"},
            {"bvj0.txt", "Date: 12/19/2026 07:00:00\r\nA good day.\r\nTwo lines.\r\n\r\n"
                         "Date: 12/20/2026 07:00:00\r\n\r\n\r\n"},
            {"bvj1.txt", "Date: 12/18/2026 22:10:00\r\nCaf\xe9 without a cigarette.\r\n\r\n"}};
}

void writeFiles(const TempWorkDir &dir, const Files &files) {
    for (const auto &[name, bytes] : files)
        dir.write(name, bytes);
}

// The data files of the folder, the backup folder left out.
Files dataFiles(const TempWorkDir &dir) {
    Files files;
    // Something that is not a regular file gets a marker text in place of its bytes, so a stray
    // directory makes the comparison fail instead of being read.
    for (const std::string &name : dir.entries())
        if (name != backupFolderName)
            files[name] = fs::is_regular_file(dir.path() / name) ? dir.read(name) : "(not a file)";
    return files;
}

// The map sorts by name, so comparisons do not depend on the order of the archive's members. Of
// two members with the same name the later one would win.
Files filesOf(const BackupContents &contents) {
    Files files;
    for (const ArchiveMember &file : contents.files)
        files[file.name] = file.bytes;
    return files;
}

TEST(Backup, HoldsEveryDataFileAndReadsBackByteForByte) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    // The comparison below expects exactly the files of sampleFolder, so it fails if this one gets
    // into the backup.
    dir.write("notes.txt", "not a data file");
    const FixedClock clock(moment);
    writeBackupFile("out.tar.zst", collectDataFiles(clock));

    const BackupContents read = readBackupFile("out.tar.zst");
    EXPECT_EQ(filesOf(read), sampleFolder());
    EXPECT_EQ(read.created, "2026-12-20T07:45:12");
    const BackupSummary summary = summarize(read);
    // The summary keeps names in the bytes of the data file; summaryText turns them into UTF-8, so
    // \xe9 becomes \xc3\xa9 there.
    EXPECT_EQ(summary.names, (std::vector<std::string>{"Ann", "Jos\xe9"}));
    EXPECT_EQ(summary.journalEntries, 3);
    EXPECT_EQ(summaryText(summary),
              "Taken: 2026-12-20T07:45:12\nPeople: Ann, Jos\xc3\xa9\nJournal entries: 3\n");
}

TEST(Backup, TakesItsNamesFromTheDataFileList) {
    // Every file the program writes is backed up, and nothing else is accepted in a backup.
    for (const std::string &name : backupFileNames())
        EXPECT_TRUE(isBackupFileName(name)) << name;
    // The names are also checked literally, so that a list which lost an entry would not pass by
    // agreeing with itself. bvj9.txt belongs to the last of the ten rows.
    EXPECT_TRUE(isBackupFileName("bvnotify.dat"));
    EXPECT_TRUE(isBackupFileName("bvj9.txt"));
    EXPECT_FALSE(isBackupFileName("brenvale.lock"));
    EXPECT_FALSE(isBackupFileName("manifest.json"));
}

// The files handed to the backup writer arrive byte for byte, an empty file stays an empty
// file, and what the program writes after handing them over never reaches the backup: a file
// replaced by a rename keeps its old content for the open descriptor, and an append lies past
// the size handed over.
TEST(HandedFiles, CarryOneStateOfTheFolderWhateverIsWrittenAfter) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    dir.write("bvj2.txt", "");
    const FixedClock clock(moment);
    const FolderSnapshot snapshot = openDataFiles(clock);
    const std::string text = handedFilesText(snapshot);

    // The program goes on writing: Accept renames a new people file over the old one, and a
    // journal entry is appended in place.
    TextFile people = TextFile::openOutput(peopleFileName);
    people.write("changed\r\n");
    people.commit();
    TextFile journal = TextFile::openAppend("bvj0.txt");
    journal.write("Date: 12/20/2026 08:00:00\r\nLater.\r\n\r\n");
    journal.commit();

    const FolderSnapshot handed = readHandedFiles(text);
    EXPECT_EQ(handed.created, "2026-12-20T07:45:12");
    EXPECT_EQ(handed.program, programVersion());
    Files expected = sampleFolder();
    expected["bvj2.txt"] = "";
    EXPECT_EQ(filesOf(readSnapshot(handed)), expected);
    writeDailyBackup("backups/larkwell-2026-12-20.tar.zst", handed);
    EXPECT_EQ(filesOf(readBackupFile("backups/larkwell-2026-12-20.tar.zst")), expected);
}

TEST(HandedFiles, RefuseADamagedListNamingTheFault) {
    TempWorkDir dir;
    dir.write("bvj0.txt", "abc");
    const FixedClock clock(moment);
    const FolderSnapshot snapshot = openDataFiles(clock);
    const std::string fd = std::to_string(snapshot.files.at(0).fd.get());
    const std::string head = "larkwell-backup-files 1\ncreated 2026-12-20T07:45:12\nprogram 1\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"larkwell-backup-files 2\n", "does not start with the format line"},
        {head + "file " + fd + " 3 0 bvj0.txt\nfile " + fd + " 3 0 bvj0.txt\nend\n",
         "bvj0.txt comes twice"},
        {head + "file x 3 0 bvj0.txt\n", "does not give a descriptor, a size, a time"},
        {head + "file " + fd + " 3 0bvj0.txt\n", "does not give a descriptor, a size, a time"},
        {head + "file " + fd + " 67108865 0 bvj0.txt\n", "bvj0.txt is larger than a data file"},
        {head + "file " + fd + " 4 0 bvj0.txt\nend\n", "bvj0.txt was not handed over as an open"},
        {head + "file 0 3 0 bvj0.txt\nend\n", "bvj0.txt was not handed over as an open"},
        {head + "file 999999 3 0 bvj0.txt\nend\n", "bvj0.txt was not handed over as an open"},
        {head + "file " + fd + " 3 0 brenvale.lock\nend\n", "\"brenvale.lock\" is not a data file"},
        {head + "end\nmore", "there is more after the end line"},
        {head + std::string(300, 'x'), "a line longer than 256 bytes"},
        {head + "file " + fd + " 3 0 bvj0.txt\n", "incomplete: the text ends before the end"},
    };
    for (const auto &[text, message] : cases) {
        try {
            (void)readHandedFiles(text);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const BackupError &error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// The message must start with the common prefix, contain the fault expected for that input and
// stay on one line. An exception of another type is not caught here and so fails the test as well.
TEST(Backup, RefusesEveryHostileArchiveWithOneLineNamingTheFault) {
    for (const testing::HostileInput &input : testing::hostileBackups()) {
        SCOPED_TRACE(input.name);
        try {
            (void)readBackupBytes(input.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const BackupError &error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(unusableBackupPrefix)) << message;
            EXPECT_NE(message.find(input.message), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

// An archive of one journal with the manifest text given, as the writer lays it out.
std::string archiveWithManifest(const std::string &manifest) {
    const ArchiveMember manifestMember{manifestName, manifest};
    const ArchiveMember journal{"bvj0.txt", "Date: 12/19/2026 07:00:00\r\nA day.\r\n\r\n"};
    std::string bytes;
    writeArchive(std::vector<const ArchiveMember *>{&manifestMember, &journal}, 0,
                 [&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

// The manifest is read as it is parsed: whatever it holds, the first thing wrong is named in
// the order of its fields, and what it adds of its own is passed over.
TEST(Backup, ReadsTheManifestFieldByField) {
    const std::string journalSum = sha256Hex("Date: 12/19/2026 07:00:00\r\nA day.\r\n\r\n");
    const std::string entry =
        R"({"name": "bvj0.txt", "size": 37, "sha256": ")" + journalSum + R"("})";
    const std::string head = R"({"format": "larkwell-backup", "version": 1, )"
                             R"("program": "1", "created": "2026-12-20T07:45:12", )";
    struct Case {
        std::string manifest;
        const char *message; // nullptr: accepted
    };
    const Case cases[] = {
        {head + R"("files": [)" + entry + "]}", nullptr},
        {head + R"("later": {"a": [1, {"b": null}]}, "files": [)" + entry + R"(], "x": 5})",
         nullptr},
        {"[]", "the manifest is not a JSON object"},
        {"5", "the manifest is not a JSON object"},
        {"{", "the manifest is not valid JSON"},
        {R"({"version": 1})", "the manifest's \"format\" is missing or not a text"},
        {R"({"format": ["larkwell-backup"], "version": 1})", "\"format\" is missing"},
        {R"({"format": "other", "version": 1})", "not a backup manifest of this program"},
        {R"({"format": "larkwell-backup", "version": -1})", "\"version\" is missing"},
        {R"({"format": "larkwell-backup", "version": 1.5})", "\"version\" is missing"},
        {R"({"format": "larkwell-backup", "version": 0})", "names no backup format version"},
        {R"({"format": "larkwell-backup", "version": 2, "files": 5})",
         "made by a later version of the program (backup format 2)"},
        {R"({"format": "larkwell-backup", "version": 1, "program": "1", "files": []})",
         "the manifest's \"created\" is missing"},
        {head + R"("files": {}})", "the manifest's \"files\" is missing or not a list"},
        {head + R"("files": [5]})", "an entry of the manifest's \"files\" is not an object"},
        {head + R"("files": [[]]})", "an entry of the manifest's \"files\" is not an object"},
        {head + R"("files": [{"name": {}, "size": 1, "sha256": "x"}]})",
         "the manifest's \"name\" is missing or not a text"},
        {head + R"("files": [)" + entry + R"(, {"name": "bvj1.txt", "sha256": "x"}]})",
         "the manifest's \"size\" is missing or not a whole number"},
        {head + R"("files": [)" + entry + ", " + entry + "]}", "lists \"bvj0.txt\" twice"},
        {head + R"("files": []})", "holds bvj0.txt, which the manifest does not list"},
        {head + R"("files": [)" + entry + "]}" + std::string(20, '['),
         "the manifest is not valid JSON"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.manifest.substr(0, 120));
        const std::string archive = archiveWithManifest(c.manifest);
        if (c.message == nullptr) {
            EXPECT_EQ(readBackupBytes(archive).files.size(), 1U);
            continue;
        }
        try {
            (void)readBackupBytes(archive);
            ADD_FAILURE() << "accepted";
        } catch (const BackupError &error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// A disk that fills at any write of a backup: the failure is reported, the file it would have
// replaced stays as it was, and nothing else is left.
TEST(Backup, AFullDiskAtAnyWriteLeavesTheOldBackup) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    const FixedClock clock(moment);
    const BackupContents contents = collectDataFiles(clock);
    dir.write("old.tar.zst", "the old backup");
    int writes = 0;
    {
        const FileFaults counting;
        writeBackupFile("counted.tar.zst", contents);
        writes = counting.count(FileOperation::Write) + counting.count(FileOperation::Flush);
        fs::remove("counted.tar.zst");
    }
    ASSERT_GT(writes, 1);
    const std::vector<std::string> before = dir.entries();
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush}) {
        for (int number = 1; number <= writes; ++number) {
            SCOPED_TRACE(operationName(operation) + " " + std::to_string(number));
            const FileFaults fault(operation, number);
            try {
                writeBackupFile("old.tar.zst", contents);
            } catch (const CalcError &error) {
                EXPECT_NE(std::string(error.what()).find("old.tar.zst"), std::string::npos)
                    << error.what();
            }
            if (fault.injected()) {
                EXPECT_EQ(dir.read("old.tar.zst"), "the old backup");
                EXPECT_EQ(dir.entries(), before);
            }
            if (!fault.injected() || dir.read("old.tar.zst") != "the old backup")
                dir.write("old.tar.zst", "the old backup");
        }
    }
}

// Opening a FIFO for reading in the ordinary way waits for a writer, and there is none here, so a
// reader that did so would hang the test. A missing file has to end in the same type of error.
TEST(Backup, ReadsOnlyARegularFileAndNeverBlocksOnAFifo) {
    TempWorkDir dir;
    ASSERT_EQ(::mkfifo("pipe.tar.zst", 0600), 0);
    EXPECT_THROW((void)readBackupFile("pipe.tar.zst"), BackupError);
    EXPECT_THROW((void)readBackupFile("missing.tar.zst"), BackupError);
}

TEST(Backup, ChecksLinesAsTheReadersDo) {
    // The check and the program's own reader agree at the line limit, for every kind of line end.
    const std::size_t limit = TextFile::maxLineLength;
    struct Case {
        std::string bytes;
        bool loads;
    };
    const std::vector<Case> cases = {
        {std::string(limit, 'x'), true},
        {std::string(limit, 'x') + "\r\n" + std::string(limit, 'y'), true},
        {std::string(limit + 1, 'x'), false},
        {"a\r" + std::string(limit + 1, 'x') + "\n", false},
        {std::string(limit, 'x') + "\n" + std::string(limit + 1, 'x'), false},
    };
    TempWorkDir dir;
    for (const Case &c : cases) {
        dir.write("bvj0.txt", c.bytes);
        bool readerLoads = true;
        try {
            TextFile file = TextFile::openInput("bvj0.txt");
            while (!file.atEnd())
                (void)file.readLine();
        } catch (const CalcError &) {
            readerLoads = false;
        }
        EXPECT_EQ(readerLoads, c.loads);
        if (c.loads)
            EXPECT_NO_THROW(checkDataFileBytes("bvj0.txt", c.bytes));
        else
            EXPECT_THROW(checkDataFileBytes("bvj0.txt", c.bytes), BackupError);
        // The check of a file that comes in pieces (a backup, a restore) agrees however the
        // pieces fall, a line end split between two of them too.
        for (const std::size_t piece : {std::size_t{1} << 16, limit - 1, limit + 1}) {
            DataFileCheck check("bvj0.txt");
            for (std::size_t at = 0; at < c.bytes.size(); at += piece)
                check.add(std::string_view(c.bytes).substr(at, piece));
            EXPECT_EQ(check.problem().has_value(), !c.loads) << piece;
        }
    }
}

TEST(Restore, BringsBackTheFilesAndKeepsWhatItReplaced) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    const FixedClock clock(moment);
    ensureBackupFolder();
    writeBackupFile("backups/mine.tar.zst", collectDataFiles(clock));
    // The journal is deleted, a person is changed, a journal that the backup lacks appears.
    fs::remove(dir.path() / "bvj0.txt");
    dir.write("brenvale.dat", "changed\r\n");
    dir.write("bvj5.txt", "Date: 12/20/2026 08:00:00\r\nNew.\r\n\r\n");
    const Files changed = dataFiles(dir);

    const std::string safety = restoreBackup(readBackupFile("backups/mine.tar.zst"), clock);
    EXPECT_EQ(dataFiles(dir), sampleFolder());
    EXPECT_EQ(safety, "backups/larkwell-2026-12-20-074512-before-restore.tar.zst");
    EXPECT_EQ(filesOf(readBackupFile(safety)), changed);
    struct stat info {};
    ASSERT_EQ(::stat(backupFolderName, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // From the file a piece at a time: the same files, and the same copy of what it replaced.
    fs::remove(dir.path() / "bvj0.txt");
    dir.write("brenvale.dat", "changed\r\n");
    dir.write("bvj5.txt", "Date: 12/20/2026 08:00:00\r\nNew.\r\n\r\n");
    const std::string second = restoreBackupFile("backups/mine.tar.zst", clock);
    EXPECT_EQ(dataFiles(dir), sampleFolder());
    EXPECT_EQ(second, "backups/larkwell-2026-12-20-074512-before-restore-2.tar.zst");
    EXPECT_EQ(filesOf(readBackupFile(second)), changed);
}

// The reading a piece at a time refuses every hostile archive as the whole reading does, and a
// restore from one changes no file, whatever it had staged before the fault came.
TEST(Restore, FromAFileRefusesEveryHostileArchiveAndChangesNothing) {
    for (const testing::HostileInput &input : testing::hostileBackups()) {
        SCOPED_TRACE(input.name);
        TempWorkDir dir;
        writeFiles(dir, sampleFolder());
        dir.write("hostile.tar.zst", input.bytes);
        const FixedClock clock(moment);
        try {
            (void)checkBackupFile("hostile.tar.zst");
            ADD_FAILURE() << "accepted";
        } catch (const BackupError &error) {
            EXPECT_NE(std::string(error.what()).find(input.message), std::string::npos)
                << error.what();
        }
        try {
            (void)restoreBackupFile("hostile.tar.zst", clock);
            ADD_FAILURE() << "restored";
        } catch (const RestoreError &error) {
            EXPECT_NE(std::string(error.what()).find(input.message), std::string::npos)
                << error.what();
            EXPECT_TRUE(std::string(error.what()).ends_with("Your files are as they were."));
        }
        Files now = dataFiles(dir);
        now.erase("hostile.tar.zst");
        EXPECT_TRUE(now == sampleFolder());
        for (const std::string &entry : dir.entries())
            EXPECT_TRUE(entry == "backups" || entry == "hostile.tar.zst" ||
                        sampleFolder().contains(entry))
                << entry;
    }
}

// A folder that holds more than the readers take is refused before anything is written, and
// the message names the largest file; up to the limit, a file is backed up.
TEST(Backup, AFolderOverTheLimitsIsRefusedNamingTheLargestFile) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    const FixedClock clock(moment);
    // Sparse: the sizes cost no disk.
    dir.write("bvcravings3.txt", "");
    dir.write("bvj4.txt", "");
    fs::resize_file(dir.path() / "bvcravings3.txt", (std::int64_t{64} << 20) + 1);
    fs::resize_file(dir.path() / "bvj4.txt", std::int64_t{70} << 20);
    try {
        (void)openDataFiles(clock);
        ADD_FAILURE() << "accepted";
    } catch (const CalcError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot back up: bvj4.txt holds 70 MiB, more than the 64 MiB the program "
                  "reads of a data file");
    }
    EXPECT_FALSE(dir.exists("backups"));
    EXPECT_EQ(maxBackupDataSize(),
              static_cast<std::int64_t>(backupFileNames().size()) * TextFile::maxFileSize);
}

TEST(Restore, AFailureAtAnyWriteLeavesThePreviousFilesWhole) {
    // Every open, write, flush, sync and rename of a restore fails in turn.
    BackupContents backup{"2026-12-19T07:00:00", "0.1.0", {}};
    for (const auto &[name, bytes] : sampleFolder())
        backup.files.push_back({name, bytes + "restored"});
    int points = 0;
    for (const FileOperation operation : fileOperations) {
        for (int number = 1;; ++number) {
            TempWorkDir dir;
            Files before = sampleFolder();
            before.erase("bvj1.txt"); // one file the restore creates
            before["bvj7.txt"] = "Date: 12/20/2026 07:00:00\r\nx\r\n\r\n"; // one it removes
            writeFiles(dir, before);
            const FixedClock clock(moment);
            std::string message;
            bool reached = false;
            {
                FileFaults faults(operation, number);
                try {
                    (void)restoreBackup(backup, clock);
                } catch (const RestoreError &error) {
                    message = error.what();
                }
                reached = faults.injected();
            }
            if (!reached) {
                EXPECT_EQ(message, "");
                EXPECT_EQ(dataFiles(dir), filesOf(backup));
                break;
            }
            ++points;
            SCOPED_TRACE(operationName(operation) + " " + std::to_string(number));
            EXPECT_EQ(dataFiles(dir), before) << message;
            EXPECT_TRUE(message.ends_with("Your files are as they were.")) << message;
            const bool namesAFile =
                std::any_of(backup.files.begin(), backup.files.end(),
                            [&message](const ArchiveMember &f) {
                                return message.find(f.name) != std::string::npos;
                            }) ||
                message.find("bvj7.txt") != std::string::npos ||
                message.find("backups/") != std::string::npos ||
                message.find(transactionMarkFileName) != std::string::npos;
            EXPECT_TRUE(namesAFile) << message;
        }
    }
    std::cout << "restore fault walk: " << points << " failure points\n";
    EXPECT_GT(points, 0);
}

TEST(AutoBackup, KeepsFourteenDaysAndTwelveMonths) {
    // A backup every day for two years, newest first.
    std::vector<AutomaticBackup> backups;
    const std::int32_t last = daysFromCivil(2026, 12, 20);
    // Both years have 365 days, so the 730 backups run from 12/21/2024 to 12/20/2026.
    for (std::int32_t day = last; day > last - 730; --day) {
        AutomaticBackup backup;
        ASSERT_TRUE(parseAutomaticName(dailyBackupName(DateTime{day, 0}), backup));
        backups.push_back(backup);
    }
    // Seven backups made before restores, one a day from the newest day back, two more than are
    // expected to stay.
    for (int i = 0; i < 7; ++i) {
        AutomaticBackup backup;
        ASSERT_TRUE(
            parseAutomaticName(beforeRestoreBackupName(DateTime{last - i, 3600 + i}), backup));
        EXPECT_EQ(backup.kind, AutomaticKind::BeforeRestore);
        backups.push_back(backup);
    }
    // The list is put in order from newest to oldest, as listAutomaticBackups returns it. Two
    // backups of the same day are ordered by name, the greater first.
    std::sort(backups.begin(), backups.end(), [](const auto &a, const auto &b) {
        return a.date != b.date ? a.date > b.date : a.fileName > b.fileName;
    });
    const std::vector<std::string> expired = expiredBackups(backups);
    std::vector<std::string> kept;
    // expiredBackups names what is to go, so what is kept is the rest of the list.
    for (const AutomaticBackup &backup : backups)
        if (std::find(expired.begin(), expired.end(), backup.fileName) == expired.end())
            kept.push_back(backup.fileName);
    std::vector<std::string> expected;
    expected.reserve(5 + 14 + 11);
    // The newest five stay, for i from 0 to 4; those of five and six days before the last day
    // expire.
    for (int i = 0; i < 5; ++i)
        expected.push_back(beforeRestoreBackupName(DateTime{last - i, 3600 + i}));
    // Fourteen days ending on 12/20/2026 reach back to 12/07/2026. They also stand for December,
    // which is why the months below add eleven and not twelve.
    for (std::int32_t day = last; day > last - 14; --day)
        expected.push_back(dailyBackupName(DateTime{day, 0}));
    // The newest of each month besides December: the last day of the eleven months before.
    for (int month = 11; month >= 1; --month)
        expected.push_back(
            dailyBackupName(DateTime{daysFromCivil(2026, month, daysInMonth(2026, month)), 0}));
    // Both lists are sorted so that the comparison depends on which backups stay and not on their
    // order.
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

// Newest first by the moment each was taken: the daily backup by when it was written, a copy
// made before a restore by the time in its name.
TEST(AutoBackup, TheListRunsNewestFirstThroughTheDay) {
    TempWorkDir dir;
    ensureBackupFolder();
    const struct {
        const char *name;
        const char *written;
    } files[] = {
        {"larkwell-2026-12-19.tar.zst", "12/19/2026 23:00:00"},
        {"larkwell-2026-12-20.tar.zst", "12/20/2026 08:00:00"},
        {"larkwell-2026-12-20-074512-before-restore.tar.zst", "12/20/2026 07:45:12"},
        {"larkwell-2026-12-20-093000-before-restore.tar.zst", "12/20/2026 09:30:00"},
        // Copied in on another day: its own date counts, from midnight.
        {"larkwell-2026-12-18.tar.zst", "12/21/2026 10:00:00"},
        {"larkwell-2026-02-30.tar.zst", "12/21/2026 10:00:00"}, // no date: not one of ours
    };
    for (const auto &file : files) {
        dir.write(std::string("backups/") + file.name, "x");
        dir.setModificationTime(std::string("backups/") + file.name, parseDateTime(file.written));
    }
    std::vector<std::string> names;
    std::vector<std::string> moments;
    for (const AutomaticBackup &backup : listAutomaticBackups()) {
        names.push_back(backup.fileName);
        moments.push_back(isoMoment(backup.moment));
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "larkwell-2026-12-20-093000-before-restore.tar.zst",
                         "larkwell-2026-12-20.tar.zst",
                         "larkwell-2026-12-20-074512-before-restore.tar.zst",
                         "larkwell-2026-12-19.tar.zst",
                         "larkwell-2026-12-18.tar.zst",
                     }));
    EXPECT_EQ(moments, (std::vector<std::string>{"2026-12-20T09:30:00", "2026-12-20T08:00:00",
                                                 "2026-12-20T07:45:12", "2026-12-19T23:00:00",
                                                 "2026-12-18T00:00:00"}));
}

// Today's backup the way the desktop program makes it when it is due: the files opened in the
// program, handed over and written as its writer process writes them, and the day marked done
// once that worked.
std::string backUpIfDue(DailyBackups &daily, const Clock &clock) {
    if (!daily.due())
        return {};
    const DateTime now = clock.now();
    const FolderSnapshot snapshot = openDataFiles(clock);
    std::string path = daily.todaysPath();
    writeDailyBackup(path, readHandedFiles(handedFilesText(snapshot)));
    daily.markDone(now);
    return path;
}

// Restores within one second each keep a copy under a name of their own, listed newest first
// and expired as the others are; names that are not the program's own are no backups.
TEST(AutoBackup, CopiesOfOneSecondTakeTheNextNumber) {
    EXPECT_EQ(beforeRestoreBackupName(moment, 1),
              "larkwell-2026-12-20-074512-before-restore.tar.zst");
    EXPECT_EQ(beforeRestoreBackupName(moment, 2),
              "larkwell-2026-12-20-074512-before-restore-2.tar.zst");
    for (const char *name : {"larkwell-2026-12-20-074512-before-restore-1.tar.zst",
                             "larkwell-2026-12-20-074512-before-restore-0.tar.zst",
                             "larkwell-2026-12-20-074512-before-restore-02.tar.zst",
                             "larkwell-2026-12-20-074512-before-restore-1000.tar.zst",
                             "larkwell-2026-12-20-074512-before-restore-x.tar.zst",
                             "larkwell-2026-12-20-074512-before-restore-.tar.zst"}) {
        AutomaticBackup backup;
        EXPECT_FALSE(parseAutomaticName(name, backup)) << name;
    }
    TempWorkDir dir;
    fs::create_directory("backups");
    const std::vector<std::string> written = {
        beforeRestoreBackupName(moment, 1), beforeRestoreBackupName(moment, 2),
        beforeRestoreBackupName(moment, 10),
        beforeRestoreBackupName(DateTime{moment.day, moment.second + 1}, 1),
        dailyBackupName(moment)};
    for (const std::string &name : written)
        dir.write("backups/" + name, "x");
    std::vector<std::string> listed;
    for (const AutomaticBackup &backup : listAutomaticBackups())
        listed.push_back(backup.fileName);
    // The daily backup was written on another day than its name's (a copy from elsewhere), so it
    // counts from its date's midnight: older than that day's restores.
    EXPECT_EQ(listed, (std::vector<std::string>{written[3], written[2], written[1], written[0],
                                                written[4]}));

    // Kept files are never written over: each restore's copy is a file of its own.
    writeFiles(dir, sampleFolder());
    const FixedClock clock(moment);
    const std::string first = writeBeforeRestoreBackup(collectDataFiles(clock), moment);
    EXPECT_EQ(first, "backups/" + beforeRestoreBackupName(moment, 3));
    EXPECT_EQ(dir.read("backups/" + written[0]), "x");
}

// A day whose backup would not restore counts for nothing: no archive is listed for it, and
// the older ones, which would have expired, are all kept. A day's backup is never written over.
TEST(AutoBackup, ADailyBackupThatWouldNotRestoreIsNoBackup) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    const FixedClock clock(moment);
    fs::create_directory("backups");
    for (int i = 1; i <= 20; ++i)
        dir.write("backups/" + dailyBackupName(DateTime{moment.day - i, 0}), "old");
    const std::vector<AutomaticBackup> before = listAutomaticBackups();
    dir.write("bvcravings0.txt", std::string((1 << 20) + 1, 'x'));
    const std::string today = "backups/" + dailyBackupName(moment);
    try {
        writeDailyBackup(today, collectDataFiles(clock));
        ADD_FAILURE() << "written";
    } catch (const CalcError &error) {
        EXPECT_NE(std::string(error.what()).find("bvcravings0.txt has a line longer than 1 MiB"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(listAutomaticBackups().size(), before.size());
    // No temporary file left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator("backups"), fs::directory_iterator()), 20);

    fs::remove("bvcravings0.txt");
    dir.write(today, "made by another program meanwhile");
    EXPECT_FALSE(writeDailyBackup(today, collectDataFiles(clock)));
    EXPECT_EQ(dir.read(today), "made by another program meanwhile");
    EXPECT_EQ(listAutomaticBackups().size(), before.size() + 1); // nothing expired either
    fs::remove(today);
    EXPECT_TRUE(writeDailyBackup(today, collectDataFiles(clock)));
    EXPECT_EQ(fs::status(today).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_EQ(readBackupFile(today).files.size(), sampleFolder().size());
}

TEST(AutoBackup, OneADayPrivateFolderAndItsTemporaryFilesCleanedUp) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    FixedClock clock(moment);
    DailyBackups daily(clock);
    EXPECT_TRUE(daily.due());
    EXPECT_EQ(backUpIfDue(daily, clock), "backups/larkwell-2026-12-20.tar.zst");
    EXPECT_FALSE(daily.due());
    EXPECT_EQ(backUpIfDue(daily, clock), "");
    // A second program start on the same day finds the backup there.
    DailyBackups later(clock);
    EXPECT_FALSE(later.due());
    clock.set(parseDateTime("12/21/2026 00:00:05"));
    EXPECT_EQ(backUpIfDue(daily, clock), "backups/larkwell-2026-12-21.tar.zst");
    EXPECT_EQ(filesOf(readBackupFile("backups/larkwell-2026-12-21.tar.zst")), sampleFolder());

    const std::vector<AutomaticBackup> listed = listAutomaticBackups();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].date, "2026-12-21");
    EXPECT_GT(listed[0].size, 0);

    dir.write("backups/larkwell-2026-12-19.tar.zst.a1B2c3", "left by a crash");
    dir.write("backups/larkwell-2026-12-19.tar.zst.fresh1", "being written");
    dir.write("backups/mine.tar.zst.a1B2c3", "not ours");
    dir.write("backups/larkwell-2026-12-19.tar.zst.toolong", "not ours");
    dir.setModificationTime("backups/larkwell-2026-12-19.tar.zst.a1B2c3",
                            parseDateTime("12/01/2026 00:00:00"));
    EXPECT_EQ(removeStaleTemporaryFiles(),
              std::vector<std::string>{"backups/larkwell-2026-12-19.tar.zst.a1B2c3"});
    EXPECT_TRUE(dir.exists("backups/larkwell-2026-12-19.tar.zst.fresh1"));
    EXPECT_TRUE(dir.exists("backups/mine.tar.zst.a1B2c3"));
}

// The program's state after a tick over the folder, for the figures of the exports.
AppState tickedState(const Clock &clock) {
    AppState state;
    // The table is read from the working directory, so the data files must be written before this
    // helper is called.
    loadPersonTable(state.table);
    selectRow(state, 0);
    (void)refreshStatistics(state, clock);
    (void)refreshStatistics(state, clock);
    return state;
}

TEST(Export, JsonRoundTripGivesTheSameFilesByteForByte) {
    Files odd = sampleFolder();
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n')
            everyByte.push_back(static_cast<char>(byte));
    odd["bvj2.txt"] = "Date: 12/19/2026 07:00:00\r\n" + everyByte + "\r\n\r\n";
    odd["bvj3.txt"] = "Date: 12/19/2026 07:00:00\nedited on Linux\n\n"; // not our layout
    odd["bvj4.txt"] = "";                                               // empty
    odd["bvclip1.dat"] = "no line end";                                 // not our layout
    odd["bvls.dat"] = " 10 \r\n";                                       // short
    odd.erase("bvcolor.dat");                                           // missing
    // Every file with bytes above 127, each in its own encoding: UTF-8 record files, a journal a
    // desktop editor saved, and a record file that is not UTF-8 at all.
    Files encodings = sampleFolder();
    encodings["bvj2.txt"] =
        "Date: 12/19/2026 07:00:00\r\n\xc3\x81gnes \xe2\x80\x9cok\xe2\x80\x9d\r\n\r\n";
    encodings["bvcravings0.txt"] = "larkwell-cravings\t1\r\n2026-12-19T07:00:00\t3\tother\t"
                                   "na\xc3\xafve \xe2\x80\x94\t0\tnote\r\n";
    encodings["bvattempts0.txt"] = "larkwell-attempts\t1\r\n2026-12-01T07:00:00\t"
                                   "2026-12-19T07:00:00\t1555200\t360\t180\t\xe2\x82\xac\r\n";
    encodings["bvcravings1.txt"] = "larkwell-cravings\t1\r\n\xe9t\xe9\r\n";
    for (const Files &folder : {sampleFolder(), odd, encodings}) {
        TempWorkDir dir;
        writeFiles(dir, folder);
        const FixedClock clock(moment);
        // Before the start-up's repairs, which would rewrite the short file.
        const BackupContents files = collectDataFiles(clock);
        const std::string json = exportJson(files, tickedState(clock));
        EXPECT_EQ(filesOf(importJson(json)), folder);
    }
}

TEST(Export, JsonShowsThePeopleTheirFiguresAndEntries) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    const FixedClock clock(moment);
    const AppState state = tickedState(clock);
    const nlohmann::json json = nlohmann::json::parse(exportJson(collectDataFiles(clock), state));
    EXPECT_EQ(json["version"], exportFormatVersion);
    EXPECT_TRUE(json["fileTexts"].empty()) << json["fileTexts"].dump();
    // The people are listed by table row, so index 1 is the second person and index 2 the first
    // unused row.
    const nlohmann::json &jose = json["people"][1];
    EXPECT_EQ(jose["name"], "Jos\xc3\xa9");
    EXPECT_EQ(jose["currencySymbol"], "\xe2\x82\xac");
    // The figure is compared with the grid cell instead of a fixed amount, so the export must show
    // what the window shows.
    EXPECT_EQ(jose["figures"]["moneySaved"], cp1252ToUtf8(state.grid.cell(1, 2)));
    // The entry's text comes without the line end and empty line that close it in the file, while
    // the line break inside it stays CR LF.
    EXPECT_EQ(json["people"][0]["journal"][0]["text"], "A good day.\r\nTwo lines.");
    EXPECT_EQ(json["people"][0]["journal"][1]["text"], "");
    EXPECT_EQ(json["people"][0]["template"], "Not smoked for <time not smoked>.");
    // A row without a journal file gives null, which differs from a journal that is there but
    // empty. An unused row has no figures at all.
    EXPECT_TRUE(json["people"][2]["journal"].is_null());
    EXPECT_FALSE(json["people"][2].contains("figures"));
}

// An export is held to the same rules as a backup: a BackupError with its own prefix, the expected
// fault and no line break.
TEST(Export, RefusesEveryHostileExportWithOneLineNamingTheFault) {
    for (const testing::HostileInput &input : testing::hostileExports()) {
        SCOPED_TRACE(input.name);
        try {
            (void)importJson(input.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const BackupError &error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(unusableExportPrefix)) << message;
            EXPECT_NE(message.find(input.message), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

TEST(Export, JsonGivesEveryTextInItsOwnEncodingAndRecordsAsData) {
    TempWorkDir dir;
    Files folder = sampleFolder();
    folder["bvj2.txt"] = "Date: 12/19/2026 07:00:00\r\n\xc3\x81gnes\r\n\r\n";
    folder["bvcravings0.txt"] = "larkwell-cravings\t1\r\n2026-12-19T07:00:00\t3\tother\t"
                                "na\xc3\xafve\t1\tslip\r\nnot a record\r\n";
    folder["bvattempts0.txt"] = "larkwell-attempts\t1\r\n2026-12-01T07:00:00\t"
                                "2026-12-19T07:00:00\t1555200\t360\t180\t\xe2\x82\xac\r\n";
    writeFiles(dir, folder);
    const FixedClock clock(moment);
    const nlohmann::json json =
        nlohmann::json::parse(exportJson(collectDataFiles(clock), tickedState(clock)));
    EXPECT_EQ(json["people"][2]["journal"][0]["text"], "\xc3\x81gnes");
    EXPECT_EQ(json["encodings"], nlohmann::json({{"bvj2.txt", "utf-8"}}));
    const nlohmann::json &craving = json["people"][0]["cravings"][0];
    EXPECT_EQ(craving["moment"], "2026-12-19T07:00:00");
    EXPECT_EQ(craving["triggerText"], "na\xc3\xafve");
    EXPECT_EQ(craving["slip"], true);
    EXPECT_EQ(craving["newAttempt"], true); // the attempt ended at its moment
    EXPECT_EQ(json["people"][0]["attempts"][0]["seconds"], 1555200);
    EXPECT_EQ(json["people"][0]["attempts"][0]["currencySymbol"], "\xe2\x82\xac");
    // The line that is no record is only in the file's own text, kept for import.
    EXPECT_EQ(json["fileTexts"]["bvcravings0.txt"],
              "larkwell-cravings\t1\r\n2026-12-19T07:00:00\t3\tother\tna\xc3\xafve\t1\tslip\r\n"
              "not a record\r\n");
    EXPECT_FALSE(json["fileTexts"].contains("bvattempts0.txt"));
    EXPECT_TRUE(json["people"][1]["cravings"].is_null());
}

TEST(Export, ImportBuildsWhatTheDocumentNamesAndNothingElse) {
    std::string people;
    for (int row = 0; row < 10; ++row) {
        people += row == 0 ? "" : ", ";
        people += R"({"row": )" + std::to_string(row) +
                  R"(, "quitDate": "", "quitTime": "", "cigarettesPerDay": "", )"
                  R"("costPerPack": "", "name": "", "currencySymbol": "\u20ac", )"
                  R"("smokingStart": "", "minutesPerCigarette": "", "template": null)";
        if (row == 0)
            people += R"(, "cravings": [{"moment": "2026-12-19T08:00:00", "intensity": 2, )"
                      R"("trigger": "stress", "slip": false}])";
        people += "}";
    }
    const BackupContents contents =
        importJson(R"({"format": "larkwell-export", "version": 1, "people": [)" + people + "]}");
    std::vector<std::string> names;
    for (const ArchiveMember &file : contents.files)
        names.push_back(file.name);
    EXPECT_EQ(names, (std::vector<std::string>{"brenvale.dat", "bv$.dat", "bvstart.dat", "bvls.dat",
                                               "bvcravings0.txt"}));
    EXPECT_EQ(contents.find("bv$.dat")->bytes.substr(0, 3), "\x80\r\n");
    EXPECT_EQ(contents.find("bvcravings0.txt")->bytes,
              "larkwell-cravings\t1\r\n2026-12-19T08:00:00\t2\tstress\t\t0\t\r\n");

    struct Refused {
        const char *field;
        const char *message;
    };
    for (const Refused &refused : {
             Refused{R"("intensity": 9)", "intensity is not a whole number from 1 to 5"},
             Refused{R"("trigger": "rain")", "trigger is not one of"},
             Refused{R"("moment": "12/19/2026")", "moment is not a moment"},
         }) {
        std::string bad = people;
        const std::string key =
            std::string(refused.field).substr(0, std::string(refused.field).find(':'));
        const std::size_t at = bad.find(key);
        bad.replace(at, bad.find_first_of(",}", at) - at, refused.field);
        try {
            (void)importJson(R"({"format": "larkwell-export", "version": 1, "people": [)" + bad +
                             "]}");
            ADD_FAILURE() << refused.field;
        } catch (const BackupError &error) {
            EXPECT_NE(std::string(error.what()).find(refused.message), std::string::npos)
                << error.what();
        }
    }
}

// An import is read as it streams past and staged file by file: a fault that only its last
// bytes show still leaves every data file as it was, and no staged file behind.
TEST(Restore, FromAnExportRefusedAtItsEndChangesNothing) {
    TempWorkDir dir;
    writeFiles(dir, sampleFolder());
    const FixedClock clock(moment);
    const std::string json = exportJson(collectDataFiles(clock), tickedState(clock));
    const std::size_t absent = json.rfind("\"absentFiles\"");
    ASSERT_NE(absent, std::string::npos);
    struct Late {
        const char *name;
        std::string bytes;
        const char *message;
    };
    for (const Late &late : {
             Late{"cut short", json.substr(0, json.size() - 3), "not valid JSON"},
             Late{"a foreign name last", json.substr(0, absent) + R"("absentFiles": ["../x"]})",
                  "absentFiles names something that is not a data file"},
             Late{"an eleventh person",
                  json.substr(0, json.find("\n  ]")) + ", {}" + json.substr(json.find("\n  ]")),
                  "export.people does not hold ten people"},
         }) {
        SCOPED_TRACE(late.name);
        dir.write("late.json", late.bytes);
        try {
            (void)restoreImportFile("late.json", clock);
            ADD_FAILURE() << "restored";
        } catch (const RestoreError &error) {
            EXPECT_NE(std::string(error.what()).find(late.message), std::string::npos)
                << error.what();
        }
        EXPECT_THROW((void)checkImportFile("late.json"), BackupError);
        Files now = dataFiles(dir);
        now.erase("late.json");
        EXPECT_TRUE(now == sampleFolder());
    }
    // The same export whole comes back through the staged files, and says what it holds.
    dir.write("whole.json", json);
    writeFiles(dir, {{"bvj0.txt", "changed"}, {"bvj5.txt", "not in the export"}});
    const BackupSummary summary = checkImportFile("whole.json");
    EXPECT_EQ(summary.names, (std::vector<std::string>{"Ann", "Jos\xe9"}));
    EXPECT_EQ(summary.journalEntries, 3);
    (void)restoreImportFile("whole.json", clock);
    Files now = dataFiles(dir);
    now.erase("late.json");
    now.erase("whole.json");
    EXPECT_TRUE(now == sampleFolder());
}

// A document written by hand may give its fields in any order, and leave out the encodings:
// each file still takes the encoding the whole document says, or that its text needs.
TEST(Export, ImportTakesTheFieldsInAnyOrder) {
    Files folder = sampleFolder();
    folder["bvj2.txt"] = "Date: 12/19/2026 07:00:00\r\n\xc3\x81gnes\r\n\r\n";
    folder["bvcravings1.txt"] = "larkwell-cravings\t1\r\n\xe9t\xe9\r\n"; // kept as text
    TempWorkDir dir;
    writeFiles(dir, folder);
    const FixedClock clock(moment);
    nlohmann::ordered_json json =
        nlohmann::ordered_json::parse(exportJson(collectDataFiles(clock), tickedState(clock)));
    ASSERT_FALSE(json["encodings"].empty());
    // The encodings last, after the files they name.
    nlohmann::ordered_json late = json;
    late.erase("encodings");
    late["encodings"] = json["encodings"];
    EXPECT_EQ(filesOf(importJson(late.dump())), folder);
    // Read again into the staged files too, those of the first reading dropped.
    dir.write("late.json", late.dump());
    dir.write("bvj0.txt", "changed");
    (void)restoreImportFile("late.json", clock);
    Files restored = dataFiles(dir);
    restored.erase("late.json");
    EXPECT_EQ(restored, folder);
    // No encodings at all: a journal that Windows-1252 cannot hold, or whose bytes would read as
    // UTF-8, goes in UTF-8; the others as the program writes them.
    nlohmann::ordered_json none = json;
    none.erase("encodings");
    none["absentFiles"] = nlohmann::ordered_json::array();
    for (const auto &name : json["absentFiles"])
        if (name != "bvj3.txt" && name != "bvj4.txt")
            none["absentFiles"].push_back(name);
    none["people"][3]["journal"] = {{{"date", "12/19/2026 07:00:00"}, {"text", "\xc5\x81ukasz"}}};
    none["people"][4]["journal"] = {
        {{"date", "12/19/2026 07:00:00"}, {"text", "\xc3\x83\xc2\xa9"}}};
    const Files imported = filesOf(importJson(none.dump()));
    EXPECT_EQ(imported.at("bvj1.txt"), folder["bvj1.txt"]);
    EXPECT_EQ(imported.at("bvj2.txt"), "Date: 12/19/2026 07:00:00\r\n\xc1gnes\r\n\r\n");
    EXPECT_EQ(imported.at("bvj3.txt"), "Date: 12/19/2026 07:00:00\r\n\xc5\x81ukasz\r\n\r\n");
    EXPECT_EQ(imported.at("bvj4.txt"), "Date: 12/19/2026 07:00:00\r\n\xc3\x83\xc2\xa9\r\n\r\n");
}

TEST(Export, CsvGivesNumbersDatesAndNoFormulas) {
    TempWorkDir dir;
    Files folder = sampleFolder();
    folder["brenvale.dat"].replace(folder["brenvale.dat"].find("Ann"), 3, "=1+2 \"A\", B");
    writeFiles(dir, folder);
    const FixedClock clock(moment);
    const AppState state = tickedState(clock);
    const std::string csv = exportCsv(state);
    const std::string header =
        "\"Name\",\"Quit\",\"Cigarettes a day\",\"Cost of a pack\",\"Currency symbol\","
        "\"Currency code\",\"Cigarettes not smoked\",\"Money saved\",\"Time not smoked\"\r\n";
    ASSERT_TRUE(csv.starts_with(header)) << csv;
    std::string money(state.grid.cell(0, 2).substr(1));
    money.erase(std::remove(money.begin(), money.end(), ','), money.end());
    EXPECT_EQ(csv.substr(header.size(), csv.find("\r\n", header.size()) - header.size()),
              "\"'=1+2 \"\"A\"\", B\",\"2026-12-01T07:00:00\",\"20\",\"10\",\"$\",\"\",\"" +
                  std::string(state.grid.cell(0, 1)) + "\",\"" + money + "\",\"" +
                  std::string(state.grid.cell(0, 3)) + "\"")
        << csv;
    EXPECT_NE(csv.find("\"\xe2\x82\xac\",\"EUR\""), std::string::npos) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);

    for (const auto &[symbol, code] :
         std::vector<std::pair<std::string, std::string>>{{"\xc2\xa3", "GBP"},
                                                          {" \xe2\x82\xac ", "EUR"},
                                                          {"$", ""},
                                                          {"kr", ""},
                                                          {"CHF", "CHF"},
                                                          {"R$", "BRL"},
                                                          {"", ""}})
        EXPECT_EQ(currencyCode(symbol), code) << symbol;
}

TEST(Export, TextIsADocumentAndRefusesToBeEmpty) {
    TempWorkDir dir;
    Files folder = sampleFolder();
    folder.erase("bvj0.txt");
    writeFiles(dir, folder);
    const FixedClock clock(moment);
    const AppState state = tickedState(clock);
    const std::string figures = [&state](int row) {
        return "Cigarettes not smoked: " + std::string(state.grid.cell(row, 1)) +
               "\nMoney saved: " + cp1252ToUtf8(state.grid.cell(row, 2)) +
               "\nTime not smoked: " + std::string(state.grid.cell(row, 3)) + "\n\n";
    }(0);
    const std::string text = exportText(collectDataFiles(clock), state);
    const std::string ann = "Larkwell: journals and quit figures\n"
                            "===================================\n\n"
                            "Exported: 2026-12-20 07:45:12\n\n"
                            "Ann\n---\n\n"
                            "Quit: 2026-12-01 07:00:00\n" +
                            figures + "(no journal entries)\n\n";
    EXPECT_EQ(text.substr(0, ann.size()), ann);
    // The underline counts characters: "José" is four, five bytes.
    EXPECT_EQ(text.substr(ann.size(), 12), "Jos\xc3\xa9\n----\n\n");
    EXPECT_TRUE(text.ends_with("Date: 12/18/2026 22:10:00\nCaf\xc3\xa9 without a cigarette.\n\n"))
        << text;

    TempWorkDir empty;
    EXPECT_THROW((void)exportText(collectDataFiles(clock), tickedState(clock)), CalcError);
}

} // namespace
} // namespace larkwell
