// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/ProgramWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

namespace larkwell::ui {

namespace {

constexpr const char *programWindowProperty = "larkwellProgramWindow";

// The top-level widget that owns a platform window, if it is one of ours.
QWidget *widgetOf(const QWindow *window) {
    if (window == nullptr) {
        return nullptr;
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) {
            return widget;
        }
    }
    return nullptr;
}

// Whether `window` was opened as a window of `owner` (its parent, or its parent's parent, ...).
bool ownedBy(const QWidget *window, const QWidget *owner) {
    for (const QWidget *parent = window->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (parent == owner) {
            return true;
        }
    }
    return false;
}

} // namespace

void markProgramWindow(QWidget *window) {
    window->setProperty(programWindowProperty, true);
}

bool isProgramWindow(const QWidget *window) {
    return window != nullptr && window->property(programWindowProperty).toBool();
}

TransientWindowRule::TransientWindowRule(QWidget *window)
    : QObject(window), window_(window), wasActive_(window->isActiveWindow()) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &TransientWindowRule::onFocusWindowChanged);
}

void TransientWindowRule::onFocusWindowChanged() {
    if (window_.isNull() || !window_->isVisible()) {
        return;
    }
    QWidget *active = widgetOf(QGuiApplication::focusWindow());
    if (active == window_.data()) {
        wasActive_ = true;
        return;
    }
    // A window that opens from a click in another window can see that window's activation
    // arrive after its own show (the window system is asynchronous): only a window that the
    // user has had in front closes when another one takes over.
    if (!wasActive_) {
        return;
    }
    // Dialogs, prompts and drop-down lists are not marked, so only a switch to another window
    // of the program closes this one.
    if (active == nullptr || !isProgramWindow(active)) {
        return;
    }
    // A window opened as a child of this one (the price history of the entry window) is part
    // of it: going there must not close the window it belongs to. The child keeps the rule
    // itself, so it still closes when its owner or any other window comes to the front.
    if (ownedBy(active, window_.data())) {
        return;
    }
    // Closed from the event loop rather than inside the activation change, and through close()
    // so that the window's own closing rule may still refuse.
    QPointer<QWidget> window = window_;
    QMetaObject::invokeMethod(
        this,
        [window] {
            if (!window.isNull() && window->isVisible()) {
                window->close();
            }
        },
        Qt::QueuedConnection);
}

void showFreshWindow(QPointer<QWidget> &slot, QWidget *window) {
    if (!slot.isNull()) {
        slot->close();
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace larkwell::ui
