// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace larkwell::app {
namespace {

// Runs parseCommandLine over a table of argument lists and checks the six fields of each result. A
// LineCase holds the arguments and the expected fields, and its defaults describe an empty command
// line, so a case names only what departs from that. The one test body serves all cases, and a
// case's name becomes part of its test's name.
struct LineCase {
    const char *name = "";
    std::vector<std::string> args{};
    bool help = false;
    bool version = false;
    // Unset and empty are different results: "--dir" without a value leaves it unset, while
    // "--dir=" gives an empty string. Both also expect an error.
    std::optional<std::string> dir{};
    // Expected for -display as well as for -platform with one or two dashes, but not for other
    // toolkit options such as -style, nor for a -platform that lacks its value.
    bool platformNamed = false;
    // Stays unset when the code is refused, as with "it" or "de_DE".
    std::optional<std::string> language{};
    const char *error = ""; // the start of the message, or "" for a good line
};

// The case prints as its name, so that test names stay the same from run to run.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << c.name;
}

class CommandLineCases : public ::testing::TestWithParam<LineCase> {};

// The fields are compared for refused lines too, so a case with an error also fixes what the
// parser leaves in the others.
TEST_P(CommandLineCases, ReadsOurOptionsAndLeavesTheToolkitsAlone) {
    const LineCase &c = GetParam();
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.dir, c.dir);
    EXPECT_EQ(line.platformNamed, c.platformNamed);
    EXPECT_EQ(line.language, c.language);
    // A good line needs a branch of its own, since every string starts with "" and the prefix
    // check would pass with any error. With an error only the start counts: "unknown language
    // de_DE" matches without the list of codes after it.
    if (std::string(c.error).empty()) {
        EXPECT_EQ(line.error, "");
    } else {
        EXPECT_TRUE(line.error.starts_with(c.error)) << line.error;
    }
}

// Names must be unique and made of letters and digits, as GoogleTest builds test names from them.
// Designated initializers must follow the order in which LineCase declares its fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineCases,
    ::testing::Values(
        LineCase{.name = "Nothing"}, LineCase{.name = "Help", .args = {"--help"}, .help = true},
        LineCase{.name = "ShortHelp", .args = {"-h"}, .help = true},
        LineCase{.name = "Version", .args = {"--version"}, .version = true},
        LineCase{.name = "Dir", .args = {"--dir", "/data"}, .dir = "/data"},
        LineCase{.name = "DirWithEquals", .args = {"--dir=/data"}, .dir = "/data"},
        // The value is taken verbatim, also when it looks like an option.
        LineCase{.name = "DirStartingWithADash", .args = {"--dir", "-x"}, .dir = "-x"},
        LineCase{.name = "DirWithoutValue", .args = {"--dir"}, .error = "--dir needs"},
        LineCase{.name = "EmptyDir", .args = {"--dir="}, .dir = "", .error = "--dir needs"},
        LineCase{.name = "Platform", .args = {"-platform", "offscreen"}, .platformNamed = true},
        LineCase{.name = "PlatformTwoDashes", .args = {"--platform", "xcb"}, .platformNamed = true},
        LineCase{.name = "Display",
                 .args = {"-display", ":1", "--dir", "d"},
                 .dir = "d",
                 .platformNamed = true},
        // A toolkit option's value is its own, never one of ours.
        LineCase{.name = "ToolkitValueLooksLikeOurs", .args = {"-style", "--dir"}},
        LineCase{
            .name = "ToolkitFlagsAndEquals",
            .args = {"-reverse", "-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"}},
        LineCase{
            .name = "ToolkitOptionWithoutValue", .args = {"-platform"}, .error = "-platform needs"},
        LineCase{.name = "UnknownOption",
                 .args = {"--frobnicate"},
                 .error = "unknown option --frobnicate"},
        LineCase{
            .name = "FileName", .args = {"notes.txt"}, .error = "unexpected argument notes.txt"},
        LineCase{.name = "Language", .args = {"--language", "de"}, .language = "de"},
        LineCase{.name = "LanguageWithEquals", .args = {"--language=nl"}, .language = "nl"},
        LineCase{.name = "English", .args = {"--language", "en"}, .language = "en"},
        LineCase{.name = "UnknownLanguage",
                 .args = {"--language", "it"},
                 .error = "unknown language it (one of en, de, fr, es, nl)"},
        LineCase{.name = "LocaleIsNoLanguageCode",
                 .args = {"--language=de_DE"},
                 .error = "unknown language de_DE"},
        LineCase{.name = "LanguageWithoutValue",
                 .args = {"--language"},
                 .error = "--language needs a language"}),
    [](const ::testing::TestParamInfo<LineCase> &param) { return std::string(param.param.name); });

} // namespace
} // namespace larkwell::app
