// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/QtText.h"

#include "core/foundation/Cp1252.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>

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

QValidator::State Cp1252Validator::validate(QString &input, int &pos) const {
    if (fitsCp1252(input)) {
        return Acceptable;
    }
    // Drop the refused characters and keep the caret behind what was typed before it.
    const QString before = keepCp1252(input.left(pos));
    input = before + keepCp1252(input.mid(pos));
    pos = static_cast<int>(before.size());
    return Acceptable;
}

void Cp1252Validator::fixup(QString &input) const {
    input = keepCp1252(input);
}

void refuseNonCp1252(QLineEdit *edit) {
    edit->setValidator(new Cp1252Validator(edit));
}

void refuseNonCp1252(QTextDocument *document) {
    QObject::connect(document, &QTextDocument::contentsChange, document,
                     [document](int position, int, int added) {
                         if (added <= 0) {
                             return;
                         }
                         // Walk the inserted range backwards so removals keep the positions
                         // still to be checked valid.
                         for (int at = position + added - 1; at >= position; --at) {
                             const QChar ch = document->characterAt(at);
                             // Paragraph separators are how the document holds line breaks.
                             if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator ||
                                 charFits(ch)) {
                                 continue;
                             }
                             QTextCursor cursor(document);
                             cursor.setPosition(at);
                             cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
                             cursor.removeSelectedText();
                         }
                     });
}

} // namespace larkwell::ui
