// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ShippedFiles.h"

#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace larkwell {
namespace {

namespace fs = std::filesystem;
using testing::TempWorkDir;

// Binary mode and the copy of the whole buffer keep the CR LF pairs as they are, so hashes and
// comparisons work on exact bytes. A file that cannot be opened gives an empty string instead of
// an error, so a missing file shows up as a content mismatch.
std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// An existing file is truncated. The stream is a temporary that closes at the end of the
// statement, so the bytes can be read back on the next line. The parent folder must exist already,
// and a failed write goes unreported here.
void writeFile(const fs::path &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The other tests build their lists with sha256Hex itself, so a wrong but consistent hash would
// pass them. These two known digests tie it to the standard, with the empty input covering the
// case of padding alone.
TEST(ShippedFiles, Sha256MatchesKnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// An installation that shipped "texts" in two versions before the current one, and a picture.
class BringInShippedFiles : public ::testing::Test {
  protected:
    // The data folder is created but left empty, so a test that writes nothing there starts from a
    // first run.
    BringInShippedFiles() {
        fs::create_directories(shipped_);
        fs::create_directories(data_);
        writeFile(shipped_ / "texts", current_);
        writeFile(shipped_ / "picture", "BM picture");
        // One line for each known version: the hash, two blanks, the name. "texts" has three
        // lines, of which the last matches the file in place, and "retired" has a line but no
        // file. "picture" comes before "texts", the order in which the tests read the outcomes.
        writeFile(shipped_ / std::string(shippedHashListName),
                  sha256Hex("BM picture") + "  picture\n" + sha256Hex(first_) + "  texts\n" +
                      sha256Hex(second_) + "  texts\n" + sha256Hex(current_) + "  texts\n" +
                      sha256Hex("gone") + "  retired\n");
    }

    // Each call does the real work on data_, so a second call in a test sees what the first one
    // left there. The names and problem texts are dropped, which lets a whole run be compared with
    // one list.
    [[nodiscard]] std::vector<ShippedFileOutcome> bringIn() const {
        std::vector<ShippedFileOutcome> outcomes;
        for (const ShippedFileResult &result : bringInShippedFiles(shipped_, data_))
            outcomes.push_back(result.outcome);
        return outcomes;
    }

    // Must stay the first member: the initialisers of shipped_ and data_ call dir_.path(), and
    // members are initialised in the order of declaration.
    TempWorkDir dir_;
    fs::path shipped_ = dir_.path() / "share";
    fs::path data_ = dir_.path() / "data";
    // The three texts differ so that their hashes do. The constructor lists them all but writes
    // only current_ to the shipped folder.
    std::string first_ = "texts, first version\r\n";
    std::string second_ = "texts, second version\r\n";
    std::string current_ = "texts, current version\r\n";
};

TEST_F(BringInShippedFiles, MissingFilesAreCopiedWithTheUmasksPermissions) {
    // The mask belongs to the whole process, so it is put back before the first expectation and
    // does not leak into other tests.
    const mode_t previous = ::umask(027);
    const std::vector<ShippedFileOutcome> outcomes = bringIn();
    ::umask(previous);
    // A file no longer shipped is not brought in and not reported.
    EXPECT_EQ(outcomes, (std::vector{ShippedFileOutcome::Copied, ShippedFileOutcome::Copied}));
    EXPECT_EQ(readFile(data_ / "texts"), current_);
    EXPECT_EQ(readFile(data_ / "picture"), "BM picture");
    // A new file asks for 0666, and the mask 027 takes away group write and everything for others:
    // 0640. A temporary file's private 0600 left in place would fail here.
    EXPECT_EQ(fs::status(data_ / "texts").permissions(), fs::perms(0640));
    EXPECT_EQ(std::distance(fs::directory_iterator(data_), fs::directory_iterator()), 2)
        << "no temporary file stays behind";
}

TEST_F(BringInShippedFiles, AnEarlierShippedVersionIsReplacedAndKeepsItsPermissions) {
    // Both older versions must be recognised, not just the one before the current. Each pass
    // starts with an old "texts" and no "picture", hence Copied followed by Updated.
    for (const std::string &earlier : {first_, second_}) {
        writeFile(data_ / "texts", earlier);
        // 0600 is narrower than what the usual masks give a new file, so finding it again
        // afterwards shows that the mode was taken from the replaced file.
        fs::permissions(data_ / "texts", fs::perms(0600));
        EXPECT_EQ(bringIn(),
                  (std::vector{ShippedFileOutcome::Copied, ShippedFileOutcome::Updated}));
        EXPECT_EQ(readFile(data_ / "texts"), current_);
        EXPECT_EQ(fs::status(data_ / "texts").permissions(), fs::perms(0600));
        // Without this the second pass would find "picture" in place and report Current for it
        // instead of Copied.
        fs::remove(data_ / "picture");
    }
    // The last pass left the current "texts" and removed "picture", so this run copies the one and
    // finds nothing to do for the other.
    EXPECT_EQ(bringIn(), (std::vector{ShippedFileOutcome::Copied, ShippedFileOutcome::Current}));
}

TEST_F(BringInShippedFiles, WhatTheUserChangedOrPutThereInsteadIsNeverTouched) {
    // One byte more than a shipped version is the user's own.
    writeFile(data_ / "texts", second_ + " ");
    // The link leads to a regular file outside the data folder. A replacement by rename would turn
    // the link into a plain file, which the is_symlink check below would catch.
    writeFile(dir_.path() / "elsewhere", first_);
    fs::create_symlink(dir_.path() / "elsewhere", data_ / "picture");
    EXPECT_EQ(bringIn(), (std::vector{ShippedFileOutcome::Kept, ShippedFileOutcome::Kept}));
    EXPECT_EQ(readFile(data_ / "texts"), second_ + " ");
    EXPECT_TRUE(fs::is_symlink(data_ / "picture"));

    // The same name now belongs to a folder. Index 1 is "texts", since "picture" is reported
    // first.
    fs::remove(data_ / "texts");
    fs::create_directory(data_ / "texts");
    EXPECT_EQ(bringIn()[1], ShippedFileOutcome::Kept);
    EXPECT_TRUE(fs::is_directory(data_ / "texts"));
}

TEST_F(BringInShippedFiles, OldCopiesLeftBehindAreRemovedAndRecentOnesKept) {
    // The time is set after the write, because writing would make the file recent again.
    const auto age = [&](const std::string &name, int seconds) {
        writeFile(data_ / name, "half a copy");
        fs::last_write_time(data_ / name,
                            fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
    };
    // A leftover is a shipped name, a dot and a six-character ending. Name and age must both fit:
    // an hour old is removed, one second old stays, and an hour-old file with another name in
    // front stays too.
    age("texts.Ab12Cd", 3600);
    age("picture.x9y8z7", 3600);
    age("texts.Zz99Zz", 1);        // another start copying right now
    age("notes.txt.Ab12Cd", 3600); // not a shipped file's
    (void)bringIn();
    EXPECT_FALSE(fs::exists(data_ / "texts.Ab12Cd"));
    EXPECT_FALSE(fs::exists(data_ / "picture.x9y8z7"));
    EXPECT_TRUE(fs::exists(data_ / "texts.Zz99Zz"));
    EXPECT_TRUE(fs::exists(data_ / "notes.txt.Ab12Cd"));
}

// A destination that does not exist gives one Failed result for each shipped file instead of an
// exception, so a caller has to look at the outcomes.
TEST_F(BringInShippedFiles, FailuresAreReportedAndNothingHappensWithoutAList) {
    const std::vector<ShippedFileResult> failed =
        bringInShippedFiles(shipped_, dir_.path() / "no such folder");
    ASSERT_EQ(failed.size(), 2U);
    EXPECT_EQ(failed[0].outcome, ShippedFileOutcome::Failed);
    EXPECT_NE(failed[0].problem, "");

    // Without the list no version can be told from a user's own text. The run then ends with a
    // single Failed result and copies nothing, although both shipped files are still there.
    fs::remove(shipped_ / std::string(shippedHashListName));
    const std::vector<ShippedFileResult> noList = bringInShippedFiles(shipped_, data_);
    ASSERT_EQ(noList.size(), 1U);
    EXPECT_EQ(noList[0].outcome, ShippedFileOutcome::Failed);
    EXPECT_TRUE(fs::is_empty(data_));
}

// "texts" ships in English and German, the German text in two versions; a folder holds one
// file "texts" in whichever language it was seeded.
class ShippedLanguages : public ::testing::Test {
  protected:
    ShippedLanguages() {
        fs::create_directories(shipped_);
        fs::create_directories(data_);
        writeFile(shipped_ / "texts", english_);
        writeFile(shipped_ / "texts.de", german_);
        // The language copy has its own name in the list, so each language has a history of its
        // own. The old German hash stands under "texts.de", which is how an old copy named "texts"
        // can be traced to its language.
        writeFile(shipped_ / std::string(shippedHashListName),
                  sha256Hex(english_) + "  texts\n" + sha256Hex(oldGerman_) + "  texts.de\n" +
                      sha256Hex(german_) + "  texts.de\n");
    }

    // Like the fixture above, but with the desktop's language passed on. "texts" and "texts.de"
    // together give one outcome, because they share one name in the data folder.
    [[nodiscard]] std::vector<ShippedFileOutcome> bringIn(std::string_view language) const {
        std::vector<ShippedFileOutcome> outcomes;
        for (const ShippedFileResult &result : bringInShippedFiles(shipped_, data_, language))
            outcomes.push_back(result.outcome);
        return outcomes;
    }

    // First for the same reason as in the fixture above: the two paths are built from it.
    TempWorkDir dir_;
    fs::path shipped_ = dir_.path() / "share";
    fs::path data_ = dir_.path() / "data";
    std::string english_ = "texts in English\r\n";
    std::string oldGerman_ = "Texte, alt\r\n";
    std::string german_ = "Texte auf Deutsch\r\n";
};

TEST_F(ShippedLanguages, ANewFolderIsSeededInTheDesktopsLanguageUnderTheOneName) {
    struct Case {
        std::string_view language;
        std::string expected;
    };
    // "de_CH.UTF-8" finds "texts.de" through its language part alone. "fr" has no copy of its own
    // and the empty text names no language, so both fall back to the plain "texts".
    for (const Case &c : {Case{"de", german_}, Case{"de_CH.UTF-8", german_}, Case{"en", english_},
                          Case{"fr", english_}, Case{"", english_}}) {
        SCOPED_TRACE(std::string(c.language));
        // Each case needs an empty folder. With the copy of the case before still there, the run
        // would keep that language and report no Copied.
        fs::remove_all(data_);
        fs::create_directories(data_);
        EXPECT_EQ(bringIn(c.language), std::vector{ShippedFileOutcome::Copied});
        EXPECT_EQ(readFile(data_ / "texts"), c.expected);
        EXPECT_FALSE(fs::exists(data_ / "texts.de"))
            << "the language copy is not a file of its own";
    }
}

TEST_F(ShippedLanguages, AnExistingFolderKeepsItsLanguageAndItsOwnText) {
    // Seeded in German, started in English: still German, and an old German text is updated
    // to the current German one, not to English.
    writeFile(data_ / "texts", oldGerman_);
    // The hash of the file in place decides, not the language asked for: it is listed under
    // "texts.de", so the replacement comes from there even with "en".
    EXPECT_EQ(bringIn("en"), std::vector{ShippedFileOutcome::Updated});
    EXPECT_EQ(readFile(data_ / "texts"), german_);
    // The German text differs from the shipped English one and still counts as current, because it
    // equals the shipped file of its own language.
    EXPECT_EQ(bringIn("en"), std::vector{ShippedFileOutcome::Current});
    // Seeded in English, started in German: still English.
    writeFile(data_ / "texts", english_);
    EXPECT_EQ(bringIn("de"), std::vector{ShippedFileOutcome::Current});
    EXPECT_EQ(readFile(data_ / "texts"), english_);
    // With "mine" added the hash matches no listed version, so the text is the user's own and
    // stays, whatever the language.
    writeFile(data_ / "texts", german_ + "mine");
    EXPECT_EQ(bringIn("de"), std::vector{ShippedFileOutcome::Kept});
}

// Returns a path and copies nothing. A copy that matches a listed version may be shown in the
// window's language from the shipped folder; a text with changes is shown from the data folder.
TEST_F(ShippedLanguages, TheWindowReadsTheShippedTextOfItsLanguageForAnUnchangedCopy) {
    const auto shown = [&](std::string_view language) {
        return shownShippedFile(shipped_, data_, "texts", language);
    };
    writeFile(data_ / "texts", english_);
    EXPECT_EQ(shown("de"), shipped_ / "texts.de");
    EXPECT_EQ(shown("en"), data_ / "texts");
    EXPECT_EQ(shown("fr"), data_ / "texts"); // no French text shipped: the folder's English
    writeFile(data_ / "texts", oldGerman_);
    EXPECT_EQ(shown("de"), shipped_ / "texts.de");
    // The copy is an unchanged German text, so an English window gets the plain shipped "texts"
    // and not the German one in the folder.
    EXPECT_EQ(shown("en"), shipped_ / "texts");
    writeFile(data_ / "texts", english_ + "mine");
    EXPECT_EQ(shown("de"), data_ / "texts"); // the person's own text is what they see
    fs::remove(data_ / "texts");
    // With no copy in the data folder the answer is still the path there, not the shipped German
    // text.
    EXPECT_EQ(shown("de"), data_ / "texts");
    EXPECT_EQ(readFile(shipped_ / "texts.de"), german_) << "nothing was written";
}

TEST(ShippedHashList, OnlyWellFormedLinesWithBareNamesCount) {
    const TempWorkDir dir;
    const std::string hash(64, 'a');
    // Seven lines, of which two count. The others have one blank instead of two, 63 digits, a
    // letter that is no hex digit, or a name that would lead out of the folder. The last line has
    // no line end and must count all the same.
    writeFile(dir.path() / "list", hash + "  bvinfo\n" + hash + " one-blank\n" +
                                       std::string(63, 'a') + "  short\n" + std::string(64, 'G') +
                                       "  not-hex\n" + hash + "  ../escape\n" + hash + "  ..\n" +
                                       hash + "  clouds.bmp");
    const std::vector<ShippedVersion> versions = readShippedHashList(dir.path() / "list");
    ASSERT_EQ(versions.size(), 2U);
    EXPECT_EQ(versions[0].name, "bvinfo");
    EXPECT_EQ(versions[1].name, "clouds.bmp");
    // The reader throws on a missing list, while bringInShippedFiles reports the same case as a
    // Failed result.
    EXPECT_THROW((void)readShippedHashList(dir.path() / "missing"), std::runtime_error);
}

// The list must name the version in data/ now, or the next version could not replace it.
TEST(ShippedHashList, NamesTheCurrentVersionOfEveryShippedFile) {
    // The real data folder, its path set by the build, so this test checks the shipped files
    // themselves and not samples.
    const fs::path data = LARKWELL_SHIPPED_DATA;
    const std::vector<ShippedVersion> versions =
        readShippedHashList(data / std::string(shippedHashListName));
    for (const fs::directory_entry &entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        // The list cannot hold its own hash: writing the hash into it would change it.
        if (name == shippedHashListName)
            continue;
        const std::string hash = sha256Hex(readFile(entry.path()));
        // Name and hash must match in the same entry. The name alone would let a changed file pass
        // on the line of its older version.
        const bool listed = std::any_of(versions.begin(), versions.end(), [&](const auto &v) {
            return v.name == name && v.sha256 == hash;
        });
        EXPECT_TRUE(listed) << name << " " << hash << " is not in data/shipped.sha256";
    }
}

// The information texts of the release before, untouched in a user's data folder, give way to
// today's; the same texts with a change of the user's own stay.
TEST(ShippedHashList, AnUntouchedInformationFileOfTheReleaseBeforeIsReplaced) {
    const TempWorkDir dir;
    const fs::path shipped = LARKWELL_SHIPPED_DATA;
    const std::string earlier = readFile(fs::path(LARKWELL_EARLIER_DATA) / "bvinfo");
    const std::string current = readFile(shipped / "bvinfo");
    // If the two releases had the same text, the run would report Current and the Updated case
    // below would prove nothing.
    ASSERT_NE(earlier, current);
    // Runs the whole real set into the folder and picks out one file. If "bvinfo" is not reported
    // at all the answer is Failed, which neither expectation below accepts.
    const auto outcomeOfTexts = [&] {
        for (const ShippedFileResult &result : bringInShippedFiles(shipped, dir.path())) {
            if (result.name == "bvinfo")
                return result.outcome;
        }
        return ShippedFileOutcome::Failed;
    };

    writeFile(dir.path() / "bvinfo", earlier);
    EXPECT_EQ(outcomeOfTexts(), ShippedFileOutcome::Updated);
    EXPECT_EQ(readFile(dir.path() / "bvinfo"), current);

    // Two bytes more are enough to change the hash, so the same old text now counts as edited.
    writeFile(dir.path() / "bvinfo", earlier + "\r\n");
    EXPECT_EQ(outcomeOfTexts(), ShippedFileOutcome::Kept);
    EXPECT_EQ(readFile(dir.path() / "bvinfo"), earlier + "\r\n");
}

} // namespace
} // namespace larkwell
