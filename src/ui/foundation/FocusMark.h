// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

class QPainter;
class QRect;

namespace larkwell::ui {

// The mark around the control that has the keyboard focus: a dotted black line on a white one,
// which shows on any background colour and over the cloud picture alike.
void drawFocusMark(QPainter &painter, const QRect &rect);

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
