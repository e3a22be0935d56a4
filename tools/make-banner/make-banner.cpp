// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the product-name banner of the main window: 375 x 38 pixels, a morning sky with the
// name in capitals and larks rising on both sides. Writes a 24-bit BMP.
//
//   make-banner OUTPUT.bmp

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr int bannerWidth = 375;
constexpr int bannerHeight = 38;

// A small bird in flight, wings raised, centred on (x, y).
QPainterPath lark(qreal x, qreal y, qreal span) {
    const qreal h = span / 2;
    QPainterPath path;
    path.moveTo(x - h, y - h * 0.35);
    path.quadTo(x - h * 0.45, y - h * 0.55, x, y + h * 0.12);
    path.quadTo(x + h * 0.45, y - h * 0.55, x + h, y - h * 0.35);
    path.quadTo(x + h * 0.45, y - h * 0.15, x, y + h * 0.38);
    path.quadTo(x - h * 0.45, y - h * 0.15, x - h, y - h * 0.35);
    path.closeSubpath();
    return path;
}

QImage paintBanner() {
    QImage image(bannerWidth, bannerHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A morning sky: deep blue at the top fading to a pale horizon.
    QLinearGradient sky(0, 0, 0, bannerHeight);
    sky.setColorAt(0.0, QColor(24, 62, 138));
    sky.setColorAt(0.65, QColor(92, 146, 214));
    sky.setColorAt(1.0, QColor(214, 232, 250));
    p.fillRect(QRectF(0, 0, bannerWidth, bannerHeight), sky);

    // A low sun behind the lettering.
    QRadialGradient sun(QPointF(bannerWidth / 2.0, bannerHeight + 6), 120);
    sun.setColorAt(0.0, QColor(255, 236, 170, 200));
    sun.setColorAt(1.0, QColor(255, 236, 170, 0));
    p.fillRect(QRectF(0, 0, bannerWidth, bannerHeight), sun);

    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(26);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(font);
    const QString name = QStringLiteral("LARKWELL");
    const QRectF area(0, 0, bannerWidth, bannerHeight);
    p.setPen(QColor(8, 24, 64, 170));
    p.drawText(area.translated(1.5, 1.5), Qt::AlignCenter, name);
    p.setPen(QColor(255, 255, 255));
    p.drawText(area, Qt::AlignCenter, name);

    // Larks rising on both sides of the name.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 34, 70));
    p.drawPath(lark(46, 21, 22));
    p.drawPath(lark(72, 12, 13));
    p.drawPath(lark(bannerWidth - 46, 21, 22));
    p.drawPath(lark(bannerWidth - 72, 12, 13));
    return image;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make-banner OUTPUT.bmp\n", stderr);
        return 2;
    }
    if (!paintBanner().save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "make-banner: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
