// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QLabel;

namespace larkwell::ui {

// The part of a label that must be painted again when its text changes from `before` to
// `after`: from the first character that differs to the end of the longer text, the full height
// of the label. It is the whole label unless the label shows its text as one line of plain text
// from the left, where the unchanged beginning keeps its place.
[[nodiscard]] QRect changedTextRect(const QLabel &label, const QString &before,
                                    const QString &after);

// Gives the label its new text and paints again only the part that changed. A figure that
// counts the seconds changes its last digits alone, and on an X server without shared memory
// every painted pixel of a window travels to the server: a whole row a second costs several
// times the bytes and the server's replies that the digits do.
void setTickingText(QLabel &label, const QString &text);

} // namespace larkwell::ui
