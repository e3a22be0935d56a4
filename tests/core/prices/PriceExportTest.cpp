// SPDX-License-Identifier: GPL-3.0-or-later
#include "People.h"
#include "TempWorkDir.h"

#include "core/backup/BackupFiles.h"
#include "core/backup/Export.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace larkwell {
namespace {

using testing::TempWorkDir;

// Checks that price histories survive a JSON export and import, and that damaged price records are
// refused. Both tests write data files into a temporary directory, load the person table, select a
// row and export the collected files together with the state. The first then reads records and
// figures out of the JSON and compares the reimported files with the collected ones, while the
// second spoils the JSON before importing it. Files are compared as a map from name to bytes, so
// their order in the backup does not matter.
std::map<std::string, std::string> filesOf(const BackupContents &contents) {
    std::map<std::string, std::string> files;
    for (const ArchiveMember &file : contents.files)
        files[file.name] = file.bytes;
    return files;
}

TEST(PriceExport, GivesThePeriodsAsRecordsAndImportsThemBack) {
    TempWorkDir dir;
    dir.write(peopleFileName,
              testing::peopleFileText({{"01/01/2016", "00:00:00", "20", "11.00", "Ann"},
                                       {"01/01/2020", "00:00:00", "10", "5", "Bo"}}));
    dir.write("bvprices0.txt", "larkwell-prices\t1\r\n2017-01-01T00:00:00\t6.00\r\n"
                               "2018-01-01T00:00:00\t6.50\r\n");
    // A later version's field and a bad line: only the file's own text brings them back.
    dir.write("bvprices1.txt", "larkwell-prices\t2\r\n2021-01-01T00:00:00\t4\tlater\r\nbad\r\n");
    const FixedClock clock(parseDateTime("01/04/2027 12:00:00"));
    const BackupContents files = collectDataFiles(clock);
    AppState state;
    loadPersonTable(state.table, DefaultFiles::KeepInMemory);
    (void)loadPriceHistories(state);
    selectRow(state, 0);
    (void)refreshStatistics(state, clock);
    const std::string text = exportJson(files, state);

    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["people"][0]["prices"],
              nlohmann::json::parse(R"([{"until": "2017-01-01T00:00:00", "cost": "6.00"},
                                        {"until": "2018-01-01T00:00:00", "cost": "6.50"}])"));
    // The last price runs for 3,290.5 days, from 01/01/2018 to noon on 01/04/2027: 2,196.00 +
    // 2,372.50 + 36,195.50 = 40,764.00.
    EXPECT_EQ(json["people"][0]["figures"]["moneySaved"],
              "$40,764.00"); // 366 x 6.00 + 365 x 6.50, then 11.00
    EXPECT_TRUE(json["people"][2]["prices"].is_null());
    // The two records are enough to rebuild this file byte for byte, so its text is not exported
    // as well.
    EXPECT_FALSE(json["fileTexts"].contains("bvprices0.txt"));
    EXPECT_TRUE(json["fileTexts"].contains("bvprices1.txt"));
    EXPECT_EQ(filesOf(importJson(text)), filesOf(files));
}

TEST(PriceExport, ImportRefusesADuplicateOrABadCost) {
    TempWorkDir dir;
    dir.write(peopleFileName,
              testing::peopleFileText({{"01/01/2016", "00:00:00", "20", "11.00", "Ann"}}));
    dir.write("bvprices0.txt", "larkwell-prices\t1\r\n2017-01-01T00:00:00\t6.00\r\n");
    const FixedClock clock(parseDateTime("01/04/2027 12:00:00"));
    AppState state;
    loadPersonTable(state.table, DefaultFiles::KeepInMemory);
    selectRow(state, 0);
    const std::string text = exportJson(collectDataFiles(clock), state);
    // Each list breaks one rule: the same moment twice, a cost of zero, a thirteenth month.
    for (const char *records : {R"([{"until": "2017-01-01T00:00:00", "cost": "6"},
              {"until": "2017-01-01T00:00:00", "cost": "7"}])",
                                R"([{"until": "2017-01-01T00:00:00", "cost": "0"}])",
                                R"([{"until": "2017-13-01T00:00:00", "cost": "6"}])"}) {
        // Parsing the good text afresh each time keeps one bad list from carrying over to the
        // next.
        nlohmann::json json = nlohmann::json::parse(text);
        json["people"][0]["prices"] = nlohmann::json::parse(records);
        EXPECT_THROW((void)importJson(json.dump()), CalcError) << records;
    }
}

} // namespace
} // namespace larkwell
