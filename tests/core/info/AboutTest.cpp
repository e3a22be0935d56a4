// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/About.h"

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <gtest/gtest.h>

namespace larkwell {
namespace {

using testing::ScriptedUiServices;
using testing::TempWorkDir;

// Checks the wording of the version text, the notice at its end and the references text. Most
// tests compare plain strings built from fixed date-times, so the wording and the carriage returns
// are part of what is pinned down. The version text is tested in two forms: one takes both
// date-times directly, the other takes an executable's name and a clock and reads the file's time
// itself. The two constants supply the address passed in and the notice expected while the version
// is not yet old.
constexpr const char *home = "https://home.example/";
constexpr const char *translationAppeal = "If you would like to help translate this program into "
                                          "your native language, please contact the author for "
                                          "details.";

TEST(AgeNotice, TurnsOldOnTheFirstOfTheSecondMonthAfterTheRelease) {
    struct Case {
        const char *now;
        bool old;
    };
    // The first four rows run forward in time, and the change falls between 07/31/1998 23:59:59
    // and 08/01/1998 00:00:00, one second apart.
    const Case cases[] = {
        {"06/10/1998 00:00:00", false}, {"07/31/1998 23:59:59", false},
        {"08/01/1998 00:00:00", true},  {"12/20/2026 07:30:00", true},
        {"01/01/1990 00:00:00", false}, // a clock before the release
    };
    for (const Case &c : cases) {
        const std::string notice = ageNotice(parseDateTime(c.now), home);
        EXPECT_EQ(notice, c.old ? "Note: This version is old. Free updates can be obtained at "
                                  "https://home.example/"
                                : translationAppeal)
            << c.now;
    }
}

TEST(AboutVersionText, ParagraphsInOrder) {
    // The first date-time is the one printed as the update time, the second is the present and
    // only picks the notice. 07/31/1998 is the last day that is not old, so the text ends in the
    // translation appeal.
    const std::string text = aboutVersionText(parseDateTime("12/01/2026 09:05:00"),
                                              parseDateTime("07/31/1998 12:00:00"), "1.2.3", home);
    EXPECT_EQ(text, std::string("\r"
                                "Original version created March 22nd, 1998.\r\r"
                                "Created one day when I was having a nasty nicotine fit and "
                                "needed to keep my fingers busy doing something else.\r\r"
                                "This is Larkwell 1.2.3, written in C++ with the Qt toolkit.\r\r"
                                "Current version updated on 12/01/2026 09:05:00\r\r") +
                        translationAppeal);
}

TEST(AboutVersionText, ReadsTheExecutablesDate) {
    TempWorkDir dir;
    dir.write("brenvale", "program");
    // The file's time set from a local date-time reads back as that date-time.
    dir.setModificationTime("brenvale", makeDateTime({2026, 12, 20}, {7, 30, 15}));
    EXPECT_EQ(fileModificationTime("brenvale"), makeDateTime({2026, 12, 20}, {7, 30, 15}));

    // This is the first instant that counts as old, so the text must end in the update notice
    // although the file's own date is far later.
    const FixedClock clock(parseDateTime("08/01/1998 00:00:00"));
    const std::string text = aboutVersionText("brenvale", clock, "1.2.3", home);
    EXPECT_NE(text.find("\rCurrent version updated on 12/20/2026 07:30:15\r\rNote: This version "
                        "is old. Free updates can be obtained at https://home.example/"),
              std::string::npos)
        << text;
}

TEST(AboutVersionText, MissingExecutableFails) {
    TempWorkDir dir;
    const FixedClock clock(parseDateTime("08/01/1998 00:00:00"));
    // Nothing was written to the directory, so there is no file time to read. The failure reaches
    // the caller as CalcError, with no text returned.
    EXPECT_THROW((void)aboutVersionText("brenvale", clock, "1.2.3", home), CalcError);
}

TEST(References, OneMessageEndingInTwoLineBreaks) {
    const std::string text = referencesText();
    EXPECT_TRUE(text.starts_with(
        "Find the Usenet Newsgroup alt.support.stop-smoking (as3) or its website at\r  http"));
    // Together these two checks demand exactly two carriage returns at the end.
    EXPECT_TRUE(text.ends_with("\r\r"));
    EXPECT_FALSE(text.ends_with("\r\r\r"));
    for (const char *line : {"\r\rAmerican Cancer Society   - https://www.cancer.org\r  1-800-",
                             "\r\rAmerican Lung Association - https://www.lung.org\r  1-800-",
                             "\r\rAmerican Heart Association - https://www.heart.org\r\r",
                             "\r\rCenters for Disease Control - https://www.cdc.gov/"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Line breaks in this text are lone carriage returns, unlike the CR LF pairs of the
    // information sections.
    EXPECT_EQ(text.find('\n'), std::string::npos);

    ScriptedUiServices ui;
    showReferences(ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text);
    EXPECT_EQ(ui.messages[0].title, Title{"Support and References"});
    EXPECT_EQ(ui.messages[0].kind, (MessageKind{Buttons::Ok, Icon::None, false}));
}

} // namespace
} // namespace larkwell
