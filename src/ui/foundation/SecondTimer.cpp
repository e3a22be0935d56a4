// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/SecondTimer.h"

#include <QDateTime>

namespace larkwell::ui {

namespace {
// A timer may fire a little early by the monotonic clock; aiming this far past the boundary
// makes sure the wall clock has turned to the new second when it fires.
constexpr int boundaryMargin = 1;
} // namespace

SecondTimer::SecondTimer(QObject *parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SecondTimer::onTimeout);
}

int SecondTimer::delayToNextSecond(qint64 msecsSinceEpoch) {
    const qint64 intoSecond = ((msecsSinceEpoch % 1000) + 1000) % 1000;
    return static_cast<int>(1000 - intoSecond) + boundaryMargin;
}

void SecondTimer::start() {
    timer_.start(delayToNextSecond(QDateTime::currentMSecsSinceEpoch()));
}

void SecondTimer::stop() {
    timer_.stop();
}

void SecondTimer::onTimeout() {
    // Re-aim first, so a slot that opens a modal dialog does not stop the seconds.
    start();
    emit timeout();
}

} // namespace larkwell::ui
