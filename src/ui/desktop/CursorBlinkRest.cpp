// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/CursorBlinkRest.h"

#include <QApplication>
#include <QEvent>

namespace larkwell::ui {

// Stops the cursor's blinking for the whole application once restAfterMs pass without input, and
// gives it back on the next input. The filter on the application object sees the events of its
// widgets and restarts idle_; its timeout calls rest(), which saves the flash time that wake()
// restores. The destructor wakes too, so the setting does not stay at 0.
CursorBlinkRest::CursorBlinkRest(int restAfterMs, QObject *parent) : QObject(parent) {
    idle_.setSingleShot(true);
    idle_.setInterval(restAfterMs);
    connect(&idle_, &QTimer::timeout, this, &CursorBlinkRest::rest);
    QCoreApplication::instance()->installEventFilter(this);
    idle_.start();
}

CursorBlinkRest::~CursorBlinkRest() {
    wake();
}

void CursorBlinkRest::rest() {
    // While resting, the flash time is this class's own 0; saving that would lose the desktop's
    // value.
    if (resting_ || QApplication::cursorFlashTime() <= 0) {
        return; // the desktop does not blink the cursor anyway
    }
    flashTime_ = QApplication::cursorFlashTime();
    resting_ = true;
    QApplication::setCursorFlashTime(0);
}

void CursorBlinkRest::wake() {
    if (resting_) {
        resting_ = false;
        QApplication::setCursorFlashTime(flashTime_);
    }
}

bool CursorBlinkRest::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        wake();
        idle_.start(); // restarting a running timer only moves its deadline
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace larkwell::ui
