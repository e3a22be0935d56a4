// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace larkwell::ui {

// What secondary windows may ask of the main window. The main window implements it; tests
// implement it with a stand-in.
class MainWindowLink {
  public:
    virtual ~MainWindowLink() = default;
    // Sets the main window's option button of `row`, which runs its selection.
    virtual void selectRowFromOtherWindow(int row) = 0;
    // The main window's current background colour.
    [[nodiscard]] virtual QColor currentBackgroundColor() const = 0;
    // Ends the program at once, with all its windows.
    virtual void endProgram() = 0;
};

// Marks a top-level widget as one of the program's own windows (the main window and every
// secondary window). Message boxes and prompts are not marked, so they never count as "another
// window of the program".
void markProgramWindow(QWidget *window);
[[nodiscard]] bool isProgramWindow(const QWidget *window);

// The frame of the program's fixed-size secondary windows: a title bar with a close box only.
inline constexpr Qt::WindowFlags fixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Shows a secondary window built afresh from the shared state; `slot` keeps it while it is open,
// and the one it held before closes first, so there is never more than one of a kind.
void showFreshWindow(QPointer<QWidget> &slot, QWidget *window);

// A secondary window closes itself (through close(), so its own closing rule can still refuse)
// as soon as another window of the program becomes active. A window that has this one as its
// parent (a child window opened from it) counts as part of it and does not close it. Install
// once per secondary window; the rule is owned by the window.
class TransientWindowRule : public QObject {
    Q_OBJECT
  public:
    explicit TransientWindowRule(QWidget *window);

  private:
    void onFocusWindowChanged();

    QPointer<QWidget> window_;
    bool wasActive_ = false; // the window has been the active window since it was installed
};

} // namespace larkwell::ui
