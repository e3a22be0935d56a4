// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks that hold for a window whatever its language, zoom or screen: no text cut off by the
// control that shows it, and the whole window, with the button that closes it, on the screen.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace larkwell::testing {

namespace textfit {

// The text as the control draws it: mnemonic marks do not take room.
inline QString shownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width the widest line of `text` takes in `widget`'s font.
inline int widestLine(const QWidget *widget, const QString &text) {
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

inline QString describe(const QWidget *widget, const QString &text, int needed, int has) {
    return QStringLiteral("%1 (%2) \"%3\": needs %4, has %5")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()), text.left(40))
        .arg(needed)
        .arg(has);
}

// Room for a label's text: inside its frame, margin and indent.
inline QRect labelTextRoom(const QLabel *label) {
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    if (label->indent() > 0)
        room.adjust(label->indent(), 0, 0, 0);
    return room;
}

inline void checkLabel(const QLabel *label, QStringList &clipped) {
    // A label that names a field draws its mnemonic mark as an underline.
    const QString text = label->buddy() != nullptr ? shownText(label->text()) : label->text();
    if (text.trimmed().isEmpty())
        return;
    if (text.contains(QChar(0x2026)) && !label->property("textFitEllipsisIsText").toBool())
        clipped << describe(label, text, -1, label->width()) + QStringLiteral(" (elided)");
    const QRect room = labelTextRoom(label);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label->wordWrap() || rich) {
        // A wrapping or rich text takes the height its width gives it.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const QSizeF needs = document.size();
        // The widest unbreakable word is what a wrapping label cannot shrink under.
        if (needs.width() > room.width() + 1)
            clipped << describe(label, text, qCeil(needs.width()), room.width());
        else if (needs.height() > room.height() + 2)
            clipped << describe(label, text, qCeil(needs.height()), room.height()) +
                           QStringLiteral(" (height)");
        return;
    }
    const int needed = widestLine(label, text);
    if (needed > room.width())
        clipped << describe(label, text, needed, room.width());
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const int height = label->fontMetrics().height() * lines;
    // Descenders may touch the edge; more than a third of a line lost is text that is cut.
    if (height - room.height() > label->fontMetrics().height() / 3)
        clipped << describe(label, text, height, room.height()) + QStringLiteral(" (height)");
}

inline void checkButton(const QAbstractButton *button, QStringList &clipped) {
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    int needed = widestLine(button, text);
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    if (needed > room.width())
        clipped << describe(button, text, needed, room.width());
}

inline void checkGroupBox(const QGroupBox *group, QStringList &clipped) {
    const QString title = shownText(group->title());
    if (title.isEmpty())
        return;
    const int needed = widestLine(group, title) + group->fontMetrics().averageCharWidth();
    if (needed > group->width())
        clipped << describe(group, title, needed, group->width());
}

// The text of a line edit (on its own or inside a combo box) against the room inside its
// frame and margins. Only a text that fits shows whole: a longer one scrolls, and its first
// characters are out of sight.
inline void checkLineEdit(const QLineEdit *edit, QStringList &clipped) {
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QMargins margins = edit->textMargins();
    // The toolkit keeps two pixels free on either side of the text, besides the style's room.
    const int room =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
        margins.left() - margins.right() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(text);
    if (needed > room)
        clipped << describe(edit, text, needed, room);
}

// A combo box that cannot be typed in draws its current text in its edit field.
inline void checkComboBox(const QComboBox *box, QStringList &clipped) {
    if (box->isEditable())
        return; // its line edit is checked as one
    const QString text = box->currentText();
    if (text.isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.currentText = text;
    const int room =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    const int needed = box->fontMetrics().horizontalAdvance(text);
    if (needed > room)
        clipped << describe(box, text, needed, room);
}

// Where `widget` draws its text, in its parent's coordinates; empty for a widget with no text.
// A label's text takes the size its font gives it, placed by its alignment in its room; a push
// button's whole face is drawn, a check box's and an option button's text is where the style
// puts it. Never more than the widget itself, which clips what lies beyond.
inline QRect drawnTextRect(const QWidget *widget) {
    QRect drawn;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const QString text = label->buddy() != nullptr ? shownText(label->text()) : label->text();
        // A caption drawn in its own ground's colour (a frame behind a button) is not seen.
        const QPalette &palette = label->palette();
        if (text.trimmed().isEmpty() ||
            (label->autoFillBackground() &&
             palette.color(label->foregroundRole()) == palette.color(label->backgroundRole())))
            return {};
        const QRect room = labelTextRoom(label);
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize size;
        if (label->wordWrap() || rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            if (rich)
                document.setHtml(text);
            else
                document.setPlainText(text);
            if (label->wordWrap())
                document.setTextWidth(room.width());
            size = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
        } else {
            const int lines = int(text.count(QLatin1Char('\n'))) + 1;
            size = QSize(widestLine(label, text), label->fontMetrics().height() * lines);
        }
        drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        const QString text = shownText(button->text());
        const auto *push = qobject_cast<const QPushButton *>(button);
        if (push != nullptr && !push->isFlat()) {
            drawn = button->rect();
        } else {
            if (text.isEmpty())
                return {};
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox *>(button) != nullptr)
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<const QRadioButton *>(button) != nullptr)
                contents = QStyle::SE_RadioButtonContents;
            const QRect room = button->style()->subElementRect(contents, &option, button);
            const QSize size(widestLine(button, text), button->fontMetrics().height());
            drawn = QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                        size, room);
        }
    } else {
        return {};
    }
    return drawn.intersected(widget->rect()).translated(widget->pos());
}

} // namespace textfit

