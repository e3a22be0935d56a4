// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Fonts.h"

#include <cmath>

namespace larkwell::ui {

QFont namedFont(const QString &family, double pointSize, bool bold) {
    QFont font(family);
    // The layout is fixed in logical pixels (twips at 96 per inch), so the fonts are sized in
    // the same unit: a point is 96/72 logical pixels whatever DPI the screen reports, and Qt
    // scales both together on a high-DPI screen.
    font.setPixelSize(static_cast<int>(std::lround(pointSize * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont labelFont(bool bold) {
    return namedFont(QStringLiteral("Arial"), 8.25, bold);
}

} // namespace larkwell::ui
