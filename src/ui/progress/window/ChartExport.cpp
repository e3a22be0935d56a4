// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ChartExport.h"

#include "ui/progress/window/ChartReader.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace larkwell::ui {

namespace {

// A picture larger than this on either side is drawn smaller rather than not at all.
constexpr int largestSide = 16384;

// The cursor's dot and guide line are items of the scene, so they would be drawn into the picture;
// they are hidden for the rendering and given back after it. The chart's rectangle is stretched to
// fill the target, which must therefore have the chart's proportions.
void drawChart(QChartView *view, QPainter &painter, const QRectF &target) {
    auto *reader = qobject_cast<ChartReader *>(view);
    if (reader != nullptr)
        reader->setCursorShown(false);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    view->scene()->render(&painter, target, view->chart()->sceneBoundingRect(),
                          Qt::IgnoreAspectRatio);
    if (reader != nullptr)
        reader->setCursorShown(true);
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return PictureFormat::svg;
    if (suffix == QLatin1String("png") || suffix.isEmpty())
        return PictureFormat::png;
    // A suffix such as "jpg", where Qt can write it, gets no format, so that PNG data is not saved
    // under a name that promises something else.
    for (const QByteArray &other : QImageWriter::supportedImageFormats()) {
        if (suffix == QString::fromLatin1(other))
            return std::nullopt;
    }
    return PictureFormat::png; // a name such as "chart.2026" is still a PNG
}

bool savePicture(QChartView *view, const QString &path, PictureFormat format, qreal scale) {
    if (view == nullptr || view->chart() == nullptr)
        return false;
    // An empty size has to stop here, because the PNG branch divides by width and height.
    const QSizeF size = view->chart()->size();
    if (size.isEmpty())
        return false;
    QByteArray bytes;
    if (format == PictureFormat::svg) {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(), size));
        svg.setTitle(view->chart()->title());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        drawChart(view, painter, QRectF(QPointF(), size));
        // The SVG document is complete in the buffer only once the painter has ended.
        painter.end();
    } else {
        // The smallest of the three factors wins and keeps the proportions: a chart of 8192 by
        // 4096 at scale 3 gets min(3, 2, 4) = 2, a picture of 16384 by 8192 pixels.
        const qreal fit =
            std::min({scale, largestSide / size.width(), largestSide / size.height()});
        QImage image(QSize(static_cast<int>(std::ceil(size.width() * fit)),
                           static_cast<int>(std::ceil(size.height() * fit))),
                     QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        // With this ratio the painter counts in the chart's own units, so the target below is the
        // unscaled size, as for the SVG.
        image.setDevicePixelRatio(fit);
        // The chart's logical size is at 96 dpi; drawn at `fit` times its pixels, the picture
        // says so, so it prints at the chart's size and sharper rather than `fit` times larger.
        constexpr qreal logicalDotsPerMetre = 96 / 0.0254;
        const int dotsPerMetre = qRound(logicalDotsPerMetre * fit);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        // A new QImage has undefined pixels, so it is filled before anything is drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        drawChart(view, painter, QRectF(QPointF(), size));
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file; leaving without commit drops that and keeps the file
    // that was there.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace larkwell::ui
