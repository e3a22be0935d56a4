// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/LinkLabel.h"

#include "ui/foundation/FocusMark.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Twips.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace larkwell::ui {

LinkLabel::LinkLabel(const QString &text, QWidget *parent, const QColor &color, bool bold)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    QFont font = labelFont(bold);
    font.setUnderline(true);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
    setAutoFillBackground(false);
    setCursor(linkCursor());
    setFocusPolicy(Qt::StrongFocus);
}

// A label that takes the focus keeps a text document of its own, for moving through its text
// with the keyboard; a link's text is followed whole, never read in parts, and the main
// window's sixteen documents would cost two thirds of a megabyte. The label builds the document
// as it takes a text, a font or a style, and as it takes the focus: it does all but the last as
// a label without the focus, and the link takes the focus as a plain widget does.
template <typename Step> void LinkLabel::asUnfocusableLabel(Step step) {
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    step();
    setFocusPolicy(policy);
}

void LinkLabel::setText(const QString &text) {
    asUnfocusableLabel([&] { QLabel::setText(text); });
}

bool LinkLabel::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange: {
        bool handled = false;
        asUnfocusableLabel([&] { handled = QLabel::event(event); });
        return handled;
    }
    default:
        return QLabel::event(event);
    }
}

void LinkLabel::focusInEvent(QFocusEvent *event) {
    // Past the label's own, which would build the document; the widget's paints the focus mark.
    QFrame::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

LinkLabel *LinkLabel::place(QWidget *parent, const char *name, const QString &text, int left,
                            int top, bool bold) {
    auto *link = new LinkLabel(text, parent, linkBlue, bold);
    link->setObjectName(QLatin1String(name));
    link->move(twipsPoint(left, top));
    link->adjustSize();
    return link;
}

QCursor LinkLabel::linkCursor() {
    // A pointing hand in black outline with a white fill, drawn at twice the size and marked
    // with a device pixel ratio of 2 so it stays sharp on high-DPI screens.
    static const QCursor cursor = [] {
        constexpr int scale = 2;
        QPixmap pixmap(32 * scale, 32 * scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            QPainterPath hand;
            // Index finger, pointing up; its tip is the hot spot.
            hand.addRoundedRect(QRectF(6.5, 1.0, 4.0, 13.0), 2.0, 2.0);
            // The other three fingers, folded.
            hand.addRoundedRect(QRectF(10.0, 8.0, 3.8, 7.0), 1.8, 1.8);
            hand.addRoundedRect(QRectF(13.3, 9.0, 3.8, 6.5), 1.8, 1.8);
            hand.addRoundedRect(QRectF(16.6, 10.0, 3.6, 6.0), 1.8, 1.8);
            // Thumb and palm.
            hand.addRoundedRect(QRectF(2.0, 11.0, 6.0, 4.0), 2.0, 2.0);
            hand.addRoundedRect(QRectF(4.5, 12.5, 15.7, 9.5), 3.5, 3.5);
            hand = hand.simplified();
            p.setPen(QPen(Qt::black, 1.2));
            p.setBrush(Qt::white);
            p.drawPath(hand);
        }
        pixmap.setDevicePixelRatio(scale);
        return QCursor(pixmap, 8, 1);
    }();
    return cursor;
}

void LinkLabel::click() {
    emit clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    // A click is a press and a release over the link, as with a push button.
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) {
            click();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        click();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        // Keyboard users need to see which link Enter would follow, on any background.
        QPainter painter(this);
        drawFocusMark(painter, rect());
    }
}

} // namespace larkwell::ui
