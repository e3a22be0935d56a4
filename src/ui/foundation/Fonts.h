// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace larkwell::ui {

// A font by family name and point size (Arial resolves to Liberation Sans through fontconfig).
QFont namedFont(const QString &family, double pointSize, bool bold = false);
// Arial 8.25, the program's ordinary label and link font.
QFont labelFont(bool bold = false);

} // namespace larkwell::ui
