// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/LeftOutNote.h"

#include "ui/foundation/Borders.h"
#include "ui/foundation/Fonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace larkwell::ui {

namespace {

// Words and shows a short-lived note beside an input box. showLeftOutNote() turns the refused
// characters into a sentence and hands it to showBoxNote(), which makes a label on first use and
// reuses it afterwards. A property on the box holds a QPointer to that label, which is also how
// leftOutNoteOf() finds it; a timer owned by the label hides it again.
constexpr const char *noteProperty = "larkwellLeftOutNote";
constexpr int noteMilliseconds = 4000;
// More characters than this are summed up in a count.
constexpr qsizetype namedAtMost = 6;

const QColor noteBackground(0xFF, 0xFF, 0xE1);

// The characters as the user sees them: a surrogate pair is one character.
QStringList distinctCharacters(const QString &text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate without its partner counts as a character of its own.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (!characters.contains(character))
            characters.append(character);
    }
    return characters;
}

} // namespace

QString leftOutNoteText(const QString &leftOut) {
    QStringList characters = distinctCharacters(leftOut);
    if (characters.isEmpty())
        return {};
    if (characters.size() == 1)
        return QCoreApplication::translate("LeftOutNote", "%1 cannot be stored and was left out")
            .arg(characters.first());
    QString last;
    if (characters.size() > namedAtMost) {
        // The count takes the place of the last name, so it is at least 2: of 9 characters, 5 are
        // named and "4 other characters" follows; of 7, 5 and 2.
        const qsizetype others = characters.size() - (namedAtMost - 1);
        characters.resize(namedAtMost - 1);
        last = QCoreApplication::translate("LeftOutNote", "%1 other characters").arg(others);
    } else {
        last = characters.takeLast();
    }
    return QCoreApplication::translate("LeftOutNote",
                                       "%1 and %2 cannot be stored and were left out")
        .arg(characters.join(QStringLiteral(", ")), last);
}

QWidget *leftOutNoteOf(const QWidget *box) {
    const auto note = box->property(noteProperty).value<QPointer<QWidget>>();
    return note.isNull() || note->isHidden() ? nullptr : note.data();
}

void showLeftOutNote(QWidget *box, const QString &leftOut) {
    showBoxNote(box, leftOutNoteText(leftOut));
}

void showBoxNote(QWidget *box, const QString &text) {
    QWidget *window = box->window();
    // A box that is itself the window has nothing around it to hold the note.
    if (text.isEmpty() || window == nullptr || window == box)
        return;
    auto note = box->property(noteProperty).value<QPointer<QWidget>>();
    auto *label = qobject_cast<QLabel *>(note.data());
    if (label == nullptr) {
        // A child of the window, not of the box, so that it can lie outside the box's edges.
        label = new QLabel(window);
        label->setObjectName(QStringLiteral("leftOutNote"));
        label->setTextFormat(Qt::PlainText);
        label->setFont(labelFont());
        label->setFocusPolicy(Qt::NoFocus);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, noteBackground);
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        setBordered(label);
        label->setMargin(2);
        auto *timer = new QTimer(label);
        timer->setObjectName(QStringLiteral("leftOutNoteTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
        box->setProperty(noteProperty, QVariant::fromValue(QPointer<QWidget>(label)));
    }
    label->setText(text);
    // Sized before it is placed, since the limits below use its width and height.
    label->adjustSize();
    // Just under the box, inside the window; where the window ends first, over the box's foot.
    QPoint at = box->mapTo(window, QPoint(0, box->height()));
    if (at.y() + label->height() > window->height())
        at.setY(window->height() - label->height());
    // Moved left to fit: in a window 400 wide, a note 250 wide under a box at 300 goes to 150. One
    // wider than the window starts at 0.
    at.setX(std::min(at.x(), std::max(0, window->width() - label->width())));
    label->move(at);
    label->raise();
    label->show();
    // Starting a running timer begins its interval anew, so a renewed note stays for the full
    // time.
    label->findChild<QTimer *>(QStringLiteral("leftOutNoteTimer"))->start(noteMilliseconds);
}

} // namespace larkwell::ui
