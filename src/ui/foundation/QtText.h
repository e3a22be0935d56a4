// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace larkwell::ui {

// The core keeps Windows-1252 texts; the toolkit shows QString.
QString toQt(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become "?" (text fields refuse them as they are
// typed, so this only matters for texts that did not come from the user).
std::string fromQt(const QString &text);
// Message texts break lines at character 13 and CR LF.
QString messageText(std::string_view cp1252);
// Whether every character of the text can be stored in a Windows-1252 file.
bool fitsCp1252(const QString &text);
// Whether one UTF-16 unit is a whole character that a Windows-1252 file can hold.
bool fitsCp1252(QChar ch);
// The text without the characters that Windows-1252 cannot hold.
QString keepCp1252(const QString &text);

} // namespace larkwell::ui
