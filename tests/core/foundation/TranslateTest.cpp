// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts in another language: English exactly as written without a hook, the hook's
// texts (UTF-8, handed on in Windows-1252) with one, placeholders filled in one pass, numerus
// forms, and the desktop's language as the C library reads it.

#include "core/foundation/Translate.h"
#include "core/foundation/Language.h"
#include "core/progress/HealthTimeline.h"
#include "core/stats/ElapsedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace larkwell {
namespace {

// A language that knows a few texts; for numerus texts it answers "%n Tag" for 1, else "%n Tage".
std::optional<std::string> germanHook(const char *context, const char *source, int n) {
    const std::string key = std::string(context) + "|" + source;
    if (key == "stats|%n Day(s)")
        return n == 1 ? "%n Tag" : "%n Tage";
    if (key == "stats|%n Hour(s)")
        return n == 1 ? "%n Stunde" : "%n Stunden";
    if (key == "test|Money saved: %1")
        return "Gespart: %1 \xE2\x82\xAC"; // the euro sign in UTF-8
    if (key == "test|%1 has not smoked for %2")
        return "%2 ohne Zigarette: %1";
    return std::nullopt;
}

class WithHook : public ::testing::Test {
  protected:
    void SetUp() override { setTranslationHook(&germanHook); }
    void TearDown() override { setTranslationHook(nullptr); }
};

TEST(Translate, WithoutAHookEveryTextIsTheEnglishOne) {
    ASSERT_FALSE(hasTranslationHook());
    EXPECT_EQ(translate("test", "Money saved: %1"), "Money saved: %1");
    EXPECT_EQ(translateCount("stats", "%n Day(s)", 2), std::nullopt);
    EXPECT_EQ(translateCount("stats", "%n Day(s)", 2, "2 Days"), "2 Days");
    // The statistics keep their own English wording, blanks and all.
    EXPECT_EQ(elapsedText(DateTime{100, 0}, DateTime{102, 3600}), "2 Days 1 Hour ");
    EXPECT_EQ(countdownText(90000), "-1 Day -1 Hour ");
}

TEST_F(WithHook, TextsComeFromTheHookInWindows1252) {
    EXPECT_EQ(translate("test", "Money saved: %1"), "Gespart: %1 \x80");
    EXPECT_EQ(utf8::translate("test", "Money saved: %1"), "Gespart: %1 \xE2\x82\xAC");
    // A text the language lacks stays English.
    EXPECT_EQ(translate("test", "Quit"), "Quit");
}

TEST_F(WithHook, NumerusFormsFollowTheSizeOfTheCount) {
    EXPECT_EQ(translateCount("stats", "%n Day(s)", 1), "1 Tag");
    EXPECT_EQ(translateCount("stats", "%n Day(s)", 3), "3 Tage");
    EXPECT_EQ(translateCount("stats", "%n Day(s)", -1), "-1 Tag"); // time still to go
    EXPECT_EQ(translateShownCount("stats", "%n Day(s)", 12345, "12,345"), "12,345 Tage");
    EXPECT_EQ(translateCount("stats", "%n Week(s)", 2), std::nullopt);
    EXPECT_EQ(elapsedText(DateTime{100, 0}, DateTime{102, 3600}), "2 Tage 1 Stunde ");
    // A unit the language lacks keeps its English part.
    EXPECT_EQ(elapsedText(DateTime{100, 0}, DateTime{108, 0}), "1 Week 1 Tag ");
    EXPECT_EQ(countdownText(90000), "-1 Tag -1 Stunde ");
}

TEST(Translate, PlaceholdersAreFilledInOnePass) {
    EXPECT_EQ(withArgs("%1 has not smoked for %2", {"Ann", "2 Days"}),
              "Ann has not smoked for 2 Days");
    EXPECT_EQ(withArgs("%2 ohne Zigarette: %1", {"Ann", "2 Tage"}), "2 Tage ohne Zigarette: Ann");
    // An argument that holds a placeholder is not filled in again.
    EXPECT_EQ(withArgs("%1 and %2", {"%2", "b"}), "%2 and b");
    EXPECT_EQ(withArgs("100 % and %3", {"a"}), "100 % and %3");
}

TEST(Translate, EveryStepOfTheHealthTimelineIsMarked) {
    const auto marked = healthStepMarkedTexts();
    const auto isMarked = [&marked](const char *text) {
        return std::any_of(marked.begin(), marked.end(),
                           [text](const char *m) { return std::strcmp(m, text) == 0; });
    };
    for (const HealthStep &step : healthSteps()) {
        EXPECT_TRUE(isMarked(step.when)) << step.when;
        EXPECT_TRUE(isMarked(step.text)) << step.text;
    }
    EXPECT_EQ(marked.size(), 2 * healthSteps().size());
}

struct LanguageCase {
    std::map<std::string, std::string> environment;
    std::string language;
};

class DesktopLanguage : public ::testing::TestWithParam<LanguageCase> {};

const std::map<std::string, std::string> *shownEnvironment = nullptr;

const char *readEnvironment(const char *name) {
    const auto found = shownEnvironment->find(name);
    return found == shownEnvironment->end() ? nullptr : found->second.c_str();
}

TEST_P(DesktopLanguage, FollowsTheCLibrarysOrder) {
    shownEnvironment = &GetParam().environment;
    EXPECT_EQ(desktopLanguage(&readEnvironment), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLanguage,
    ::testing::Values(LanguageCase{{}, "en"}, LanguageCase{{{"LANG", "de_DE.UTF-8"}}, "de"},
                      LanguageCase{{{"LANG", "fr_CA.UTF-8"}}, "fr"},
                      LanguageCase{{{"LANG", "nl_BE@euro"}}, "nl"},
                      LanguageCase{{{"LANG", "pt_BR.UTF-8"}}, "en"},
                      // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
                      LanguageCase{{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es"},
                      LanguageCase{{{"LC_ALL", "nl_NL.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}},
                                   "nl"},
                      LanguageCase{{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
                      // LANGUAGE: the first entry that fits, before the locale.
                      LanguageCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt:fr_FR:de"}}, "fr"},
                      LanguageCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},
                      LanguageCase{{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "pt:it"}}, "es"},
                      // A C locale means English, whatever LANGUAGE says.
                      LanguageCase{{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
                      LanguageCase{{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
                      LanguageCase{{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "fr"}}, "en"},
                      LanguageCase{{{"LANGUAGE", "de"}}, "en"}));

TEST(ShownLanguage, OnlyTheProgramsLanguages) {
    for (const char *code : {"en", "de", "fr", "es", "nl"})
        EXPECT_EQ(shownLanguageOf(code), code);
    for (const char *code : {"", "DE", "de_DE", "it", "english"})
        EXPECT_EQ(shownLanguageOf(code), std::nullopt) << code;
}

} // namespace
} // namespace larkwell
