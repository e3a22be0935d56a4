// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QString>

class QLabel;
class QWidget;

namespace larkwell::ui {

// Installs the program's accessible interfaces: links that are links and can be pressed,
// drop-down fields named by their label, windows exposed as frames and dialogs. Call once,
// after the application object exists and before the first window shows; later calls do
// nothing.
void installAccessibility();

// Ties `control` to the label that names it: the label becomes its buddy, a screen reader
// reads it as the control's name (the label's text without a trailing colon, or `name` when
// the label's text is not a good name) and finds the label through a labelled-by relation. The
// text field of an editable drop-down gets the same name. Call again when the label's text
// changes; an unchanged name is not announced again.
void nameAfterLabel(QWidget *control, QLabel *label, const QString &name = {});

// Makes `group` what a screen reader announces as the question its controls answer (a group of
// option buttons, as a group box is), named `name`. Call before the window first shows.
void nameAsGroup(QWidget *group, const QString &name);

// Keeps `widget`, a direct child of one of the program's windows or of a group that
// nameAsGroup() named, out of what a screen reader
// reads: a label that repeats what the control beside it says, or a caption that its figure
// already reads out.
void leaveUnspoken(QWidget *widget);

// Tells a screen reader `text` once, as a notification of `window`: a result, an error, or the
// news of a countdown that the window shows in its own way. Nothing is said while the window is
// hidden or minimised.
void announce(QWidget *window, const QString &text);

// Change events for a figure that a screen reader follows, sent only while it has the focus, is
// visible and its window not minimised, and at most once a second: the text is read on demand,
// and a figure that changes every second would otherwise flood the screen reader.
class FollowedChanges {
  public:
    void changed(QWidget *object, QAccessible::Event type);

  private:
    QElapsedTimer sent_;
};

} // namespace larkwell::ui
