// SPDX-License-Identifier: GPL-3.0-or-later
// Every writer of the program, walked through a failure at every file operation it makes: the
// n-th open, write, flush, sync or rename fails, for every n that the writer reaches. Whatever
// fails, the data folder holds either the previous files, whole, or the new ones, whole, with no
// temporary file left; a failure reaches the user as the writer's own message; and a change the
// user is told was saved is on disk.
#include "FileFaults.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/clipboard/ClipboardSettings.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/FolderAccess.h"
#include "core/data/PersonFiles.h"
#include "core/data/ShippedFiles.h"
#include "core/entry/EntryModel.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/journal/JournalModel.h"
#include "core/milestones/MilestonesModel.h"
#include "core/progress/NotificationSetting.h"
#include "core/state/AppState.h"
#include "core/stats/DisplayOptions.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::FileFaults;
using testing::fileOperations;
using testing::operationName;
using testing::peopleFileText;
using testing::ScriptedUiServices;
using testing::TempWorkDir;

// Every entry of the folder with its bytes; a directory or a link shows as such.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const TempWorkDir &dir) {
    Snapshot files;
    for (const std::string &name : dir.entries())
        files[name] =
            std::filesystem::is_regular_file(dir.path() / name) ? dir.read(name) : "(not a file)";
    return files;
}

// What one writer works on: the files of a data folder in use, loaded as the program loads
// them, a scripted desktop and a fixed clock.
struct World {
    ScriptedUiServices ui;
    FixedClock clock{parseDateTime("12/20/2026 07:45:12")};
    AppState state;

    // The messages shown since the first `count`, joined by a line end ("" for none).
    [[nodiscard]] std::string messagesSince(std::size_t count) const {
        std::string texts;
        for (std::size_t i = count; i < ui.messages.size(); ++i)
            texts += (texts.empty() ? "" : "\n") + ui.messages[i].text;
        return texts;
    }

    // The last message the user saw, or "" when none.
    [[nodiscard]] std::string lastMessage() const {
        return ui.messages.empty() ? std::string() : ui.messages.back().text;
    }
};

struct Writer {
    std::string name;
    // Files put in the folder before the writer runs, beyond those every folder has.
    std::map<std::string, std::string> extraFiles;
    std::vector<std::string> missingFiles; // of those every folder has, the ones removed
    // Runs the writer as its window does; returns what the user is told last ("" for nothing).
    std::function<std::string(World &)> run;
    std::string successText;
    std::vector<std::string> failureTexts;
    // A failure after a first file was created complete may keep it (a default template).
    bool failureMayKeepNewFiles = false;
    // Checks what the program holds in memory afterwards.
    std::function<void(const World &, bool failed)> checkMemory;
    // Whether the folder is loaded as the program starts before the writer runs.
    bool loadFirst = true;
};

const std::map<std::string, std::string> &everyFolder() {
    static const std::map<std::string, std::string> files = {
        {peopleFileName, peopleFileText({{"03/14/2019", "08:30:00", "20", "4.35", "Ann"},
                                         {"11/02/2024", "22:10:05", "15", "6.10", "Bo"}})},
        {currencyFileName, crlfLines({"$", "\x80", "$", "$", "$", "$", "$", "$", "$", "$"})},
        {startFileName,
         crlfLines({"05/05/1985 10:00:00", "01/01/1980 00:00:00", "01/01/1980 00:00:00",
                    "01/01/1980 00:00:00", "01/01/1980 00:00:00", "01/01/1980 00:00:00",
                    "01/01/1980 00:00:00", "01/01/1980 00:00:00", "01/01/1980 00:00:00",
                    "01/01/1980 00:00:00"})},
        {minutesFileName, crlfLines({" 7 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ",
                                     " 10 ", " 10 "})},
        {colorFileName, crlfLines({" 8 "})},
        {"bvclip0.dat", crlfLines({"I am <name>.", "Not smoked: <cigarettes not smoked>."})},
        {"bvj0.txt", crlfLines({"Date: 12/19/2026 07:00:00", "A good day.", ""})},
    };
    return files;
}

