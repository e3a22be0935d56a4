// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <thread>

namespace larkwell::ui {

// A font by family name and point size (Arial resolves to Liberation Sans through fontconfig).
QFont namedFont(const QString &family, double pointSize, bool bold = false);
// Arial 8.25, the program's ordinary label and link font.
QFont labelFont(bool bold = false);

// Reads the desktop's font configuration and the list of its fonts on a thread of its own,
// the longest step of start-up; the first text measured on the GUI thread waits for it to
// finish rather than doing it again. Needs the application object; keep the thread for as
// long as start-up runs.
[[nodiscard]] std::jthread loadFontDatabaseInBackground();

} // namespace larkwell::ui
