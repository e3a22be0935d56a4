// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// The address of the program's home page, a setting of the build.
[[nodiscard]] const char *homePageAddress() noexcept;

// The four lists of the milestones window as one text for the printer and the clipboard: a
// title block, then each list under a heading of its own. Every line ends with CR LF, the last
// one too; an empty list adds no lines. `name` is the selected person's name as the main window
// shows it.
std::string milestonesExportText(std::string_view name, const std::vector<std::string> &schedule,
                                 const std::vector<std::string> &currentQuitStats,
                                 const std::vector<std::string> &oldSmokingStats,
                                 const std::vector<std::string> &pensionReport);

} // namespace larkwell