// Every pair of visible sibling labels, links and buttons of `window` whose drawn texts run into
// each other: a longer text that fits its own box may still cover its neighbour's. A line's
// leading may touch the next line, so a pixel or two of overlap is no fault.
inline QStringList overlappingTexts(const QWidget *window) {
    QStringList overlaps;
    QList<const QWidget *> parents{window};
    for (const QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisibleTo(window) && widget->window() == window)
            parents << widget;
    for (const QWidget *parent : parents) {
        QList<QPair<const QWidget *, QRect>> drawn;
        for (const QObject *child : parent->children()) {
            const auto *widget = qobject_cast<const QWidget *>(child);
            if (widget == nullptr || widget->isWindow() || !widget->isVisibleTo(window))
                continue;
            const QRect rect = textfit::drawnTextRect(widget);
            if (!rect.isEmpty())
                drawn.append({widget, rect});
        }
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            for (qsizetype j = i + 1; j < drawn.size(); ++j) {
                const QRect both = drawn[i].second.intersected(drawn[j].second);
                if (both.width() <= 2 || both.height() <= 2)
                    continue;
                const auto name = [](const QWidget *w) {
                    const QString text = w->property("text").toString();
                    return QStringLiteral("%1 \"%2\"")
                        .arg(w->objectName(), textfit::shownText(text).left(30));
                };
                overlaps << QStringLiteral("%1 runs into %2 (%3x%4)")
                                .arg(name(drawn[i].first), name(drawn[j].first))
                                .arg(both.width())
                                .arg(both.height());
            }
        }
    }
    return overlaps;
}

// Every visible label, button, check box, option button, group box title, line edit and combo
// box of `window` whose
// text needs more room than its control gives it (wider than the control, or taller where it
// wraps), and every label whose text was elided. For any language and any zoom: the measure is
// the control's own font.
inline QStringList clippedTexts(const QWidget *window) {
    QStringList clipped;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            textfit::checkLabel(label, clipped);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            textfit::checkButton(button, clipped);
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            textfit::checkGroupBox(group, clipped);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            textfit::checkLineEdit(edit, clipped);
        else if (const auto *box = qobject_cast<const QComboBox *>(widget))
            textfit::checkComboBox(box, clipped);
    }
    return clipped;
}

// The button that ends the window: its default button, else the one captioned "Close", "OK" or
// "Cancel" (after mnemonic marks are taken out). Null when the window has none.
inline const QPushButton *closingButton(const QWidget *window) {
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons)
        if (button->isVisibleTo(window) && button->isDefault())
            return button;
    for (const QPushButton *button : buttons) {
        const QString text = textfit::shownText(button->text());
        if (button->isVisibleTo(window) &&
            (text == QLatin1String("Close") || text == QLatin1String("OK") ||
             text == QLatin1String("Cancel")))
            return button;
    }
    return nullptr;
}

// What keeps `window` from being wholly usable on its screen: its frame outside the screen's
// available geometry, or its closing button outside the window or the screen.
inline QStringList offScreenParts(const QWidget *window) {
    QStringList faults;
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!available.contains(frame))
        faults << QStringLiteral("frame %1,%2 %3x%4 outside %5x%6")
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(available.width())
                      .arg(available.height());
    if (const QPushButton *button = closingButton(window)) {
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!window->rect().contains(inWindow) || !available.contains(onScreen))
            faults << QStringLiteral("button \"%1\" out of reach").arg(button->text());
    }
    return faults;
}

} // namespace larkwell::testing
