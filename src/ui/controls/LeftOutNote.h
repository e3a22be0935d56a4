// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace larkwell::ui {

// The sentence that names the characters a text box left out because the data files cannot hold
// them: "Ł and ź cannot be stored and were left out". Each character is named once, in the order
// typed; a long list ends with how many more there were.
QString leftOutNoteText(const QString &leftOut);

// Shows that sentence just under the text box for a few seconds, over whatever lies there. It
// never takes the focus and needs no answer, so typing goes on; a second refusal while it shows
// renews it. Its colours are its own, so it reads on every desktop palette.
void showLeftOutNote(QWidget *box, const QString &leftOut);

// The same note with a sentence of the caller's, for other input the box does not take.
void showBoxNote(QWidget *box, const QString &text);

// The note under `box` while it shows, else nullptr.
[[nodiscard]] QWidget *leftOutNoteOf(const QWidget *box);

} // namespace larkwell::ui
