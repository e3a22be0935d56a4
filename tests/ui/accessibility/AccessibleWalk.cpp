// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWalk.h"

#include <QAccessibleActionInterface>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace larkwell::testing {

namespace {

// Takes stock of a window's accessible tree and records accessibility events for the tests.
// walkAccessibleTree checks the root, then walk goes down through the children, adding counts and
// fault lines to one census passed by reference; describe supplies the names for those lines.
// AccessibleEventLog works through a file-wide pointer, because Qt's update handler is a plain
// function without a context argument. One log may therefore live at a time, and it receives
// events only between its construction and destruction.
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

// Visits an object before its children. The root has depth 0, and anything deeper than 64 levels
// is left out without a fault, which also ends the walk if a tree loops back on itself. Null
// children are accepted and skipped.
void walk(QAccessibleInterface *iface, AccessibleCensus &census, int depth) {
    if (iface == nullptr || !iface->isValid() || depth > 64)
        return;
    const QAccessible::State state = iface->state();
    // Returning here drops the whole branch, so children of a hidden page are neither counted nor
    // faulted.
    if (state.invisible)
        return;
    ++census.showing;
    const QAccessible::Role role = iface->role();
    const QString name = iface->text(QAccessible::Name).trimmed();
    // Being an item outweighs being focusable: a focusable list row is not counted, while a
    // focusable object of a role unknown to isActedOn is. The name was trimmed, so one made of
    // spaces counts as missing.
    const bool interactive = !isItem(role) && (state.focusable || isActedOn(role));
    if (interactive) {
        ++census.interactive;
        if (name.isEmpty()) {
            ++census.unnamed;
            // The role is printed in hexadecimal, the way Qt lists its role values: a push button,
            // 43, reads "2b".
            census.faults.append(QStringLiteral("%1 (role %2) has no name")
                                     .arg(describe(iface))
                                     .arg(static_cast<int>(role), 0, 16));
        }
    }
    // Such a drop-down would be heard as its current choice with no hint of what the choice is
    // for. An empty name is left to the check above, so it is not reported twice.
    if (role == QAccessible::ComboBox && !name.isEmpty() &&
        name == iface->text(QAccessible::Value).trimmed())
        census.faults.append(
            QStringLiteral("drop-down %1 is named by its value \"%2\"").arg(describe(iface), name));
    if (!interactive && isList(role) && name.isEmpty()) {
        ++census.unnamed;
        census.faults.append(QStringLiteral("list %1 has no name").arg(describe(iface)));
    }
    const QObject *object = iface->object();
    // The class test catches a link label that reports some other role. It compares the full class
    // name as text, so renaming the class or its namespace must be followed here by hand.
    if (role == QAccessible::Link ||
        (object != nullptr && object->inherits("larkwell::ui::LinkLabel"))) {
        ++census.links;
        const QAccessibleActionInterface *actions = iface->actionInterface();
        // The list is tested for being empty first because constFirst() needs at least one
        // element.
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

// Climbs through the parents until one has an object name. An unnamed line edit inside Combo1(0)
// becomes "QLineEdit in Combo1(0)", and a parentless one ends in "in ?".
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
    // Reached when there is no QObject behind the interface, as can be the case for rows and
    // cells, so the spoken name in quotes stands in for a control name.
    return QStringLiteral("\"%1\" in %2")
        .arg(iface->text(QAccessible::Name),
             iface->parent() != nullptr ? describe(iface->parent()) : QStringLiteral("?"));
}

namespace {
AccessibleEventLog *activeLog = nullptr;

void setAccessibilityActive(bool active) {
    // The offscreen platform has no bridge to switch accessibility on: the suite stands in for
    // one, as the toolkit's own accessibility tests do.
    if (QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}
} // namespace

// The pointer and the handler are in place before accessibility goes on, so events sent by the
// switch itself are recorded too.
AccessibleEventLog::AccessibleEventLog() {
    activeLog = this;
    QAccessible::installUpdateHandler(&AccessibleEventLog::record);
    setAccessibilityActive(true);
}

// Undoes the constructor in reverse, so that no event can reach a log that is being destroyed. The
// handler is reset to none, not to one installed earlier.
AccessibleEventLog::~AccessibleEventLog() {
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    activeLog = nullptr;
}

// Copies what it needs out of the event, which belongs to the sender and need not outlive this
// call.
void AccessibleEventLog::record(QAccessibleEvent *event) {
    if (activeLog == nullptr)
        return;
    const QObject *object = event->object();
    QString name = object != nullptr ? object->objectName() : QString();
    // An object without a name is logged under its class name; an event without an object keeps an
    // empty string.
    if (name.isEmpty() && object != nullptr)
        name = QString::fromLatin1(object->metaObject()->className());
    activeLog->entries_.append({event->type(), name, event->child()});
}

QList<AccessibleEventLog::Entry> AccessibleEventLog::of(QAccessible::Event type) const {
    QList<Entry> found;
    for (const Entry &entry : entries_)
        if (entry.type == type)
            found.append(entry);
    return found;
}

// The window must have an accessible interface, as the result is used unchecked. Role and name are
// tested here because walk demands a name only of objects a user acts on, and both tests apply
// even if the window is hidden.
AccessibleCensus walkAccessibleTree(QWidget *window) {
    AccessibleCensus census;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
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
