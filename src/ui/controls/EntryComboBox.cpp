// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/EntryComboBox.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace larkwell::ui {

EntryComboBox::EntryComboBox(QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    // Typed texts stay texts: nothing typed is ever added to the list, and no inline completion
    // changes what the user typed.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    // The wheel scrolls the window, it never edits: a turn over a closed field would change a
    // quit date on its way. Nor does it give the focus, which selects a row.
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textEdited, this, &EntryComboBox::typed);
    connect(this, &QComboBox::activated, this, &EntryComboBox::onActivated);
}

void EntryComboBox::hidePopup() {
    closingPopup_ = true;
    QComboBox::hidePopup();
    // The list emits its choice within the same event; anything later is not a pick.
    QMetaObject::invokeMethod(
        this, [this] { closingPopup_ = false; }, Qt::QueuedConnection);
}

void EntryComboBox::showText(const QString &text) {
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index == currentIndex() && currentText() == text) {
        return; // leaves the caret and selection of a field being entered alone
    }
    setCurrentIndex(index);
    setEditText(text);
}

void EntryComboBox::wheelEvent(QWheelEvent *event) {
    event->ignore(); // passed on to the window
}

void EntryComboBox::focusInEvent(QFocusEvent *event) {
    QComboBox::focusInEvent(event);
    emit focusEntered();
}

void EntryComboBox::onActivated(int index) {
    const QString text = index >= 0 ? itemText(index) : currentText();
    if (closingPopup_) {
        closingPopup_ = false;
        emit picked(text);
    } else {
        emit typed(currentText());
    }
}

} // namespace larkwell::ui
