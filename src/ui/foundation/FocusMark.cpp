// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/FocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>

namespace larkwell::ui {

// Paints one focus mark for two users: the proxy style, when a widget asks for a focus frame, and
// the captionless radio button, after its normal painting. The white line goes first, so that it
// shows between the black dots. A one-pixel outline covers a pixel more than its rectangle's size,
// so a 10-pixel width is drawn as 9.
void drawFocusMark(QPainter &painter, const QRect &rect) {
    const QRect edge = rect.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(edge);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.drawRect(edge);
    painter.restore();
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const {
    if (element == PE_FrameFocusRect) {
        drawFocusMark(*painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void installFocusMarkStyle() {
    // A second call changes nothing, so proxies never stack.
    if (qobject_cast<FocusMarkStyle *>(QApplication::style()) != nullptr)
        return;
    // The proxy takes the current style over; the application owns the proxy.
    QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

CaptionlessRadioButton::CaptionlessRadioButton(QWidget *parent) : QRadioButton(parent) {}

void CaptionlessRadioButton::paintEvent(QPaintEvent *event) {
    QRadioButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    QPainter painter(this);
    // One pixel outside the indicator, but kept within the widget: a left edge at 0 would go to -1
    // and be clipped away.
    drawFocusMark(painter, indicator.adjusted(-1, -1, 1, 1).intersected(rect()));
}

} // namespace larkwell::ui
