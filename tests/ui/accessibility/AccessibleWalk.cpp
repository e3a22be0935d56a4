// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWalk.h"

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace larkwell::testing {

namespace {

// Roles that count as interactive even when the element does not report itself focusable. walk()
// requires a name for each of these, so adding a role here makes its unnamed elements faults.
bool isActedOn(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

bool isList(QAccessible::Role role) {
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
}

// Items of a list or table are reached through their container, which is what Tab stops on.
bool isItem(QAccessible::Role role) {
    return role == QAccessible::ListItem || role == QAccessible::Cell ||
           role == QAccessible::TreeItem || role == QAccessible::RowHeader ||
           role == QAccessible::ColumnHeader || role == QAccessible::Row;
}

// `text` as drawn: "&&" is one ampersand, any other "&" marks an access key.
QString withoutAccessKeys(const QString &text) {
    // The index steps past the "&" and the character after it is copied whatever it is, so "&Save
    // && Quit" gives "Save & Quit". A lone "&" at the very end has nothing after it and is
    // dropped.
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i >= text.size())
            break;
        drawn += text.at(i);
    }
    return drawn;
}

// The text a label or button paints, as a screen reader should read it: plain, without the
// marks of access keys, and without the part an ellipsis stands for.
QString paintedText(const QObject *object) {
    // An empty result means there is nothing to compare, and walk() then skips its check of name
    // against screen. Objects that are neither labels nor buttons, including null, end up that
    // way.
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(object)) {
        // A label showing a picture, or one carrying its own spoken form in the property, is not
        // expected to be named by its text.
        if (!label->pixmap().isNull() ||
            !label->property("larkwellSpokenForm").toString().isEmpty())
            return {};
        // QLabel treats "&" as an access key only when it has a buddy, so a plain label without
        // one keeps its ampersands. Rich text is reduced to its plain content instead.
        text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        else if (label->buddy() != nullptr)
            text = withoutAccessKeys(text);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(object)) {
        text = withoutAccessKeys(button->text());
    }
    text = text.trimmed();
    // Everything from the first ellipsis on is cut, so "&Find…" is compared as "Find" and "Name:"
    // as "Name".
    if (const qsizetype cut = text.indexOf(QChar(0x2026)); cut >= 0)
        text.truncate(cut);
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// Checks one element, then its children, adding to the shared census, so a parent's faults come
// before those of its descendants. An invisible element ends the descent and its whole subtree
// goes uncounted. The root is depth 0 and elements deeper than 64 are ignored, which bounds the
// recursion.
void walk(QAccessibleInterface *iface, AccessibleCensus &census, int depth) {
    if (iface == nullptr || !iface->isValid() || depth > 64)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    ++census.showing;
    const QAccessible::Role role = iface->role();
    const QString name = iface->text(QAccessible::Name).trimmed();
    // Items are left out even when focusable, so an unnamed list row is not counted as an unnamed
    // control.
    const bool interactive = !isItem(role) && (state.focusable || isActedOn(role));
    if (interactive) {
        ++census.interactive;
        if (name.isEmpty()) {
            ++census.unnamed;
            // The role is written in hexadecimal: a push button, 0x2B, appears as "role 2b".
            census.faults.append(QStringLiteral("%1 (role %2) has no name")
                                     .arg(describe(iface))
                                     .arg(static_cast<int>(role), 0, 16));
        }
    }
    // A name equal to the current value tells the listener what is chosen but not what the choice
    // is for. Empty names were already reported above.
    if (role == QAccessible::ComboBox && !name.isEmpty() &&
        name == iface->text(QAccessible::Value).trimmed())
        census.faults.append(
            QStringLiteral("drop-down %1 is named by its value \"%2\"").arg(describe(iface), name));
    // What a screen reader reads is what the screen shows at that moment.
    if (const QString painted = paintedText(iface->object());
        !painted.isEmpty() && !name.isEmpty() && !name.contains(painted))
        census.faults.append(QStringLiteral("%1 is read as \"%2\" but shows \"%3\"")
                                 .arg(describe(iface), name, painted));
    if (role == QAccessible::LayeredPane && name.isEmpty())
        census.faults.append(QStringLiteral("stacked pane %1 has no name").arg(describe(iface)));
    if (!interactive && isList(role) && name.isEmpty()) {
        ++census.unnamed;
        census.faults.append(QStringLiteral("list %1 has no name").arg(describe(iface)));
    }
    const QObject *object = iface->object();
    // The class is matched by its name as a string, so this file needs no header for it, but
    // renaming or moving that class silently ends the match.
    if (role == QAccessible::Link ||
        (object != nullptr && object->inherits("larkwell::ui::LinkLabel"))) {
        ++census.links;
        const QAccessibleActionInterface *actions = iface->actionInterface();
        // Press has to be the first action offered; a link that lists it later is still reported.
        if (actions != nullptr && !actions->actionNames().isEmpty() &&
            actions->actionNames().constFirst() == QAccessibleActionInterface::pressAction())
            ++census.pressableLinks;
        else
            census.faults.append(QStringLiteral("link %1 cannot be pressed").arg(describe(iface)));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), census, depth + 1);
}

} // namespace

