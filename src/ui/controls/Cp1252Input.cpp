// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/Cp1252Input.h"

#include "ui/controls/LeftOutNote.h"
#include "ui/foundation/QtText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace larkwell::ui {

Cp1252Validator::Cp1252Validator(QObject *parent) : QValidator(parent) {}

namespace {

// Splits a text into what fits the code page and what does not, in one pass.
QString keepCp1252(const QString &text, QString &leftOut) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        if (fitsCp1252(ch))
            kept.append(ch);
        else
            leftOut.append(ch);
    }
    return kept;
}

} // namespace

QValidator::State Cp1252Validator::validate(QString &input, int &pos) const {
    if (fitsCp1252(input)) {
        return Acceptable;
    }
    // Drop the refused characters and keep the caret behind what was typed before it.
    QString leftOut;
    const QString before = keepCp1252(input.left(pos), leftOut);
    input = before + keepCp1252(input.mid(pos), leftOut);
    pos = static_cast<int>(before.size());
    if (auto *box = qobject_cast<QWidget *>(parent()))
        showLeftOutNote(box, leftOut);
    return Acceptable;
}

void Cp1252Validator::fixup(QString &input) const {
    input = keepCp1252(input);
}

void refuseNonCp1252(QLineEdit *edit) {
    edit->setValidator(new Cp1252Validator(edit));
}

void refuseNonCp1252(QPlainTextEdit *editor) {
    QTextDocument *document = editor->document();
    const QPointer<QPlainTextEdit> box = editor;
    QObject::connect(document, &QTextDocument::contentsChange, editor,
                     [document, box](int position, int, int added) {
                         if (added <= 0) {
                             return;
                         }
                         // The document's last paragraph separator cannot be selected.
                         const int end = std::min(position + added, document->characterCount() - 1);
                         QTextCursor inserted(document);
                         inserted.setPosition(position);
                         inserted.setPosition(end, QTextCursor::KeepAnchor);
                         // Paragraph and line separators are how the document holds line
                         // breaks; they stay.
                         const QString text = inserted.selectedText();
                         QString kept;
                         QString leftOut;
                         kept.reserve(text.size());
                         for (const QChar ch : text) {
                             if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator ||
                                 fitsCp1252(ch))
                                 kept.append(ch);
                             else
                                 leftOut.append(ch);
                         }
                         if (leftOut.isEmpty()) {
                             return;
                         }
                         // One replacement of the whole insertion, part of the same undo step,
                         // with the caret behind it. Its own change signals stay quiet: the
                         // change that is being reported covers it, so the text changes once.
                         {
                             const QSignalBlocker quiet(document);
                             inserted.joinPreviousEditBlock();
                             inserted.insertText(kept);
                             inserted.endEditBlock();
                         }
                         if (!box.isNull())
                             showLeftOutNote(box.data(), leftOut);
                     });
}

} // namespace larkwell::ui
