// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace larkwell::ui {

// A line edit whose length limit holds for what the user types or pastes, not for the text the
// program puts in it: a longer stored text shows whole, from its start, and an edit keeps all of
// it. (QLineEdit's own maximum length would cut the stored text as soon as it is shown.)
class TypingLimitEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TypingLimitEdit(int typingLimit, QWidget *parent = nullptr);

    // Shows a text from the program whole, its start in view.
    void showText(const QString &text);

  signals:
    // Like textEdited(), with the limit applied: the user's change, as it stands.
    void edited(const QString &text);

  private:
    void onTextEdited(const QString &text);

    int limit_;
    QString accepted_; // the text before the user's last change
};

} // namespace larkwell::ui
