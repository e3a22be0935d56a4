// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cravings/BreathingCircle.h"

#include "core/cravings/RideItOut.h"
#include "ui/foundation/Twips.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace larkwell::ui {
namespace {

// The circle at its smallest, as a share of the largest.
constexpr double smallest = 0.3;
// A breath of four seconds in and six out looks smooth at 30 frames a second; more would only
// wake the program more often.
constexpr int shortestFrameMs = 34;

} // namespace

BreathingCircle::BreathingCircle(QWidget *parent) : QWidget(parent) {
    // It paints its whole area itself, so a frame repaints nothing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frames_.setTimerType(Qt::CoarseTimer);
    connect(&frames_, &QTimer::timeout, this, &BreathingCircle::onFrame);
}

QSize BreathingCircle::sizeHint() const {
    return twipsSize(2400, 2400);
}

double BreathingCircle::radiusFor(double size) const {
    const double largest = std::min(width(), height()) / 2.0 - 2;
    return largest * (smallest + (1 - smallest) * size);
}

void BreathingCircle::start() {
    elapsed_.start();
    size_ = 0;
    // The edge moves fastest halfway through a breath in; one device pixel per redraw there.
    const double largest = std::min(width(), height()) / 2.0 * devicePixelRatioF();
    const double pixelsPerSecond =
        std::max(1.0, largest * (1 - smallest) * fastestBreathChangePerSecond());
    frames_.start(std::clamp(static_cast<int>(1000.0 / pixelsPerSecond), shortestFrameMs, 1000));
    update();
}

void BreathingCircle::stop() {
    frames_.stop();
}

void BreathingCircle::onFrame() {
    const Breath breath = breathAt(static_cast<double>(elapsed_.elapsed()) / 1000.0);
    if (std::abs(radiusFor(breath.size) - radiusFor(size_)) * devicePixelRatioF() < 0.5)
        return; // the turn of a breath: nothing moved enough to show
    // Only the square around the larger of the two circles changes.
    const double reach = std::max(radiusFor(breath.size), radiusFor(size_)) + twips(30);
    size_ = breath.size;
    const QPointF centre(width() / 2.0, height() / 2.0);
    update(QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach)
               .toAlignedRect()
               .adjusted(-2, -2, 2, 2));
}

void BreathingCircle::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(backgroundRole()));
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double largest = radiusFor(1.0);
    QColor ring = palette().color(QPalette::WindowText);
    ring.setAlphaF(0.25);
    painter.setPen(QPen(ring, twips(15), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, largest, largest);

    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(0.55);
    painter.setPen(QPen(palette().color(QPalette::Highlight), twips(30)));
    painter.setBrush(fill);
    const double radius = radiusFor(size_);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace larkwell::ui
