// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/foundation/UiServices.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The information window's model: the texts of the information file, the running count of
// smoking deaths and the two copy actions.
namespace larkwell {

// The information file: read only, shipped with the program, opened by bare name.
inline constexpr const char *informationFileName = "bvinfo";
inline constexpr int informationSubjectCount = 5;
// A file larger than this is not read at all. The shipped texts are a few dozen kilobytes; a
// file many times their size is not ours, and showing it would freeze the window.
inline constexpr std::uintmax_t informationFileLimit = std::uintmax_t{1} << 20;

// "#1" to "#5": the line that opens the section of a subject.
std::string informationHeader(int subject);

// The text of subject 1..5 as the window's text box shows it, from the information file of the
// working directory. A section runs from the first line that equals its header to the next
// line "@". In sections 1, 2, 3 and 5 the lines of a paragraph are joined as they stand (a line
// carries its own trailing blank) and a blank line becomes a paragraph break; in section 4
// every line is a paragraph of its own.
//
// Empty when the subject is outside 1..5, when the file is missing, unreadable, not a regular
// file or larger than informationFileLimit, when the header is not found and when the "@" that
// ends the section is missing: in every one of these cases the box stays empty, without a
// message.
std::string readInformationSection(int subject);

// From now on the window shows the information in `language`: where the data folder's file is
// an unchanged shipped one of another language (or an older one), the sections are read from
// the installation's copy in `language` instead; the folder's file itself is not touched, and a
// file the person changed is always what the window shows. The desktop program calls this once
// it knows its language; without it (or after a call with an empty folder) the folder's file is
// read, as it always was.
void showInformationInLanguage(std::filesystem::path shippedFolder, std::string language);
// The file the sections are read from now (the folder's bvinfo, or the shipped one above).
[[nodiscard]] std::filesystem::path informationFileToRead();

// The count of Americans who died of smoking-related causes: 400,000 a year of 365.25 days.
inline constexpr double deathsPerDay = 400000.0 / 365.25;
inline constexpr double deathsPerSecond = deathsPerDay / 24 / 60 / 60;

// What the count label shows before its first update: eight blanks.
inline constexpr const char *deathCountPlaceholder = "        ";

// The count label's text `elapsedSeconds` after the program started, such as " 1,095.14 ".
std::string deathCountText(std::int64_t elapsedSeconds);
// The same, counted in whole seconds from the program's start to `now`.
std::string deathCountText(DateTime programStartTime, DateTime now);

// What "Copy Above Info to Clipboard" does with the text the box shows: a message asking for a
// subject when the text is blank, otherwise the text with the program's credit and home page on
// the clipboard and a message that says so.
void copyInformation(std::string_view shownText, std::string_view homePage, UiServices &ui);

// What the home-page link does: the address alone on the clipboard and a message that tells
// where to paste it. No browser is started.
void copyHomePage(std::string_view homePage, UiServices &ui);

} // namespace larkwell
