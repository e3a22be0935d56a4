// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Builders.h"

namespace larkwell::ui {

namespace {

// Labels and buttons are built in layers: each fuller overload calls a plainer one, then adds
// font, alignment or place. The name, the plain-text format and the answer to Return are thus each
// set in one spot. A control belongs to the parent it is created with; the returned pointer is for
// further setup.
void nameControl(QWidget *control, const char *name) {
    if (name != nullptr)
        control->setObjectName(QLatin1String(name));
}

} // namespace

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text) {
    auto *label = new QLabel(text, parent);
    nameControl(label, name);
    // By default a QLabel guesses whether its text is markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font) {
    QLabel *label = namedLabel(parent, name, text);
    label->setFont(font);
    return label;
}

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                   const QRect &geometry, Qt::Alignment alignment) {
    QLabel *label = namedLabel(parent, name, text, font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

QLabel *fittedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                    QPoint topLeft) {
    QLabel *label = namedLabel(parent, name, text, font);
    label->move(topLeft);
    // Comes after the font is set, since the size is measured in it.
    label->adjustSize();
    return label;
}

QPushButton *namedButton(QWidget *parent, const char *name, const QString &text) {
    auto *button = new QPushButton(text, parent);
    nameControl(button, name);
    // Qt turns this on by itself only for buttons inside a QDialog.
    button->setAutoDefault(true);
    return button;
}

QPushButton *namedButton(QWidget *parent, const char *name, const QString &text, const QFont &font,
                         const QRect &geometry) {
    QPushButton *button = namedButton(parent, name, text);
    button->setFont(font);
    // The default rectangle, 0 by 0, is null and leaves the placing to a layout.
    if (!geometry.isNull())
        button->setGeometry(geometry);
    return button;
}

} // namespace larkwell::ui