void setUp(TempWorkDir &dir, World &world, const Writer &writer) {
    for (const auto &[name, bytes] : everyFolder())
        dir.write(name, bytes);
    for (const auto &[name, bytes] : writer.extraFiles)
        dir.write(name, bytes);
    for (const std::string &name : writer.missingFiles)
        std::filesystem::remove(dir.path() / name);
    if (!writer.loadFirst)
        return;
    loadPersonTable(world.state.table);
    loadBackgroundColor(world.state);
    selectRow(world.state, 0);
    refreshStatistics(world.state, world.clock);
    refreshStatistics(world.state, world.clock);
}

std::string acceptRenamingAnn(World &world) {
    EntryModel model;
    model.load(world.state.table, 0, world.clock);
    model.typeInto(EntryField::Name, "Ann Marie");
    model.selectRow(1);
    model.pick(EntryField::Currency, "\xA3");
    try {
        model.accept(world.state);
        return {};
    } catch (const std::exception &error) {
        return acceptFailureText(error);
    }
}

void checkAcceptedTable(const World &world, bool failed) {
    const PersonTable &table = world.state.table;
    EXPECT_EQ(table[0].name, failed ? "Ann" : "Ann Marie");
    EXPECT_EQ(table[1].name, "Bo");
    EXPECT_EQ(table[1].currencySymbol, failed ? "\x80" : "\xA3");
    EXPECT_EQ(table[1].quitDate, "11/02/2024");
}

// Messages name a file with the data folder's path, which differs for every folder of the walk.
std::string withoutFolderPath(std::string text) {
    const std::string folder = dataFilePathText("");
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
        text.erase(at, folder.size());
    return text;
}

// The installation's folder of shipped files, outside every data folder of the walk: the
// information texts of an earlier version (which the data folder holds) are to be updated, and
// the picture (which it lacks) copied.
constexpr std::string_view shippedTextsBefore = "the texts as first shipped\r\n";
constexpr std::string_view shippedTextsNow = "the texts as shipped now\r\n";
constexpr std::string_view shippedPicture = "BM a picture";

class ShippedFolder {
  public:
    ShippedFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "larkwell-shipped-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create the shipped folder");
        path_ = pattern;
        write(std::string(shippedHashListName), sha256Hex(shippedTextsBefore) + "  bvinfo\n" +
                                                    sha256Hex(shippedTextsNow) + "  bvinfo\n" +
                                                    sha256Hex(shippedPicture) + "  clouds.bmp\n");
        write("bvinfo", shippedTextsNow);
        write("clouds.bmp", shippedPicture);
    }
    ~ShippedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ShippedFolder(const ShippedFolder &) = delete;
    ShippedFolder &operator=(const ShippedFolder &) = delete;
    [[nodiscard]] const std::filesystem::path &path() const { return path_; }

  private:
    void write(const std::string &name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::filesystem::path path_;
};

const ShippedFolder &shippedFolder() {
    static const ShippedFolder folder;
    return folder;
}

// Brings the shipped files in as every start does; the names of those that did not come in.
std::string bringInShipped(World &) {
    std::string notBroughtIn;
    for (const ShippedFileResult &result :
         bringInShippedFiles(shippedFolder().path(), std::filesystem::current_path()))
        if (result.outcome != ShippedFileOutcome::Updated &&
            result.outcome != ShippedFileOutcome::Copied)
            notBroughtIn += (notBroughtIn.empty() ? "" : " ") + result.name;
    return notBroughtIn;
}

