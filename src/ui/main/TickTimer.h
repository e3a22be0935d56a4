// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/foundation/SecondTimer.h"

#include <QObject>

namespace larkwell::ui {

// The main window's statistics timer. Every figure is built from whole seconds, so it ticks at
// each whole second of the clock, and at once (one tick for any number of requests) after
// anything that may change what the windows show: input to any window of the program, a window
// or dialog shown, hidden, activated or closed. Between those an idle program sleeps, like a
// clock, instead of waking a thousand times a second.
class TickTimer : public QObject {
    Q_OBJECT
  public:
    explicit TickTimer(QObject *parent = nullptr);

    // Watches the application's events and ticks at once, then at every second.
    void start();
    void stop();
    [[nodiscard]] bool isActive() const { return active_; }

    // One tick as soon as the event loop is free; requests made before it runs add nothing.
    void requestTick();

    // The whole-second half of the timer (tests fire it to stand for a second passing).
    [[nodiscard]] SecondTimer &seconds() { return seconds_; }

  signals:
    void tick();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void runRequestedTick();

    SecondTimer seconds_;
    bool active_ = false;
    bool requested_ = false; // a requested tick is queued
};

} // namespace larkwell::ui
