// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QWidget;

namespace larkwell::ui {

// The translucent band laid behind text of colour `text`: white behind dark text, black behind
// light text, just opaque enough that the text reads at 4.5 to 1 over any picture at all (the
// picture is a file the user may replace, so the darkest or lightest ground is assumed).
[[nodiscard]] QColor textBackingFor(const QColor &text);

// Lays such a band behind the text of `widget` (a label, a check box or an option button) each
// time it paints, in the colour its text has then; the text keeps its own colour.
void backText(QWidget *widget);

// Where the band of a backed widget lies, in the widget's own coordinates.
[[nodiscard]] QRect backedTextArea(const QWidget *widget);
// The colour a backed widget's text has now, the one its band is chosen for.
[[nodiscard]] QColor backedTextColor(const QWidget *widget);

// For measuring what the band does: a backed widget with the property "larkwellBacking" set to
// "band" paints only its band, with "ground" neither band nor text; otherwise it paints both.

// Backs every caption of `window` that shows the window's background picture through it: the
// labels, check boxes and option buttons that fill no background of their own. Safe to call
// again; a widget is backed once.
void backTextsOverPicture(QWidget *window);

} // namespace larkwell::ui
