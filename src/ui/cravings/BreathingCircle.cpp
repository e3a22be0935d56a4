// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cravings/BreathingCircle.h"

#include "core/cravings/RideItOut.h"
#include "ui/foundation/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace larkwell::ui {
namespace {

// The circle at its smallest, as a share of the largest.
constexpr double smallest = 0.3;
// A breath of four seconds in and six out looks smooth at 30 frames a second; more would only
// wake the program more often.
constexpr int shortestFrameMs = 34;
// How finely the time of the next frame is looked for.
constexpr int frameStepMs = 4;

} // namespace

BreathingCircle::BreathingCircle(QWidget *parent) : QWidget(parent) {
    // It paints its whole area itself, so a frame repaints nothing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frames_.setTimerType(Qt::CoarseTimer);
    frames_.setSingleShot(true);
    connect(&frames_, &QTimer::timeout, this, &BreathingCircle::onFrame);
}

QSize BreathingCircle::sizeHint() const {
    return twipsSize(2400, 2400);
}

// Maps a size of 0 to 1 onto 30 to 100 percent of the largest radius. In a widget of 200 by 160
// pixels the largest is 80 - 2 = 78, so size 0 gives 23.4 and size 0.5 gives 50.7. The 2 pixels
// leave room for the outline.
double BreathingCircle::radiusFor(double size) const {
    const double largest = std::min(width(), height()) / 2.0 - 2;
    return largest * (smallest + (1 - smallest) * size);
}

void BreathingCircle::start() {
    elapsed_.start();
    size_ = 0;
    scheduleFrame();
    update();
}

void BreathingCircle::scheduleFrame() {
    // The next frame comes when the edge will have moved by a device pixel: often halfway
    // through a breath, seldom at its turns; never more often than the shortest frame.
    const double largest = std::min(width(), height()) / 2.0 * devicePixelRatioF();
    const double onePixel = 1.0 / std::max(1.0, largest * (1 - smallest));
    const double now = static_cast<double>(elapsed_.elapsed()) / 1000.0;
    int wait = shortestFrameMs;
    while (wait < 1000 && std::abs(breathAt(now + wait / 1000.0).size - size_) < onePixel)
        wait += frameStepMs;
    frames_.start(std::min(wait, 1000));
}

void BreathingCircle::stop() {
    frames_.stop();
}

void BreathingCircle::onFrame() {
    const Breath breath = breathAt(static_cast<double>(elapsed_.elapsed()) / 1000.0);
    if (std::abs(radiusFor(breath.size) - radiusFor(size_)) * devicePixelRatioF() < 0.5) {
        scheduleFrame();
        return; // the turn of a breath: nothing moved enough to show
    }
    // Only the ring between the two circles changes (with the pen's width on either side): it
    // is covered by a few rectangles per band of rows, so that a frame sends the display server
    // a thin ring of pixels instead of the whole square.
    const double margin = twips(30) + 2;
    const double outer = std::max(radiusFor(breath.size), radiusFor(size_)) + margin;
    const double inner = std::max(0.0, std::min(radiusFor(breath.size), radiusFor(size_)) - margin);
    size_ = breath.size;
    scheduleFrame();
    update(ringRegion(QPointF(width() / 2.0, height() / 2.0), inner, outer));
}

QRegion BreathingCircle::ringRegion(QPointF centre, double inner, double outer) {
    constexpr int band = 24;
    QRegion region;
    const int top = static_cast<int>(std::floor(centre.y() - outer));
    const int bottom = static_cast<int>(std::ceil(centre.y() + outer));
    for (int y = top; y < bottom; y += band) {
        const int y1 = std::min(bottom, y + band);
        // The rows' distances from the centre, nearest and farthest.
        const double near = (y <= centre.y() && centre.y() <= y1)
                                ? 0.0
                                : std::min(std::abs(y - centre.y()), std::abs(y1 - centre.y()));
        const double far = std::max(std::abs(y - centre.y()), std::abs(y1 - centre.y()));
        const double reach = std::sqrt(std::max(0.0, outer * outer - near * near));
        // Whatever the inner circle covers in every row of the band stays as it was.
        const double hole = far < inner ? std::sqrt(inner * inner - far * far) : 0.0;
        const int left = static_cast<int>(std::floor(centre.x() - reach));
        const int right = static_cast<int>(std::ceil(centre.x() + reach));
        const int holeLeft = static_cast<int>(std::ceil(centre.x() - hole));
        const int holeRight = static_cast<int>(std::floor(centre.x() + hole));
        if (holeRight - holeLeft < 2) {
            region += QRect(QPoint(left, y), QPoint(right, y1 - 1));
        } else {
            region += QRect(QPoint(left, y), QPoint(holeLeft, y1 - 1));
            region += QRect(QPoint(holeRight, y), QPoint(right, y1 - 1));
        }
    }
    return region;
}

