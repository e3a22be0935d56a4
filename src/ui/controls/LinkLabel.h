// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/foundation/Palette.h"

#include <QColor>
#include <QLabel>

namespace larkwell::ui {

// A label styled as a hyperlink: underlined Arial 8.25 in a link colour on a transparent
// background, with the program's own link pointer. Emits clicked() on a left click and on
// Enter or Space when it has the keyboard focus (links take the focus with Tab).
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr,
                       const QColor &color = linkBlue, bool bold = false);

    // A link named `name` (its objectName) with its top left corner at (left, top) twips, as
    // wide as its text.
    static LinkLabel *place(QWidget *parent, const char *name, const QString &text, int left,
                            int top, bool bold = false);

    // The program's link pointer: a pointing hand drawn for this program.
    static QCursor linkCursor();

    // The link's text, as a label's; shown as it is, never as rich text. Hides the label's own,
    // which would give the link a text document it never uses.
    void setText(const QString &text);

    // Follows the link, as a click or Enter does; a screen reader's press action comes here.
    void click();

  signals:
    void clicked();

  protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    template <typename Step> void asUnfocusableLabel(Step step);

    bool pressed_ = false;
};

} // namespace larkwell::ui
