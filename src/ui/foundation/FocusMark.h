// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>
#include <QRadioButton>

class QPainter;
class QRect;

namespace larkwell::ui {

// The mark around the control that has the keyboard focus: a dotted black line on a white one,
// which shows on any background colour and over the cloud picture alike.
void drawFocusMark(QPainter &painter, const QRect &rect);

// The desktop's style, with the program's focus mark in place of the style's own: some styles
// mark the focus with a faint tint of the highlight colour that barely differs from the ground.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// Gives the application the focus mark over the style it has now.
void installFocusMarkStyle();

// An option button without a caption. The toolkit draws the focus around the caption, so
// without one the focus would not show; this one marks its indicator instead.
class CaptionlessRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit CaptionlessRadioButton(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace larkwell::ui
