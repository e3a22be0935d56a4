// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace larkwell::ui {

// The breathing guide of "Ride it out": a circle that grows while breathing in and shrinks while
// breathing out. It redraws only while it runs, and then only when its edge has moved by a
// device pixel, at most 30 times a second, never at a fixed frame rate.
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
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void onFrame();
    void scheduleFrame();
    [[nodiscard]] double radiusFor(double size) const;
    // The rectangles that cover the ring from `inner` to `outer` around `centre`.
    [[nodiscard]] static QRegion ringRegion(QPointF centre, double inner, double outer);
    // The background and the ring, drawn once for the widget's size and colours.
    void makeBackdrop();
    // The circle of this moment over the backdrop, within `area` (device pixels), into canvas_.
    void drawCircle(const QRect &area);

    // The raster engine shares out a shape of many lines among a pool of threads, which would
    // wake several threads at every frame: the circle is drawn here, pixel row by row, into an
    // image that is then copied to the screen in one piece.
    QImage backdrop_;
    QImage canvas_;

    QTimer frames_;
    QElapsedTimer elapsed_;
    double size_ = 0;
};

} // namespace larkwell::ui
