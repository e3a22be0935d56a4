// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <utility>

namespace larkwell::ui {

namespace {

constexpr std::array builtInSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The pictures built into the program, each read from the resources only when it is drawn, so
// that the icon holds no pixmaps while the program runs: the window system and the tray ask
// for a size or two, and seldom again.
class BuiltInIconEngine final : public QIconEngine {
  public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        // Its own picture where there is one; else the nearest larger one (the largest when
        // none is), scaled down.
        int side = builtInSizes.back();
        for (const int candidate : builtInSizes) {
            if (candidate >= size.width() && candidate >= size.height()) {
                side = candidate;
                break;
            }
        }
        // Read as the PNG it is: a reader left to find out would load every image plugin
        // (and the libraries behind them) to ask each whether it reads the file.
        QImageReader reader(QStringLiteral(":/larkwell/icons/larkwell-%1.png").arg(side), "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap picture = QPixmap::fromImage(reader.read());
        if (picture.isNull() || size.isEmpty())
            return {};
        if (picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            const QStyleOption option;
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : builtInSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    [[nodiscard]] QIconEngine *clone() const override { return new BuiltInIconEngine; }
    [[nodiscard]] QString key() const override { return QStringLiteral("larkwell-built-in"); }
};

// Another icon with its larger sizes left out.
class SizeCappedIconEngine final : public QIconEngine {
  public:
    SizeCappedIconEngine(QIcon icon, int largest) : icon_(std::move(icon)), largest_(largest) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon_.pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes = icon_.availableSizes(mode, state);
        sizes.removeIf([this](const QSize &size) {
            return size.width() > largest_ || size.height() > largest_;
        });
        return sizes;
    }
    [[nodiscard]] QIconEngine *clone() const override {
        return new SizeCappedIconEngine(icon_, largest_);
    }
    [[nodiscard]] QString key() const override { return QStringLiteral("larkwell-capped"); }

  private:
    QIcon icon_;
    int largest_;
};

constexpr int largestWindowIcon = 128;

} // namespace

QIcon windowIconOf(const QIcon &icon) {
    return QIcon(new SizeCappedIconEngine(icon, largestWindowIcon));
}

QIcon programIcon(const QString &themeName) {
    // A theme entry counts only when it can be drawn: without the SVG icon engine a theme that
    // holds only the scalable icon yields nothing, and the built-in pictures stand in.
    QIcon themed = QIcon::fromTheme(themeName);
    if (!themed.isNull() && !themed.availableSizes().isEmpty())
        return themed;
    return QIcon(new BuiltInIconEngine);
}

void addIconThemeSearchPath(const QString &iconsDir) {
    const QFileInfo info(iconsDir);
    if (!info.isDir())
        return;
    const QString path = info.canonicalFilePath();
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(path)) {
        paths.append(path);
        QIcon::setThemeSearchPaths(paths);
    }
}

} // namespace larkwell::ui
