// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/QtText.h"

#include "core/foundation/Cp1252.h"

#include "ui/foundation/LeftOutNote.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace larkwell::ui {

QString toQt(std::string_view cp1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char c : cp1252) {
        out.append(QChar(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c)))));
    }
    return out;
}

std::string fromQt(const QString &text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // Every Windows-1252 character lies in the Basic Multilingual Plane, so a surrogate half never
    // fits and turns into "?" with its partner (one "?" per character as the user sees it).
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            out.push_back('?');
            continue;
        }
        unsigned char byte = 0;
        out.push_back(codePointToCp1252(ch.unicode(), byte) ? static_cast<char>(byte) : '?');
    }
    return out;
}

QString messageText(std::string_view cp1252) {
    QString text = toQt(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

namespace {

bool charFits(QChar ch) {
    unsigned char byte = 0;
    return !ch.isSurrogate() && codePointToCp1252(ch.unicode(), byte);
}

} // namespace

bool fitsCp1252(const QString &text) {
    for (const QChar ch : text) {
        if (!charFits(ch)) {
            return false;
        }
    }
    return true;
}

QString keepCp1252(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (charFits(ch)) {
            out.append(ch);
        }
    }
    return out;
}

Cp1252Validator::Cp1252Validator(QObject *parent) : QValidator(parent) {}

namespace {

// Splits a text into what fits the code page and what does not, in one pass.
QString keepCp1252(const QString &text, QString &leftOut) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        if (charFits(ch))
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
                                 charFits(ch))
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
