// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell::app {

// What brenvale was asked for on its command line. The toolkit's own options (-platform,
// -display, -style and the rest) are recognised and left for the toolkit, which takes them out
// of the arguments itself.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> dir;      // --dir DIR: the data folder, used as it is
    bool tray = false;                   // --tray: start in the tray, without the window
    std::optional<std::string> language; // --language CODE: the windows' language for this run
    bool platformNamed = false;          // -platform NAME, or -display NAME: a display was named
    std::string error; // bad usage, in a line of its own; empty when the line is good
};

// Reads the arguments after the program name. An option's value is the next argument, or the
// part after "=" in --dir=DIR.
[[nodiscard]] CommandLine parseCommandLine(const std::vector<std::string> &args);

extern const char *const brenvaleUsageText;

// Runs before the toolkit starts, so that --help, --version and a bad command line work in a
// terminal without a display, and so that without a display the program stops with a plain
// message (the toolkit would abort) before anything is created. Returns the exit code when the
// program ends here.
[[nodiscard]] std::optional<int> handleCommandLine(int argc, char **argv, CommandLine &line);

// Runs once the toolkit has its display: changes into the data folder that the command line
// names, or else into the user's data folder, which is created when missing and given the
// shipped files that it lacks or holds only in an earlier shipped version. Returns the exit code
// when the program cannot go on, after saying why.
// A new data folder is seeded with the files of `language`.
[[nodiscard]] std::optional<int> enterDataFolder(const CommandLine &line,
                                                 std::string_view language = {});

// Chooses the language of this run (the command line's, else the desktop's) once the toolkit
// runs and before the first text is built or the data folder entered: the windows' texts, the
// toolkit's dialogs, the dates, money and counts the windows show and the information texts
// all follow it. What could not be loaded is said on standard error; English then stays.
// Returns the language's code.
std::string startInLanguage(const CommandLine &line);

} // namespace larkwell::app
