// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace larkwell::cli {

// A command line that cannot be run: exit code 2 with a one-line message.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string &what) : std::runtime_error(what) {}
};

struct CliOptions {
    std::optional<std::string> dir;
    std::optional<std::string> now; // "mm/dd/yyyy hh:mm:ss"
    int row = 0;
    bool decimals = false;
    std::optional<std::string> minutes;
    std::optional<std::string> rate;
    std::optional<std::string> answer;
    // craving add
    std::optional<std::string> intensity;
    std::optional<std::string> trigger;
    std::optional<std::string> note;
    std::optional<std::string> triggerText;
    bool slip = false;
    bool newAttempt = false;
    std::optional<std::string> format; // export: json, csv or text; milestones: ics
    std::optional<std::string> what;   // export --format csv: people, cravings or attempts
    bool force = false;                // a FILE that exists may be replaced
    bool merge = false;                // sync-status: merge the conflict copies
    bool help = false;
    bool version = false;

    std::string command;
    std::vector<std::string> arguments;
    // Where the tool was started, before it changed into --dir: FILE arguments are relative to it.
    std::string startDirectory;
};

// Options may stand anywhere on the line; an option's value is the next argument verbatim
// (also when it starts with "-") or the part after "=". Throws UsageError.
CliOptions parseCliOptions(const std::vector<std::string> &args);

extern const char *const usageText;

} // namespace larkwell::cli
