// SPDX-License-Identifier: GPL-3.0-or-later
// The files are the same in every language: the windows show their own forms, but what they
// write is the stored form, byte for byte.
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/clipboard/ClipboardSettings.h"
#include "core/cravings/QuitAttempts.h"
#include "core/entry/EntryModel.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/DisplayStyle.h"
#include "core/journal/JournalModel.h"
#include "core/milestones/MilestonesModel.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace larkwell {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedUiServices;
using testing::TempWorkDir;

// Every file of the folder, by name.
std::map<std::string, std::string> filesOf(const TempWorkDir &dir) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir.path())) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = dir.read(entry.path().filename().string());
    }
    return files;
}

// A person's day with the program, from a fresh folder: the entry window's Accept, a new start
// date typed in the language's form, a journal entry with the quit sentence, a clipboard
// template with every variable, a slip that starts a new attempt. Returns the folder's files.
std::map<std::string, std::string> aDayIn(std::string_view language, std::string_view startDate) {
    EXPECT_TRUE(applyDisplayLanguage(language));
    const TempWorkDir dir;
    FixedClock clock(makeDateTime({2024, 6, 15}, {14, 37, 52}));
    ScriptedUiServices ui;
    AppState state;

    EntryModel entry;
    entry.load(state.table, 0, clock);
    entry.typeInto(EntryField::Name, "Ann");
    entry.typeInto(EntryField::Date, "04/05/1998"); // the window hands over the stored form
    entry.typeInto(EntryField::Cost, "1234.5");
    entry.typeInto(EntryField::Currency, "\x80");
    EXPECT_TRUE(entry.accept(state));
    EXPECT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);

    MilestonesModel milestones;
    milestones.load();
    milestones.activate(state, clock, ui);
    ui.inputs.push_back(std::string(startDate));
    EXPECT_TRUE(milestones.changeStartDate(state, clock, ui));

    JournalModel journal(state, clock, ui);
    journal.load();
    journal.newEntry();
    journal.insertQuitSentence();
    EXPECT_TRUE(journal.addToJournal());

    EXPECT_TRUE(saveTemplate(state,
                             "<time not smoked> <cigarettes not smoked> <money saved> "
                             "<current date and time> <quit date and time> <start date and time>",
                             ui));

    CravingRecord slip;
    slip.moment = clock.now();
    slip.slip = true;
    slip.note = "one at the party";
    logCraving(state, slip, SlipAnswer::StartNewAttempt);

    applyDisplayLanguage("en");
    return filesOf(dir);
}

TEST(StoredForms, EveryFileIsTheSameInEveryLanguage) {
    const std::map<std::string, std::string> english = aDayIn("en", "03/17/1991 08:00:00");
    ASSERT_TRUE(english.contains("brenvale.dat"));
    ASSERT_TRUE(english.contains("bvstart.dat"));
    for (const char *name : {"bv$.dat", "bvj0.txt", "bvclip0.dat"})
        EXPECT_TRUE(english.contains(name)) << name;
    struct Case {
        std::string_view language;
        std::string_view startDate; // 03/17/1991 08:00:00 as typed in that language
    };
    for (const Case &c : {Case{"de", "17.03.1991 08:00:00"}, Case{"fr", "17/03/1991 08:00:00"},
                          Case{"es", "17/03/1991 8:00:00"}, Case{"nl", "17-03-1991 08:00:00"}}) {
        SCOPED_TRACE(std::string(c.language));
        const std::map<std::string, std::string> files = aDayIn(c.language, c.startDate);
        ASSERT_EQ(files.size(), english.size());
        for (const auto &[name, bytes] : english) {
            ASSERT_TRUE(files.contains(name)) << name;
            EXPECT_EQ(files.at(name), bytes) << name;
        }
    }
}

// A start date typed in another language's form is refused, not read the English way.
TEST(StoredForms, AStartDateInTheFilesFormIsRefusedInGerman) {
    const TempWorkDir dir;
    FixedClock clock(makeDateTime({2024, 6, 15}, {14, 37, 52}));
    ScriptedUiServices ui;
    AppState state;
    state.table[0].name = "Ann";
    state.table[0].quitDate = "04/05/1998";
    state.table[0].quitTime = "08:30:00";
    state.table[0].cigarettesPerDay = "20";
    state.table[0].costPerPack = "2.00";
    state.table[0].smokingStartDateTime = "03/17/1991 00:00:01";
    selectRow(state, 0);
    ASSERT_TRUE(applyDisplayLanguage("de"));
    MilestonesModel milestones;
    milestones.load();
    milestones.activate(state, clock, ui);
    ui.inputs.push_back("04/05/1995");
    EXPECT_FALSE(milestones.changeStartDate(state, clock, ui));
    ASSERT_FALSE(ui.prompts.empty());
    EXPECT_EQ(ui.prompts.back().defaultText, "17.03.1991 00:00:01");
    EXPECT_EQ(state.table[0].smokingStartDateTime, "03/17/1991 00:00:01");
    applyDisplayLanguage("en");
}

} // namespace
} // namespace larkwell
