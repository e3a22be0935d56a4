// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace larkwell::ui {

// The breathing guide of "Ride it out": a circle that grows while breathing in and shrinks while
// breathing out. It redraws only while it runs, and then only as often as its edge moves by a
// device pixel, never at a fixed frame rate.
class BreathingCircle : public QWidget {
    Q_OBJECT
  public:
    explicit BreathingCircle(QWidget *parent = nullptr);

    void start();
    void stop();
    [[nodiscard]] bool isRunning() const { return frames_.isActive(); }
    // The time between two redraws, in milliseconds.
    [[nodiscard]] int frameInterval() const { return frames_.interval(); }
    [[nodiscard]] double size() const { return size_; }

    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void onFrame();
    [[nodiscard]] double radiusFor(double size) const;

    QTimer frames_;
    QElapsedTimer elapsed_;
    double size_ = 0;
};

} // namespace larkwell::ui
