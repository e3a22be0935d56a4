// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QObject;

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

// Makes `label` a figure that a screen reader reads as it is shown: its accessible name is the
// text on the screen at the moment it is asked for (after `caption`'s text, when a caption goes
// with it), and its text changes send no events, which would flood a screen reader with one a
// second for every figure on the screen. Call before the label is first shown; setTickingText()
// calls it for labels that tick without it.
void readAsShown(QLabel &label, QLabel *caption = nullptr);

// Drops the accessible interface made for `object` so far, if any: the next one asked for is
// made for the object as it is now (a cell of a table, a figure read as shown).
void forgetAccessibleInterface(QObject &object);

// Whether readAsShown() made `label` a figure, and the caption it goes with.
[[nodiscard]] bool isReadAsShown(const QLabel &label);
[[nodiscard]] QLabel *captionOf(const QLabel &label);

// What a screen reader says for a figure whose text on the screen is laid out for the eye (a
// list of "week 3 2.5"): sentences that say the same. Empty: the figure is read as shown.
void setSpokenForm(QLabel &label, const QString &spoken);
[[nodiscard]] QString spokenForm(const QLabel &label);

} // namespace larkwell::ui
