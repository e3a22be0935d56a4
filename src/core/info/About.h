// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/DateTime.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"

#include <string>
#include <string_view>

// The about window's texts and the references message of the main window.
namespace larkwell {

// Who wrote the program and how it may be passed on.
inline constexpr const char *aboutStatement = QT_TRANSLATE_NOOP(
    "info",
    "Larkwell is written by people who quit smoking, for people who quit smoking. It is free: "
    "copy it and give it to anyone it may help.");

// What the figures are and are not.
inline constexpr const char *aboutDisclaimer = QT_TRANSLATE_NOOP(
    "info",
    "Every figure here is an estimate, made to encourage you. None of it is medical advice: for "
    "help with quitting or with your health, ask a doctor or a pharmacist.");

// What the about window says about this version: its number, the day it was released (the age
// of the running copy is measured from it) and the program's home page.
struct ReleaseFacts {
    std::string_view version;
    DateTime released;
    std::string_view homePage;
};

// Whether an address is one of the names kept for examples and tests (example.org, .invalid,
// ...): a build that kept the default home page has no real place to send anyone to.
bool isPlaceholderAddress(std::string_view address);

// The last paragraph of the version text: that this version is old (more than one calendar
// month boundary after its release), with where to get a newer one, or else an appeal for
// translators.
std::string ageNotice(DateTime released, DateTime now, std::string_view homePage);

// The about window's version text: where the program comes from, what it is written with,
// when the installed copy was updated (`updated`, the executable's modification time) and the
// age notice. Paragraphs are separated by character 13.
std::string aboutVersionText(DateTime updated, DateTime now, const ReleaseFacts &release);
// The same for the executable at `executablePath`; throws CalcError when its modification time
// cannot be read.
std::string aboutVersionText(const std::string &executablePath, const Clock &clock,
                             const ReleaseFacts &release);

// A file's modification date-time in local time; throws CalcError when it cannot be read.
DateTime fileModificationTime(const std::string &path);

// The references message: support organisations, their web addresses and toll-free numbers.
inline constexpr const char *referencesTitle = QT_TRANSLATE_NOOP("info", "Support and References");
std::string referencesText();
// Shows the references message (OK, no icon).
void showReferences(UiServices &ui);

} // namespace larkwell
