// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/TypingLimitEdit.h"

#include <QStyle>

#include <algorithm>

namespace larkwell::ui {

namespace {
// The blank that a line edit keeps on both sides of its text.
constexpr int lineEditMargins = 4;
} // namespace

TypingLimitEdit::TypingLimitEdit(int typingLimit, QWidget *parent)
    : QLineEdit(parent), limit_(typingLimit) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!isModified()) {
            accepted_ = text; // set by the program
        }
    });
    connect(this, &QLineEdit::textEdited, this, &TypingLimitEdit::onTextEdited);
}

void TypingLimitEdit::showText(const QString &text) {
    accepted_ = text;
    if (this->text() == text) {
        return; // leaves the caret and selection of a field being entered alone
    }
    setText(text);
    // The caret stands at the end, ready for more, unless that would scroll the start of a long
    // text out of view.
    const int room = contentsRect().width() - textMargins().left() - textMargins().right() -
                     2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) -
                     lineEditMargins;
    if (fontMetrics().horizontalAdvance(text) > room) {
        setCursorPosition(0);
    }
}

void TypingLimitEdit::onTextEdited(const QString &text) {
    // A text may stay as long as it was, but never grow past the limit: what was inserted just
    // before the caret is cut to fit, as a maximum length cuts a paste.
    const auto allowed = std::max<qsizetype>(limit_, accepted_.size());
    if (text.size() > allowed) {
        const qsizetype excess = text.size() - allowed;
        const int caret = cursorPosition();
        const qsizetype cutAt = std::max<qsizetype>(0, caret - excess);
        QString kept = text;
        kept.remove(cutAt, excess);
        const bool changed = kept != accepted_;
        setText(kept);
        setCursorPosition(static_cast<int>(cutAt));
        setModified(true);
        accepted_ = kept;
        if (changed) {
            emit edited(kept); // else nothing of the change fitted
        }
        return;
    }
    accepted_ = text;
    emit edited(text);
}

} // namespace larkwell::ui
