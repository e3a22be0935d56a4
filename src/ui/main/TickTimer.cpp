// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TickTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace larkwell::ui {

namespace {

// Events after which what the program shows may have changed.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool isWindowChange(QEvent::Type type) {
    switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        return true;
    default:
        return false;
    }
}

} // namespace

TickTimer::TickTimer(QObject *parent) : QObject(parent) {
    connect(&seconds_, &SecondTimer::timeout, this, &TickTimer::tick);
}

void TickTimer::start() {
    if (!active_) {
        active_ = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    seconds_.start();
    requestTick();
}

void TickTimer::stop() {
    if (active_) {
        active_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    seconds_.stop();
}

void TickTimer::requestTick() {
    if (!active_ || requested_) {
        return;
    }
    requested_ = true;
    // A queued call, not a zero timer: it runs once the handler of the event that asked for it
    // has finished, also when that handler opened and closed a dialog on its way.
    QMetaObject::invokeMethod(this, &TickTimer::runRequestedTick, Qt::QueuedConnection);
}

void TickTimer::runRequestedTick() {
    requested_ = false;
    if (active_) {
        emit tick();
    }
}

bool TickTimer::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (isInput(type)) {
        requestTick();
    } else if (isWindowChange(type)) {
        // Controls are shown and hidden all the time; only windows (dialogs included) count.
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (widget != nullptr && widget->isWindow()) {
            requestTick();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace larkwell::ui
