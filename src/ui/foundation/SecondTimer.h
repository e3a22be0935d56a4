// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace larkwell::ui {

// Fires at each whole second of the system clock. One single-shot precise timer is aimed at the
// next second boundary after every timeout, so it never drifts, follows a clock that jumps and
// comes back after a suspend within a second; between seconds the program sleeps. Every
// once-a-second timer of the program uses it, so all of them wake the machine together.
class SecondTimer : public QObject {
    Q_OBJECT
  public:
    explicit SecondTimer(QObject *parent = nullptr);

    // Aims at the next whole second; a running timer is re-aimed.
    void start();
    void stop();
    [[nodiscard]] bool isActive() const { return timer_.isActive(); }

    // Milliseconds from `msecsSinceEpoch` to just past the next whole second (1 to 1001).
    [[nodiscard]] static int delayToNextSecond(qint64 msecsSinceEpoch);

  signals:
    void timeout();

  private:
    void onTimeout();

    QTimer timer_;
};

} // namespace larkwell::ui
