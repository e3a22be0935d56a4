// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "core/data/ShippedFiles.h"
#include "core/data/UserDataFolder.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Language.h"
#include "core/info/Information.h"
#include "ui/foundation/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace larkwell::app {

// Turns the program's arguments into a CommandLine and acts on them before the first window is
// built. handleCommandLine fills the struct through parseCommandLine and answers help, version and
// bad usage; startInLanguage and enterDataFolder then read it. Those two need the application
// object, and the language comes first so that the folder's error messages are translated and a
// new folder is seeded in it. An exit code handed back means the program stops there; an empty
// optional means it goes on.
const char *const brenvaleUsageText =
    "Usage: brenvale [--dir DIR] [--tray] [--language CODE] [TOOLKIT OPTIONS]\n"
    "\n"
    "Larkwell: live figures of the time, cigarettes and money saved since quitting smoking.\n"
    "\n"
    "Options:\n"
    "  --dir DIR        use the data files in DIR as they are (default: the user's data\n"
    "                   folder, $XDG_DATA_HOME/larkwell or ~/.local/share/larkwell, which\n"
    "                   is created when missing and given the files the program ships with)\n"
    "  --tray           start with the icon in the tray alone, where the desktop has a\n"
    "                   tray (else with the window minimised), as at login\n"
    "  --language CODE  show the windows in this language for this run: en, de, fr, es\n"
    "                   or nl (default: the desktop's, from LANGUAGE, LC_ALL, LC_MESSAGES\n"
    "                   and LANG; English where none of these fits)\n"
    "  -h, --help       this text\n"
    "  --version        the version\n"
    "\n"
    "The toolkit's own options work too, such as -platform NAME, -display DISPLAY,\n"
    "-style STYLE and -reverse.\n";

