// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <charconv>
#include <string_view>

namespace larkwell::cli {

// Turns the words of a command line into a CliOptions and holds the help text. One pass over the
// arguments fills it: the first word that is no option becomes the command, later ones its
// arguments, and options set their fields wherever they stand. Only the value of --row is checked
// here; the others are kept as text for the code that uses them, and whether an option suits the
// command is not asked. A malformed line is thrown as a UsageError. The help text is written by
// hand, apart from the option chain in parseCliOptions, so a new option needs an entry in both.
const char *const usageText =
    "Usage: larkwell [OPTIONS] COMMAND [ARGS]\n"
    "\n"
    "Prints what the Larkwell windows show, from the data files of a directory.\n"
    "\n"
    "Commands:\n"
    "  stats                 the main window's grid, totals, caption and clock\n"
    "  milestones            the milestones of the selected person\n"
    "  milestones --format ics [FILE]\n"
    "                        the coming milestones as a calendar file\n"
    "  report current|old|pension\n"
    "                        one of the milestone window's reports\n"
    "  export                the milestone window's clipboard text\n"
    "  export --format json|csv|text [FILE]\n"
    "                        all the data as JSON, a table as CSV, figures and journals as\n"
    "                        text\n"
    "  backup FILE           a backup of every data file, checked after it is written\n"
    "  restore FILE          puts a backup's files back (not while the program runs)\n"
    "  import FILE           puts the files of a JSON export back, as restore does\n"
    "  backups               the automatic backups: date, kind, size, file\n"
    "  copy                  the selected person's filled-in clipboard template\n"
    "  group-copy            the whole group's clipboard text\n"
    "  target KIND           the date of a target (money, cigarettes, seconds, minutes,\n"
    "                        hours, days, weeks, months, years)\n"
    "  info N                information subject N, 1 to 5\n"
    "  journal list|show DATE\n"
    "                        the selected person's journal\n"
    "  deaths SECONDS        the death count SECONDS seconds after start\n"
    "  progress              the progress window: figures, health timeline, group, pension\n"
    "  craving add --intensity N --trigger NAME [--trigger-text TEXT] [--note TEXT]\n"
    "              [--slip [--new-attempt]]\n"
    "                        logs a craving of the selected person\n"
    "  craving list          the person's cravings, newest first\n"
    "  craving summary       the cravings window's summaries\n"
    "  attempts              the person's quit attempts, the current one last\n"
    "  sync-status [--merge] whether the folder is synced, its conflict copies and what a\n"
    "                        merge does; --merge merges them (not while the program runs)\n"
    "\n"
    "Options:\n"
    "  --dir DIR             the data directory (default: the user's data folder,\n"
    "                        $XDG_DATA_HOME/larkwell or ~/.local/share/larkwell)\n"
    "  --now \"mm/dd/yyyy hh:mm:ss\"\n"
    "                        the moment to compute for (default: the local clock)\n"
    "  --row N               the selected row, 0 to 9 (default 0)\n"
    "  --decimals            more decimal places\n"
    "  --minutes TEXT        the milestone window's minutes per cigarette\n"
    "  --rate TEXT           the milestone window's interest rate (default 5)\n"
    "  --answer TEXT         what is typed into a prompt (default: cancelled)\n"
    "  --intensity N         craving add: how strong, 1 to 5\n"
    "  --trigger NAME        craving add: waking-up, coffee-or-tea, after-a-meal, alcohol,\n"
    "                        stress, boredom, driving, with-smokers, phone-or-screen, other\n"
    "  --trigger-text TEXT   craving add: what the person adds about the trigger\n"
    "  --note TEXT           craving add: a note\n"
    "  --slip                craving add: the person smoked; the quit date stays\n"
    "  --new-attempt         craving add --slip: the slip ends the attempt, a new one begins\n"
    "  --format FORMAT       export: json, csv or text; milestones: ics\n"
    "  --what TABLE          export --format csv: people (default), cravings or attempts\n"
    "  --force               export, backup: replace a FILE that exists\n"
    "  --merge               sync-status: merge the conflict copies\n"
    "  -h, --help            this text\n"
    "  --version             the version\n";

namespace {

// Accepts a whole number and nothing else: "7" gives 7, "7x" stops at the x and fails the ptr
// test, "+7" and an empty text fail in from_chars, and "-1" is read but falls below the range.
// Callers can rely on a result from 0 to 9.
int parseRow(const std::string &text) {
    int row = -1;
    const char *end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, row);
    if (error != std::errc() || ptr != end || row < 0 || row > 9)
        throw UsageError("--row takes a row number from 0 to 9, not \"" + text + "\"");
    return row;
}

} // namespace

// A repeated option is no error: its last value stays, so `--row 2 --row 5` selects row 5. The
// first bad word throws, even when --help also stands on the line.
CliOptions parseCliOptions(const std::vector<std::string> &args) {
    CliOptions options;
    // Kept apart from options.command because an empty first word counts as the command too; a
    // later word is then an argument and does not take its place.
    bool haveCommand = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // A lone "-" and an empty word are plain words, not options.
        if (arg.size() < 2 || arg[0] != '-') {
            if (haveCommand) {
                options.arguments.push_back(arg);
            } else {
                options.command = arg;
                haveCommand = true;
            }
            continue;
        }

        std::string name = arg;
        // No value and an empty value differ: `--note=` gives an empty note, while `--note` alone
        // takes the next argument.
        std::optional<std::string> inlineValue;
        // Splits at the first "=", so `--note=a=b` gives the name --note and the value a=b. Words
        // with a single dash stay whole, so `-h=1` matches no option.
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        // To be called once, and only from the branch that matched: without an inline value it
        // uses up the next argument. Fetching the value before the name is known would make flags
        // such as --slip swallow the word after them.
        const auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= args.size())
                throw UsageError(name + " needs a value");
            // Moves the loop's own index, so that the value is not read again as a word of its
            // own. In `--row 3 stats`, i goes from 0 to 1 here and the loop then steps to 2, which
            // is stats.
            return args[++i];
        };
        // Refuses `--force=no` rather than setting the flag whatever the text says.
        const auto flag = [&](bool &target) {
            if (inlineValue)
                throw UsageError(name + " takes no value");
            target = true;
        };

        // Compares name and not arg, so `--row 3` and `--row=3` meet the same branch.
        if (name == "--dir")
            options.dir = value();
        else if (name == "--now")
            options.now = value();
        else if (name == "--row")
            options.row = parseRow(value());
        else if (name == "--minutes")
            options.minutes = value();
        else if (name == "--rate")
            options.rate = value();
        else if (name == "--answer")
            options.answer = value();
        else if (name == "--intensity")
            options.intensity = value();
        else if (name == "--trigger")
            options.trigger = value();
        else if (name == "--note")
            options.note = value();
        else if (name == "--trigger-text")
            options.triggerText = value();
        else if (name == "--slip")
            flag(options.slip);
        else if (name == "--new-attempt")
            flag(options.newAttempt);
        else if (name == "--format")
            options.format = value();
        else if (name == "--what")
            options.what = value();
        else if (name == "--force")
            flag(options.force);
        else if (name == "--merge")
            flag(options.merge);
        else if (name == "--decimals")
            flag(options.decimals);
        else if (name == "-h" || name == "--help")
            flag(options.help);
        else if (name == "--version")
            flag(options.version);
        else
            throw UsageError("unknown option " + name);
    }
    // The command may still be empty, as it is for `--help` alone; runCommand is what refuses a
    // line without one.
    return options;
}

} // namespace larkwell::cli