std::vector<Writer> writers() {
    const std::string unreadablePeople =
        acceptFailureText(PeopleSaveError(PeopleSaveError::Kind::PeopleFileUnreadable, "injected"));
    std::vector<Writer> list;
    list.push_back({"accept",
                    {},
                    {},
                    acceptRenamingAnn,
                    "",
                    {saveFailedText, unreadablePeople},
                    false,
                    checkAcceptedTable});
    // The first Accept in a new folder: undoing it removes the people file again.
    list.push_back({"first accept",
                    {},
                    {peopleFileName, currencyFileName},
                    [](World &world) {
                        EntryModel model;
                        model.load(world.state.table, 0, world.clock);
                        model.typeInto(EntryField::Name, "Cy");
                        try {
                            model.accept(world.state);
                            return std::string();
                        } catch (const std::exception &error) {
                            return acceptFailureText(error);
                        }
                    },
                    "",
                    {saveFailedText},
                    false,
                    [](const World &world, bool failed) {
                        EXPECT_EQ(world.state.table[0].name, failed ? "" : "Cy");
                    }});
    list.push_back({"colour",
                    {},
                    {},
                    [](World &world) {
                        // As the colour link does: the new colour shows, a failure is told.
                        try {
                            changeBackgroundColor(world.state);
                            return std::string();
                        } catch (const CalcError &) {
                            return std::string("Unable to save background color");
                        }
                    },
                    "",
                    {"Unable to save background color"},
                    false,
                    {}});
    list.push_back({"template save",
                    {},
                    {},
                    [](World &world) {
                        (void)saveTemplate(world.state, "Now <name>\r\nand more", world.ui);
                        return world.lastMessage();
                    },
                    "",
                    {saveFailedTemplateText},
                    false,
                    {}});
    list.push_back({"template created by a copy",
                    {},
                    {"bvclip0.dat"},
                    [](World &world) {
                        (void)copyToClipboard(world.state, world.ui, world.clock,
                                              Confirmation::Suppress);
                        return world.lastMessage();
                    },
                    "",
                    {templateUnusableText(0)},
                    true,
                    {}});
    list.push_back({"journal entry",
                    {},
                    {},
                    [](World &world) {
                        JournalModel model(world.state, world.clock, world.ui);
                        model.load();
                        model.newEntry();
                        model.setDraft("Walked instead.");
                        const bool added = model.addToJournal();
                        EXPECT_EQ(model.draft(), added ? "" : "Walked instead.");
                        return world.lastMessage();
                    },
                    journalUpdatedText,
                    {journalNotSavedText("bvj0.txt")},
                    false,
                    {}});
    list.push_back({"journal deleted",
                    {},
                    {},
                    [](World &world) {
                        JournalModel model(world.state, world.clock, world.ui);
                        model.load();
                        model.deleteJournal();
                        return world.lastMessage();
                    },
                    journalErasedText("Ann"),
                    {journalNotErasedText("bvj0.txt")},
                    false,
                    {}});
    // The milestones window: a new start date, then new minutes per cigarette.
    list.push_back({"start date",
                    {},
                    {},
                    [](World &world) {
                        MilestonesModel model;
                        model.load();
                        model.activate(world.state, world.clock, world.ui);
                        const std::size_t shown = world.ui.messages.size();
                        world.ui.inputs.push_back("04/05/1995 10:00:00");
                        EXPECT_TRUE(model.changeStartDate(world.state, world.clock, world.ui));
                        return world.messagesSince(shown);
                    },
                    "",
                    {startDateNotSavedText()},
                    false,
                    [](const World &world, bool) {
                        // Held for the session either way.
                        EXPECT_EQ(world.state.table[0].smokingStartDateTime, "04/05/1995 10:00:00");
                    }});
    list.push_back({"minutes",
                    {},
                    {},
                    [](World &world) {
                        MilestonesModel model;
                        model.load();
                        model.activate(world.state, world.clock, world.ui);
                        const std::size_t shown = world.ui.messages.size();
                        model.typeMinutes("12");
                        model.enterMinutes(world.state, world.clock, world.ui);
                        return world.messagesSince(shown);
                    },
                    "",
                    {minutesNotSavedText()},
                    false,
                    [](const World &world, bool) {
                        EXPECT_EQ(world.state.table[0].minutesPerCigarette, "12");
                    }});
    list.push_back({"notification setting",
                    {},
                    {},
                    [](World &) {
                        try {
                            writeNotificationChoice(NotificationChoice::None);
                            return std::string();
                        } catch (const CalcError &) {
                            return std::string(notificationSaveFailedText);
                        }
                    },
                    "",
                    {notificationSaveFailedText},
                    false,
                    {}});
    // At start-up, side files that are missing are written with their defaults.
    list.push_back({"start-up repair",
                    {},
                    {currencyFileName, startFileName, minutesFileName},
                    [](World &world) {
                        loadPersonTable(world.state.table);
                        for (const char *name : {currencyFileName, startFileName, minutesFileName})
                            if (!std::filesystem::exists(name))
                                return std::string("defaults kept in memory only");
                        return std::string();
                    },
                    "",
                    {"defaults kept in memory only"},
                    true,
                    [](const World &world, bool) {
                        EXPECT_EQ(world.state.table[0].smokingStartDateTime, defaultSmokingStart);
                        EXPECT_EQ(world.state.table[9].minutesPerCigarette, "10");
                        EXPECT_EQ(world.state.table[9].currencySymbol, "$");
                    },
                    false});
    // At start-up, the shipped files come in: each through a temporary file, like a data file.
    list.push_back({"shipped files",
                    {{"bvinfo", std::string(shippedTextsBefore)}},
                    {},
                    bringInShipped,
                    "",
                    // A copy of the information texts that cannot be read is the user's own.
                    {"bvinfo", "clouds.bmp", std::string(shippedHashListName)},
                    true,
                    {},
                    false});
    for (Writer &writer : list)
        for (std::string &text : writer.failureTexts)
            text = withoutFolderPath(text);
    return list;
}

