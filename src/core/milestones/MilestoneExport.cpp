// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/milestones/MilestoneExport.h"

#ifndef LARKWELL_HOME_PAGE
// Puts the milestones window's four lists into one text, with a Lines buffer collecting the title
// block and then the sections in order. This address is only the default: a build that defines the
// macro itself replaces it.
#define LARKWELL_HOME_PAGE "https://larkwell.example.org/"
#endif

namespace larkwell {

namespace {

class Lines {
  public:
    void add(std::string_view line) {
        text_ += line;
        text_ += "\r\n";
    }
    void add(const std::vector<std::string> &lines) {
        for (const std::string &line : lines)
            add(line);
    }
    // A heading between two rules of `width` hyphens.
    void heading(std::string_view title, std::size_t width) {
        // The rule has the width asked for and does not follow the title, so a long name can run
        // past it.
        const std::string rule(width, '-');
        add(rule);
        add(title);
        add(rule);
    }
    // Moves the text out instead of copying it, so it has to be the last call on the object.
    [[nodiscard]] std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

} // namespace

const char *homePageAddress() noexcept {
    return LARKWELL_HOME_PAGE;
}

std::string milestonesExportText(std::string_view name, const std::vector<std::string> &schedule,
                                 const std::vector<std::string> &currentQuitStats,
                                 const std::vector<std::string> &oldSmokingStats,
                                 const std::vector<std::string> &pensionReport) {
    const std::string who(name);
    Lines text;
    text.add(who + "'s Milestones and Stats");
    text.add("Presented by Larkwell");
    text.add(homePageAddress());
    text.add("");
    text.heading(who + "'s Milestones!", 31);
    text.add(schedule);
    // The blank line between sections is added even when the list above it is empty, which keeps
    // the headings apart.
    text.add("");
    text.heading(who + "'s Current Quit Stats", 38);
    text.add(currentQuitStats);
    text.add("");
    text.heading("Old Smoking Stats", 28);
    text.add(oldSmokingStats);
    text.add("");
    text.heading("Your Pension for Quitting", 33);
    text.add(pensionReport);
    return text.take();
}

} // namespace larkwell