// Builds a readable path for fault messages. An object name ends it at once; otherwise the class
// name, or the quoted accessible name when there is no object, is followed by the parent's
// description. An unnamed label inside "settingsPage" reads "QLabel in settingsPage", and "?"
// marks an element without a parent.
QString describe(QAccessibleInterface *iface) {
    if (iface == nullptr)
        return QStringLiteral("(none)");
    const QObject *object = iface->object();
    if (object != nullptr && !object->objectName().isEmpty())
        return object->objectName();
    if (object != nullptr)
        return QStringLiteral("%1 in %2")
            .arg(QString::fromLatin1(object->metaObject()->className()),
                 iface->parent() != nullptr ? describe(iface->parent()) : QStringLiteral("?"));
    return QStringLiteral("\"%1\" in %2")
        .arg(iface->text(QAccessible::Name),
             iface->parent() != nullptr ? describe(iface->parent()) : QStringLiteral("?"));
}

namespace {
// The update handler is a plain function pointer with no room for an instance, so record() finds
// its log here. The pointer does not own the log and holds one at a time.
AccessibleEventLog *activeLog = nullptr;

void setAccessibilityActive(bool active) {
    // The offscreen platform has no bridge to switch accessibility on: the suite stands in for
    // one, as the toolkit's own accessibility tests do.
    if (QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}
} // namespace

// The pointer and handler are set before accessibility is switched on, so events raised by the
// switch itself can already be recorded. The destructor undoes the steps in reverse.
AccessibleEventLog::AccessibleEventLog() {
    activeLog = this;
    QAccessible::installUpdateHandler(&AccessibleEventLog::record);
    setAccessibilityActive(true);
}

AccessibleEventLog::~AccessibleEventLog() {
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    activeLog = nullptr;
}

// The event is only borrowed for the call, so the entry keeps copies of what it needs. The
// accessible name is read now and shows what it was when the event arrived, even if it changes
// later.
void AccessibleEventLog::record(QAccessibleEvent *event) {
    if (activeLog == nullptr)
        return;
    const QObject *object = event->object();
    QString name = object != nullptr ? object->objectName() : QString();
    if (name.isEmpty() && object != nullptr)
        name = QString::fromLatin1(object->metaObject()->className());
    QAccessibleInterface *iface = event->accessibleInterface();
    activeLog->entries_.append({event->type(), name, event->child(),
                                iface != nullptr ? iface->text(QAccessible::Name) : QString()});
}

// Returns copies in the order the events arrived, or an empty list if there were none of that
// type.
QList<AccessibleEventLog::Entry> AccessibleEventLog::of(QAccessible::Event type) const {
    QList<Entry> found;
    for (const Entry &entry : entries_)
        if (entry.type == type)
            found.append(entry);
    return found;
}

AccessibleCensus walkAccessibleTree(QWidget *window) {
    AccessibleCensus census;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    // These two checks apply to the window alone. It then goes through walk() like any other
    // element, so it is also included in the showing count.
    if (root->role() != QAccessible::Window && root->role() != QAccessible::Dialog)
        census.faults.append(QStringLiteral("window %1 is neither a frame nor a dialog (role %2)")
                                 .arg(describe(root))
                                 .arg(static_cast<int>(root->role()), 0, 16));
    if (root->text(QAccessible::Name).trimmed().isEmpty())
        census.faults.append(QStringLiteral("window %1 has no name").arg(describe(root)));
    walk(root, census, 0);
    return census;
}

} // namespace larkwell::testing
