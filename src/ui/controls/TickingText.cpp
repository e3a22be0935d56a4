// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/TickingText.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace larkwell::ui {

namespace {

constexpr const char *figureProperty = "larkwellReadAsShown";
constexpr const char *captionProperty = "larkwellFigureCaption";
constexpr const char *spokenProperty = "larkwellSpokenForm";

qsizetype commonPrefix(const QString &a, const QString &b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < shorter && a.at(n) == b.at(n))
        ++n;
    // Never split a surrogate pair: the glyph is drawn from both halves.
    if (n > 0 && a.at(n - 1).isHighSurrogate())
        --n;
    return n;
}

bool drawnAsOneLineFromTheLeft(const QLabel &label, const QString &text, int room) {
    if (label.textFormat() != Qt::PlainText || !label.pixmap().isNull() ||
        label.layoutDirection() != Qt::LeftToRight || text.contains(QLatin1Char('\n')))
        return false;
    const Qt::Alignment horizontal = label.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignLeading)
        return false;
    // A wrapped text may flow differently after any change.
    return label.fontMetrics().horizontalAdvance(text) <= room;
}

} // namespace

QRect changedTextRect(const QLabel &label, const QString &before, const QString &after) {
    const QRect whole = label.rect();
    if (before == after)
        return {};
    const QRect contents = label.contentsRect();
    const int indent = label.indent() >= 0 ? label.indent()
                       : label.frameWidth() > 0
                           ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                           : 0;
    const int left = contents.left() + label.margin() + indent;
    const int room = contents.right() + 1 - label.margin() - left;
    if (!drawnAsOneLineFromTheLeft(label, before, room) ||
        !drawnAsOneLineFromTheLeft(label, after, room))
        return whole;
    const QFontMetrics metrics = label.fontMetrics();
    const qsizetype same = commonPrefix(before, after);
    // Kerning, and glyphs that reach past their advance, may touch a character's neighbours:
    // a margin of an average character on each side covers them.
    const int slack = metrics.averageCharWidth();
    const int from = left + metrics.horizontalAdvance(before.left(same)) - slack;
    const int to = left +
                   std::max(metrics.horizontalAdvance(before), metrics.horizontalAdvance(after)) +
                   slack;
    return QRect(QPoint(from, whole.top()), QPoint(to, whole.bottom())).intersected(whole);
}

void forgetAccessibleInterface(QObject &object) {
    // An interface made before the object became what it is now would answer for it as it was.
    // The toolkit makes one for every change event it is sent, with a screen reader or without.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void readAsShown(QLabel &label, QLabel *caption) {
    label.setProperty(captionProperty, QVariant::fromValue<QObject *>(caption));
    if (isReadAsShown(label))
        return;
    label.setProperty(figureProperty, true);
    forgetAccessibleInterface(label);
    // A label without an accessible name reports a name change at every new text; the name set
    // here only stops that, as the program's accessible interface reads the text itself.
    if (label.accessibleName().isEmpty())
        label.setAccessibleName(label.text().isEmpty() ? QStringLiteral(" ") : label.text());
}

bool isReadAsShown(const QLabel &label) {
    return label.property(figureProperty).toBool();
}

QLabel *captionOf(const QLabel &label) {
    return qobject_cast<QLabel *>(label.property(captionProperty).value<QObject *>());
}

void setSpokenForm(QLabel &label, const QString &spoken) {
    // A property, not the accessible name: it changes without an event of its own.
    label.setProperty(spokenProperty, spoken);
}

QString spokenForm(const QLabel &label) {
    return label.property(spokenProperty).toString();
}

void setTickingText(QLabel &label, const QString &text) {
    if (!isReadAsShown(label))
        readAsShown(label, captionOf(label));
    const QString before = label.text();
    if (before == text)
        return;
    if (!label.isVisible() || !label.updatesEnabled()) {
        label.setText(text);
        return;
    }
    const QRect changed = changedTextRect(label, before, text);
    // The label would paint itself again whole; its own request is held back (only the flag
    // itself is set, so nothing else is asked to paint) and the changed part asked for instead.
    label.setAttribute(Qt::WA_UpdatesDisabled, true);
    label.setText(text);
    label.setAttribute(Qt::WA_UpdatesDisabled, false);
    label.update(changed);
}

} // namespace larkwell::ui