void BreathingCircle::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    backdrop_ = QImage();
}

void BreathingCircle::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        backdrop_ = QImage();
}

void BreathingCircle::makeBackdrop() {
    const double ratio = devicePixelRatioF();
    backdrop_ = QImage((QSizeF(QWidget::size()) * ratio).toSize(), QImage::Format_RGB32);
    backdrop_.setDevicePixelRatio(ratio);
    backdrop_.fill(palette().color(backgroundRole()));
    QPainter painter(&backdrop_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double largest = radiusFor(1.0);
    QColor ring = palette().color(QPalette::WindowText);
    ring.setAlphaF(0.25);
    painter.setPen(QPen(ring, twips(15), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, largest, largest);
    painter.end();
    canvas_ = backdrop_.copy();
}

namespace {

// The device pixels that a rectangle of the widget covers.
QRect devicePixels(const QRect &area, double ratio) {
    return {QPoint(static_cast<int>(std::floor(area.left() * ratio)),
                   static_cast<int>(std::floor(area.top() * ratio))),
            QPoint(static_cast<int>(std::ceil((area.right() + 1) * ratio)) - 1,
                   static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) - 1)};
}

// `over` with the share `alpha` (0..1) laid over `under`, both opaque; in 256ths, two channels
// at a time.
QRgb blended(QRgb under, QRgb over, double alpha) {
    const auto share = static_cast<std::uint32_t>(std::lround(alpha * 256.0));
    const std::uint32_t keep = 256 - share;
    const std::uint32_t redBlue = ((under & 0xFF00FFU) * keep + (over & 0xFF00FFU) * share) >> 8;
    const std::uint32_t green = ((under & 0x00FF00U) * keep + (over & 0x00FF00U) * share) >> 8;
    return 0xFF000000U | (redBlue & 0xFF00FFU) | (green & 0x00FF00U);
}

} // namespace

void BreathingCircle::drawCircle(const QRect &area) {
    const double ratio = devicePixelRatioF();
    const double cx = width() / 2.0 * ratio;
    const double cy = height() / 2.0 * ratio;
    const double radius = radiusFor(size_) * ratio;
    const double halfPen = twips(30) * ratio / 2.0;
    const QRgb fill = palette().color(QPalette::Highlight).rgb();
    constexpr double fillAlpha = 0.55;
    // Inside the pen's inner edge the circle is the fill over the plain background.
    const QRgb inside = blended(palette().color(backgroundRole()).rgb(), fill, fillAlpha);
    const double outer = radius + halfPen + 1;
    const double inner = std::max(0.0, radius - halfPen - 1);
    const QRect bounds = area.intersected(canvas_.rect());
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(backdrop_.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(canvas_.scanLine(y));
        std::copy(from + bounds.left(), from + bounds.right() + 1, to + bounds.left());
        const double dy = y + 0.5 - cy;
        if (std::abs(dy) >= outer)
            continue;
        const double reach = std::sqrt(outer * outer - dy * dy);
        const double core = std::abs(dy) < inner ? std::sqrt(inner * inner - dy * dy) : -1;
        const int first = std::max(bounds.left(), static_cast<int>(std::floor(cx - reach)));
        const int last = std::min(bounds.right(), static_cast<int>(std::ceil(cx + reach)));
        for (int x = first; x <= last; ++x) {
            const double dx = x + 0.5 - cx;
            if (std::abs(dx) < core - 1) {
                to[x] = inside;
                continue;
            }
            const double distance = std::sqrt(dx * dx + dy * dy);
            // The share of the pixel that the disc and the pen's ring cover, over one pixel of
            // edge, as an antialiased painter covers it.
            const double disc = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            const double pen = std::clamp(
                std::min(distance - (radius - halfPen), radius + halfPen - distance) + 0.5, 0.0,
                1.0);
            QRgb pixel = to[x];
            if (disc > 0)
                pixel = blended(pixel, fill, fillAlpha * disc);
            if (pen > 0)
                pixel = blended(pixel, fill, pen);
            to[x] = pixel;
        }
    }
}

void BreathingCircle::paintEvent(QPaintEvent *event) {
    if (backdrop_.isNull() || backdrop_.devicePixelRatio() != devicePixelRatioF())
        makeBackdrop();
    const double ratio = devicePixelRatioF();
    QPainter painter(this);
    // One rectangle at a time, each the painter's only clip: a copy within a rectangle is one
    // block copy, where one within a region of many would go through the shared-out path.
    for (const QRect &rect : event->region()) {
        drawCircle(devicePixels(rect, ratio));
        painter.setClipRect(rect);
        painter.drawImage(QPointF(0, 0), canvas_);
    }
}

} // namespace larkwell::ui
