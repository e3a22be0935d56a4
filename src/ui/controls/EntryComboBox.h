// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace larkwell::ui {

// An editable drop-down field of the entry window. It tells a pick from its drop-down list
// apart from typing: picked() when the user chose an entry in the open list, typed() for every
// other change the user makes (keys in the text, arrow keys on the closed field). The wheel never
// changes a closed field. Texts set from code emit neither.
class EntryComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit EntryComboBox(QWidget *parent = nullptr);

    void hidePopup() override;

    // Shows `text` in the field, with the matching entry current in the list when there is one.
    void showText(const QString &text);

  signals:
    void picked(const QString &text);
    void typed(const QString &text);
    void focusEntered();

  protected:
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    void onActivated(int index);

    // Set while the drop-down list closes: the list emits the choice right after hiding.
    bool closingPopup_ = false;
};

} // namespace larkwell::ui
