// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/DateTime.h"
#include "core/foundation/UiServices.h"

#include <string>
#include <string_view>

// The about window's texts and the references message of the main window.
namespace larkwell {

// The release against which the age of the running version is measured.
inline constexpr const char *releaseDateText = "06/10/1998";

// Who wrote the program and how it may be passed on.
inline constexpr const char *aboutStatement =
    "Larkwell is written by people who quit smoking, for people who quit smoking. It is free: "
    "copy it and give it to anyone it may help.";

// The last paragraph of the version text: that this version is old (more than one calendar
// month boundary after the release), with where to get a newer one, or else an appeal for
// translators.
std::string ageNotice(DateTime now, std::string_view homePage);

// The about window's version text: where the program comes from, what it is written with,
// when the installed copy was updated (`updated`, the executable's modification time) and the
// age notice. Paragraphs are separated by character 13.
std::string aboutVersionText(DateTime updated, DateTime now, std::string_view version,
                             std::string_view homePage);
// The same for the executable at `executablePath`; throws CalcError when its modification time
// cannot be read.
std::string aboutVersionText(const std::string &executablePath, const Clock &clock,
                             std::string_view version, std::string_view homePage);

// A file's modification date-time in local time; throws CalcError when it cannot be read.
DateTime fileModificationTime(const std::string &path);

// The references message: support organisations, their web addresses and toll-free numbers.
inline constexpr const char *referencesTitle = "Support and References";
std::string referencesText();
// Shows the references message (OK, no icon).
void showReferences(UiServices &ui);

} // namespace larkwell
