// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/LineLimitedEdit.h"

#include "ui/controls/LeftOutNote.h"

#include <QLocale>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace larkwell::ui {
namespace {

// Far wider than any box, far shorter than what makes word wrapping slow.
constexpr qsizetype longWord = 2000;

bool breaksLine(QChar ch) {
    return ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QChar::ParagraphSeparator ||
           ch == QChar::LineSeparator;
}

} // namespace

bool hasWordLongerThan(QStringView text, qsizetype length) {
    qsizetype run = 0;
    for (const QChar ch : text) {
        if (ch.isSpace() || breaksLine(ch)) {
            run = 0;
        } else if (++run > length) {
            return true;
        }
    }
    return false;
}

LineLimitedEdit::LineLimitedEdit(qsizetype lineLimit, QWidget *parent)
    : QPlainTextEdit(parent), limit_(lineLimit) {
    // Back to wrapping at words once the long word has gone (deleted, or the text replaced).
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (wordWrapMode() == QTextOption::WrapAnywhere &&
            !hasWordLongerThan(toPlainText(), longWord))
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    });
}

QString LineLimitedEdit::refusedText(qsizetype lineLimit) {
    return tr("The paste was not added: a line can hold at most %1 characters")
        .arg(QLocale().toString(lineLimit));
}

qsizetype LineLimitedEdit::longestLineWith(const QString &insert) const {
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const qsizetype before = cursor.selectionStart() - first.position();
    const qsizetype after = last.length() - 1 - (cursor.selectionEnd() - last.position());
    qsizetype longest = 0;
    qsizetype line = before;
    for (qsizetype i = 0; i < insert.size(); ++i) {
        const QChar ch = insert.at(i);
        if (!breaksLine(ch)) {
            ++line;
            continue;
        }
        longest = std::max(longest, line);
        line = 0;
        // CR LF is one break.
        if (ch == QLatin1Char('\r') && i + 1 < insert.size() &&
            insert.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
    return std::max(longest, line + after);
}

void LineLimitedEdit::followLongWords(const QString &inserted) {
    if (wordWrapMode() != QTextOption::WrapAnywhere && hasWordLongerThan(inserted, longWord))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void LineLimitedEdit::insertFromMimeData(const QMimeData *source) {
    if (source == nullptr || isReadOnly())
        return;
    const QString text = source->text();
    if (longestLineWith(text) > limit_) {
        showBoxNote(this, refusedText(limit_));
        return;
    }
    // Set before the text goes in, so that it is laid out once and the quick way.
    followLongWords(text);
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace larkwell::ui