// Whatever a writer leaves in the data folder is a file the registry knows: its clean-up, the
// hostile corpus and the tests all cover the registry, so a file missing there goes unguarded.
TEST(FileFaultWalk, EveryFileAWriterLeavesIsInTheRegistry) {
    for (const Writer &writer : writers()) {
        SCOPED_TRACE(writer.name);
        TempWorkDir dir;
        World world;
        setUp(dir, world, writer);
        (void)writer.run(world);
        for (const auto &entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            const std::string path = std::filesystem::relative(entry.path(), dir.path()).string();
            EXPECT_NE(findDataFile(path), nullptr) << path << " is not in the registry";
        }
    }
}

TEST(FileFaultWalk, EveryWriterSurvivesAFailureAtEveryPoint) {
    int points = 0;
    for (const Writer &writer : writers()) {
        SCOPED_TRACE(writer.name);
        // The run without a fault: what the folder holds before and after, and how many of each
        // operation the writer makes.
        Snapshot before;
        Snapshot after;
        std::map<FileOperation, int> counts;
        {
            TempWorkDir dir;
            World world;
            setUp(dir, world, writer);
            before = snapshot(dir);
            FileFaults counting;
            ASSERT_EQ(writer.run(world), writer.successText);
            for (FileOperation operation : fileOperations)
                counts[operation] = counting.count(operation);
            after = snapshot(dir);
            ASSERT_NE(before, after) << "the writer wrote nothing";
            if (writer.checkMemory)
                writer.checkMemory(world, false);
        }
        int writerPoints = 0;
        for (FileOperation operation : fileOperations) {
            writerPoints += counts[operation];
            for (int number = 1; number <= counts[operation]; ++number) {
                SCOPED_TRACE(operationName(operation) + " " + std::to_string(number));
                ++points;
                TempWorkDir dir;
                World world;
                setUp(dir, world, writer);
                std::string told;
                {
                    FileFaults fault(operation, number);
                    told = withoutFolderPath(writer.run(world));
                    ASSERT_TRUE(fault.injected());
                }
                const Snapshot now = snapshot(dir);
                const bool failed = told != writer.successText;
                if (failed) {
                    EXPECT_NE(
                        std::find(writer.failureTexts.begin(), writer.failureTexts.end(), told),
                        writer.failureTexts.end())
                        << "told: " << told;
                    if (writer.failureMayKeepNewFiles) {
                        for (const auto &[name, bytes] : now) {
                            const bool old = before.contains(name) && before.at(name) == bytes;
                            const bool fresh = after.contains(name) && after.at(name) == bytes;
                            EXPECT_TRUE(old || fresh) << name;
                        }
                    } else {
                        EXPECT_EQ(now, before);
                    }
                } else {
                    // Told nothing went wrong: then everything is saved.
                    EXPECT_EQ(now, after);
                }
                if (writer.checkMemory)
                    writer.checkMemory(world, failed);
            }
        }
        std::cout << writer.name << ": " << writerPoints << " fault points\n";
    }
    std::cout << "fault points injected: " << points << '\n';
    EXPECT_GT(points, 0);
}

} // namespace
} // namespace larkwell