namespace {

// The toolkit's options (its GUI, widget and X11 parts), which it accepts with one dash or two.
using namespace std::string_view_literals;
// Names stand without dashes, as parseCommandLine strips those before it looks. The argument after
// one of these is skipped as its value.
constexpr std::array qtOptionsWithValue = {"platform"sv,
                                           "platformpluginpath"sv,
                                           "platformtheme"sv,
                                           "plugin"sv,
                                           "qwindowgeometry"sv,
                                           "geometry"sv,
                                           "qwindowtitle"sv,
                                           "title"sv,
                                           "qwindowicon"sv,
                                           "icon"sv,
                                           "session"sv,
                                           "display"sv,
                                           "name"sv,
                                           "visual"sv,
                                           "style"sv,
                                           "stylesheet"sv};
constexpr std::array qtFlags = {"reverse"sv, "widgetcount"sv, "sync"sv,
                                "nograb"sv,  "dograb"sv,      "testability"sv};
// Options of the toolkit that take their value only after "=".
constexpr std::array qtOptionsWithEquals = {"style"sv, "stylesheet"sv, "qmljsdebugger"sv};

template <std::size_t N>
bool contains(const std::array<std::string_view, N> &names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Keeps the first problem only: parsing goes on after an error, and a later one must not replace
// the message.
void fail(CommandLine &line, const std::string &message) {
    if (line.error.empty())
        line.error = message;
}

// Standard output and error through the C library: the C++ streams would set up the whole of
// their locale machinery at every start of a program that seldom writes a line.
void put(std::FILE *stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// A variable that is set but empty counts as unset.
bool isSet(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// The problem goes to standard error for a terminal and into a box for a start from the menu.
void reportFailure(const QString &message) {
    // Written before the box opens, since the box holds up the program until it is answered.
    put(stderr, "brenvale: " + message.toStdString() + '\n');
    QMessageBox::critical(nullptr, QStringLiteral("Larkwell"), message);
}

QString fromPath(const std::filesystem::path &path) {
    return QFile::decodeName(path.c_str());
}

// Built from the program's own folder, so the result does not depend on the working directory, but
// the application object must exist first.
std::filesystem::path shippedFolder() {
    const QString folder = QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" LARKWELL_SHIPPED_DIR_FROM_PROGRAM);
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

} // namespace

// One pass that records and never prints or stops, so --help is still seen after a bad option.
// Options with a separate value move the index on themselves.
CommandLine parseCommandLine(const std::vector<std::string> &args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "-h" || arg == "--help") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--tray") {
            line.tray = true;
        } else if (arg == "--dir") {
            // The next argument is taken whatever it looks like: "--dir --tray" names a folder
            // called "--tray".
            if (i + 1 == args.size())
                fail(line, "--dir needs a folder");
            else
                line.dir = args[++i];
        } else if (arg.starts_with("--dir=")) {
            // Six is the length of "--dir=". With nothing after it the folder is an empty string,
            // which the check after the loop reports.
            line.dir = arg.substr(6);
        } else if (arg == "--language" || arg.starts_with("--language=")) {
            std::string code;
            if (arg == "--language") {
                if (i + 1 == args.size()) {
                    fail(line, "--language needs a language: en, de, fr, es or nl");
                    // Skips the lookup below, which would otherwise run on an empty code.
                    continue;
                }
                code = args[++i];
            } else {
                code = arg.substr(11);
            }
            // The last --language wins, and an unknown code also clears a good one given before
            // it.
            line.language = shownLanguageOf(code);
            if (!line.language)
                fail(line, "unknown language " + code + " (one of en, de, fr, es, nl)");
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A view into the argument, which outlives it. A lone "-" does not get here and is
            // reported as an unexpected argument.
            std::string_view name(arg);
            name.remove_prefix(name.starts_with("--") ? 2 : 1);
            const std::size_t equals = name.find('=');
            // Only these names may carry their value after "=". "-style=fusion" is cut at position
            // 5, "style" is found and the argument is complete. "-platform=xcb" is not, so its
            // whole text is looked up below and reported as unknown.
            if (equals != std::string_view::npos &&
                contains(qtOptionsWithEquals, name.substr(0, equals)))
                continue;
            if (contains(qtFlags, name))
                continue;
            if (!contains(qtOptionsWithValue, name)) {
                fail(line, "unknown option " + arg);
                continue;
            }
            if (i + 1 == args.size()) {
                fail(line, arg + " needs a value");
                continue;
            }
            // Steps over the value; otherwise the "offscreen" of "-platform offscreen" would be
            // reported as an unexpected argument.
            ++i;
            if (name == "platform" || name == "display")
                line.platformNamed = true;
        } else {
            fail(line, "unexpected argument " + arg + " (the program opens no files by name)");
        }
    }
    // Checked after the loop, so it covers both spellings and judges only the last --dir given.
    if (line.dir && line.dir->empty())
        fail(line, "--dir needs a folder");
    return line;
}

std::optional<int> handleCommandLine(int argc, char **argv, CommandLine &line) {
    line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Help and version come before the error check: "--bogus --help" prints the help and succeeds.
    if (line.help) {
        put(stdout, brenvaleUsageText);
        return EXIT_SUCCESS;
    }
    if (line.version) {
        put(stdout, "brenvale " LARKWELL_VERSION "\n");
        return EXIT_SUCCESS;
    }
    if (!line.error.empty()) {
        put(stderr, "brenvale: " + line.error + "\nTry 'brenvale --help'.\n");
        // Bad usage has its own code, apart from the EXIT_FAILURE of a start that cannot go on.
        return 2;
    }
    // Any one of the four is enough. This tells only that a display was named, not that it can be
    // opened.
    if (!line.platformNamed && !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") &&
        !isSet("WAYLAND_DISPLAY")) {
        put(stderr, "brenvale: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                    "are unset)\n");
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

std::optional<int> enterDataFolder(const CommandLine &line, std::string_view language) {
    std::filesystem::path folder;
    // A folder from --dir is neither created nor given shipped files; a missing one fails at the
    // chdir below.
    if (line.dir) {
        folder = *line.dir;
    } else {
        const std::optional<std::filesystem::path> userFolder = userDataFolder();
        if (!userFolder) {
            reportFailure(QCoreApplication::translate(
                "CommandLine", "Larkwell cannot tell where to keep its data: neither "
                               "XDG_DATA_HOME nor HOME is an absolute path."));
            return EXIT_FAILURE;
        }
        folder = *userFolder;
        // An empty text means success. The folder must exist before the shipped files are brought
        // in.
        if (const std::string problem = createUserDataFolder(folder); !problem.empty()) {
            reportFailure(QCoreApplication::translate("CommandLine",
                                                      "Larkwell cannot create its data folder: %1.")
                              .arg(QString::fromStdString(problem)));
            return EXIT_FAILURE;
        }
        // A file that cannot be brought in is not fatal: the program says what it misses when
        // it needs it, as it does for a file the user removed.
        for (const ShippedFileResult &result :
             bringInShippedFiles(shippedFolder(), folder, language))
            if (result.outcome == ShippedFileOutcome::Failed)
                put(stderr, "brenvale: " + result.problem + '\n');
    }
    // The program opens its data files by bare name.
    if (::chdir(folder.c_str()) != 0) {
        // Taken first, before another call can change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        // Both values go in through one arg call, so a "%2" inside the folder's name stays as it
        // is.
        reportFailure(QCoreApplication::translate("CommandLine",
                                                  "Larkwell cannot open the data folder %1: %2.")
                          .arg(fromPath(folder), reason));
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

std::string startInLanguage(const CommandLine &line) {
    // The command line's language wins over the desktop's.
    std::string language = line.language.value_or(
        desktopLanguage([](const char *name) -> const char * { return std::getenv(name); }));
    for (const QString &problem :
         ui::showInLanguage(QString::fromStdString(language), ui::translationFolders()))
        put(stderr, "brenvale: " + problem.toStdString() + '\n');
    // The same code goes to the windows, the formats and the information texts, even when a
    // translation failed to load.
    applyDisplayLanguage(language);
    showInformationInLanguage(shippedFolder(), language);
    return language;
}

} // namespace larkwell::app
