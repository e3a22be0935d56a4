// SPDX-License-Identifier: GPL-3.0-or-later
// Writers that read a data file and write it back must not undo a change that another program
// (the sync, an editor) made in between: they apply their change to the file as it stands.
#include "TempWorkDir.h"
#include "core/cravings/CravingFiles.h"
#include "core/data/FileVersion.h"
#include "core/foundation/FileFaultSeam.h"
#include "core/foundation/FileIdentity.h"
#include "core/journal/Journal.h"
#include "core/prices/PriceHistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::TempWorkDir;
namespace fs = std::filesystem;

// Puts `bytes` in place of `name` as the sync does: a new file renamed over the old one.
void replaceFromOutside(const std::string &name, const std::string &bytes) {
    {
        std::ofstream out(name + ".incoming", std::ios::binary);
        out << bytes;
    }
    fs::rename(name + ".incoming", name);
}

// The outside replacement happens while the writer's new file is being made, after the writer
// read the old one: at the sync of its staged copy, the last step before its rename.
struct Outside {
    std::string target;
    std::string bytes;
    int times = 1; // how many of the writer's attempts it spoils
};
Outside *outside = nullptr;

int replaceWhileStaging(FileOperation operation, const char *path) {
    const std::string staged = path;
    if (outside != nullptr && outside->times > 0 && operation == FileOperation::Sync &&
        staged.rfind(outside->target + ".", 0) == 0) {
        --outside->times;
        replaceFromOutside(outside->target, outside->bytes);
    }
    return 0;
}

class OutsideChange : public ::testing::Test {
  protected:
    void SetUp() override { setFileFaultHookForTesting(&replaceWhileStaging); }
    void TearDown() override {
        setFileFaultHookForTesting(nullptr);
        outside = nullptr;
    }
    TempWorkDir dir;
};

const std::string cravingsHeader = "larkwell-cravings\t1";
const std::string pricesHeader = "larkwell-prices\t1";

CravingRecord cravingAt(int hour) {
    CravingRecord record;
    record.moment = makeDateTime({2026, 12, 2}, {hour, 0, 0});
    record.intensity = 3;
    return record;
}

TEST_F(OutsideChange, WritersApplyTheirChangeToTheFileAsItStandsNow) {
    const std::string first = crlfLines({"Date: 12/01/2026 08:00:00", "first", ""});
    const std::string theirs = crlfLines({"Date: 12/01/2026 09:00:00", "from the desk", ""});
    // A long entry goes through a new file, which would hold the journal as it was read.
    const std::string longText(5000, 'x');
    const std::string ours = crlfLines({"Date: 12/02/2026 10:00:00", longText, ""});

    struct Case {
        const char *what;
        std::string name;
        std::string before;
        std::string theirs;
        std::function<void()> write;
        std::string after;
    };
    const std::string craving1 = cravingLine(cravingAt(8));
    const std::string craving2 = cravingLine(cravingAt(9));
    const std::string craving3 = cravingLine(cravingAt(10));
    const std::vector<Case> cases = {
        {"a long journal entry", "bvj0.txt", first, first + theirs,
         [&] { appendJournalEntry("bvj0.txt", "Date: 12/02/2026 10:00:00", longText); },
         first + theirs + ours},
        {"a craving", "bvcravings0.txt", crlfLines({cravingsHeader, craving1}),
         crlfLines({cravingsHeader, craving1, craving2}), [] { appendCraving(cravingAt(10)); },
         crlfLines({cravingsHeader, craving1, craving2, craving3})},
        {"an earlier price", "bvprices0.txt",
         crlfLines({pricesHeader, "2026-10-01T00:00:00\t8.00"}),
         crlfLines({pricesHeader, "2026-10-01T00:00:00\t8.00", "2026-11-01T00:00:00\t9.00"}),
         [] {
             (void)changePricesFile(0, [](PriceHistory &history) {
                 history.add(makeDateTime({2026, 12, 1}, {0, 0, 0}), "9.50");
             });
         },
         crlfLines({pricesHeader, "2026-10-01T00:00:00\t8.00", "2026-11-01T00:00:00\t9.00",
                    "2026-12-01T00:00:00\t9.50"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(c.name, c.before);
        Outside replacement{c.name, c.theirs};
        outside = &replacement;
        c.write();
        outside = nullptr;
        EXPECT_EQ(replacement.times, 0) << "the replacement never happened";
        EXPECT_EQ(dir.read(c.name), c.after);
    }
}

TEST_F(OutsideChange, AFileReplacedUnderEveryAttemptIsLeftAsTheOtherProgramMadeIt) {
    dir.write("bvcravings0.txt", crlfLines({cravingsHeader}));
    const std::string theirs = crlfLines({cravingsHeader, cravingLine(cravingAt(9))});
    Outside replacement{"bvcravings0.txt", theirs, 100};
    outside = &replacement;
    EXPECT_THROW(appendCraving(cravingAt(10)), FileKeptChanging);
    outside = nullptr;
    EXPECT_EQ(dir.read("bvcravings0.txt"), theirs);
}

TEST_F(OutsideChange, StillTheOneReadByIdentityOrByItsBytes) {
    dir.write("brenvale.dat", "Ann\r\n");
    const FileVersion read = readVersioned("brenvale.dat").version;
    EXPECT_TRUE(stillTheOneRead("brenvale.dat", read));
    // The sync brought the same bytes: nothing changed that a writer would undo.
    replaceFromOutside("brenvale.dat", "Ann\r\n");
    EXPECT_TRUE(stillTheOneRead("brenvale.dat", read));
    // The same size, other bytes.
    replaceFromOutside("brenvale.dat", "Bea\r\n");
    EXPECT_FALSE(stillTheOneRead("brenvale.dat", read));
    fs::remove("brenvale.dat");
    EXPECT_FALSE(stillTheOneRead("brenvale.dat", read));
    const FileVersion missing = readVersioned("brenvale.dat").version;
    EXPECT_FALSE(missing.identity.exists);
    EXPECT_TRUE(stillTheOneRead("brenvale.dat", missing));
}

TEST_F(OutsideChange, TheProgramsOwnWritesAreToldApart) {
    appendCraving(cravingAt(8));
    EXPECT_TRUE(standsAsWrittenHere("bvcravings0.txt"));
    appendJournalEntry("bvj0.txt", "Date: 12/02/2026 10:00:00", "short");
    appendJournalEntry("bvj0.txt", "Date: 12/02/2026 11:00:00", "in place");
    EXPECT_TRUE(standsAsWrittenHere("bvj0.txt"));
    replaceFromOutside("bvj0.txt", "edited\r\n");
    EXPECT_FALSE(standsAsWrittenHere("bvj0.txt"));
    EXPECT_FALSE(standsAsWrittenHere("never-written.txt"));
}

} // namespace
} // namespace larkwell
