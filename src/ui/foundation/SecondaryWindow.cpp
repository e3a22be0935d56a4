// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/SecondaryWindow.h"

#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/Pictures.h"
#include "ui/foundation/TextBacking.h"
#include "ui/foundation/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace larkwell::ui {

// Gives a window its shared setup at construction and leaves size, colour and picture to later
// calls from the derived class. A loaded picture waits in picture_ until paintEvent() draws it.
// Esc passes from keyPressEvent() to the virtual escapePressed(), so a derived window can change
// its effect by overriding that alone.
SecondaryWindow::SecondaryWindow(const char *name, const QString &caption, QWidget *parent,
                                 Qt::WindowFlags flags)
    : QWidget(parent, flags) {
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setFont(labelFont());
    setAutoFillBackground(true);
    markProgramWindow(this);
    new TransientWindowRule(this);
}

void SecondaryWindow::place(const WindowPlace &where, Sizing sizing) {
    if (sizing == Sizing::Sizable) {
        resize(twipsSize(where.width, where.height));
    } else {
        // Sets minimum and maximum size alike, so the user cannot resize the window; resize()
        // above leaves both limits as they were.
        setFixedSize(twipsSize(where.width, where.height));
    }
    move(twipsPoint(where.left, where.top));
}

void SecondaryWindow::loadPicture(const QString &fileName) {
    picture_ = loadBackgroundPicture(fileName);
    update();
}

void SecondaryWindow::setWindowColor(const QColor &color) {
    setBackgroundColor(this, color);
}

void SecondaryWindow::takeMainWindowColor(const MainWindowLink &main) {
    guarded([&] { setWindowColor(main.currentBackgroundColor()); });
}

void SecondaryWindow::escapePressed() {
    close();
}

void SecondaryWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        escapePressed();
        return;
    }
    // Return and Enter press a focused button that did not take the key itself (a button
    // answers Return only when it is marked auto-default), as Space does: a keyboard user
    // should not have to know which of the two keys a button happens to take.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (button != nullptr && button->window() == this && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void SecondaryWindow::showEvent(QShowEvent *event) {
    // Text over the picture gets a band that keeps it readable on any part of it; done here,
    // once the window's controls are all built.
    if (!picture_.isNull())
        backTextsOverPicture(this);
    QWidget::showEvent(event);
}

void SecondaryWindow::paintEvent(QPaintEvent *event) {
    // Child widgets paint after their parent, so the picture drawn here stays beneath them.
    QWidget::paintEvent(event);
    if (!picture_.isNull()) {
        paintBackgroundPicture(this, picture_);
    }
}

} // namespace larkwell::ui
