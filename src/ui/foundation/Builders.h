// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace larkwell::ui {

// The one way every window builds its plain labels and push buttons, so that a label never
// reads its text as markup and every button answers Return alike. `name` is the control's
// object name, by which tests and the layout tables find it; nullptr leaves it unnamed.

// A plain-text label in the font of its window.
QLabel *namedLabel(QWidget *parent, const char *name, const QString &text);
// The same in `font`.
QLabel *namedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font);
// The same, in `geometry`, its text aligned as given.
QLabel *namedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                   const QRect &geometry, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// The same, sized to its text, its top left corner at `topLeft`.
QLabel *fittedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                    QPoint topLeft);

// A push button in `font`, in `geometry` unless that is empty. Return presses the button that
// has the focus, as Space does; it never presses another one.
QPushButton *namedButton(QWidget *parent, const char *name, const QString &text, const QFont &font,
                         const QRect &geometry = {});
// The same in the font of its window, for a button that a layout places.
QPushButton *namedButton(QWidget *parent, const char *name, const QString &text);

} // namespace larkwell::ui
