// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace larkwell::testing {

// What a screen reader finds in one window: the objects it would show, the ones a user acts on,
// and what is wrong with them.
struct AccessibleCensus {
    int showing = 0;     // objects that are not invisible
    int interactive = 0; // Tab stops and objects with an action a user triggers
    int unnamed = 0;     // interactive objects (and lists) without a name
    int links = 0;
    int pressableLinks = 0; // links whose first (default) action is a press
    QStringList faults;     // one line per fault, naming the object by its control name
};

// Walks the accessible tree of `window` as an assistive technology does, from the window's
// interface through child(i), skipping invisible branches.
AccessibleCensus walkAccessibleTree(QWidget *window);

// Records the accessibility events the program sends while it lives, as an assistive technology
// would receive them; it switches accessibility on for the offscreen platform.
class AccessibleEventLog {
  public:
    struct Entry {
        QAccessible::Event type;
        QString object; // control name of the object the event is about
        int child;      // the child it is about, or -1
        QString name;   // what the object was named when the event came
    };
    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog &) = delete;
    AccessibleEventLog &operator=(const AccessibleEventLog &) = delete;

    // The events of one type, in order.
    [[nodiscard]] QList<Entry> of(QAccessible::Event type) const;
    void clear() { entries_.clear(); }

  private:
    static void record(QAccessibleEvent *event);
    QList<Entry> entries_;
};

// The control name of the object behind an interface ("Option1(3)"), or its role when it has
// none, for messages.
QString describe(QAccessibleInterface *iface);

} // namespace larkwell::testing
