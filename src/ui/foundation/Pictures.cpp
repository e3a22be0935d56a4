// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Pictures.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace larkwell::ui {

namespace {

// Pictures larger than this are not window backgrounds; they are refused rather than allocated.
constexpr std::int64_t maxSide = 16384;

std::uint32_t le32(const char *p) {
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

std::uint16_t le16(const char *p) {
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

// 4 x 4 ordered dither thresholds, in sixteenths of a quantisation step.
constexpr std::array<std::array<int, 4>, 4> bayer = {{
    {{0, 8, 2, 10}},
    {{12, 4, 14, 6}},
    {{3, 11, 1, 9}},
    {{15, 7, 13, 5}},
}};

// For each of the sixteen thresholds, every 8-bit channel value reduced to five bits and to six
// bits, already shifted into place in an RGB565 pixel.
struct DitherTables {
    std::array<std::array<std::uint16_t, 256>, 16> red{};
    std::array<std::array<std::uint16_t, 256>, 16> green{};
    std::array<std::array<std::uint16_t, 256>, 16> blue{};

    DitherTables() {
        for (std::size_t t = 0; t < 16; ++t) {
            for (std::size_t v = 0; v < 256; ++v) {
                const auto reduce = [t, v](int bits) {
                    const int step = 1 << (8 - bits);
                    const int dithered = static_cast<int>(v) + static_cast<int>(t) * step / 16;
                    return (dithered > 255 ? 255 : dithered) >> (8 - bits);
                };
                red[t][v] = static_cast<std::uint16_t>(reduce(5) << 11);
                green[t][v] = static_cast<std::uint16_t>(reduce(6) << 5);
                blue[t][v] = static_cast<std::uint16_t>(reduce(5));
            }
        }
    }
};

// Uncompressed 24- or 32-bit BMP, read row by row. Null when the file is another kind of BMP
// (the caller then lets QImage read it) or is damaged.
QImage readPlainBmp(QFile &file, bool &handled, PictureProblem &problem) {
    handled = false;
    const QByteArray header = file.read(54);
    if (header.size() < 54 || header[0] != 'B' || header[1] != 'M') {
        return {};
    }
    const char *h = header.constData();
    const std::uint32_t dataOffset = le32(h + 10);
    const std::uint32_t infoSize = le32(h + 14);
    const auto width = static_cast<std::int32_t>(le32(h + 18));
    const auto rawHeight = static_cast<std::int32_t>(le32(h + 22));
    const std::uint16_t planes = le16(h + 26);
    const std::uint16_t bitsPerPixel = le16(h + 28);
    const std::uint32_t compression = le32(h + 30);
    if (infoSize < 40 || planes != 1 || compression != 0 ||
        (bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return {};
    }
    handled = true;
    const std::int64_t height = rawHeight < 0 ? -std::int64_t{rawHeight} : rawHeight;
    if (width > maxSide || height > maxSide) {
        problem = PictureProblem::TooLarge;
        return {};
    }
    if (width <= 0 || height <= 0) {
        return {};
    }
    const int bytesPerPixel = bitsPerPixel / 8;
    const std::int64_t stride = (std::int64_t{width} * bytesPerPixel + 3) / 4 * 4;
    if (dataOffset < 54 || std::int64_t{dataOffset} + stride * height > file.size()) {
        return {};
    }
    QImage image(width, static_cast<int>(height), QImage::Format_RGB16);
    if (image.isNull() || !file.seek(dataOffset)) {
        return {};
    }
    static const DitherTables tables;
    const bool bottomUp = rawHeight > 0;
    QByteArray row(static_cast<qsizetype>(stride), '\0');
    for (std::int64_t i = 0; i < height; ++i) {
        if (file.read(row.data(), stride) != stride) {
            return {};
        }
        const int y = static_cast<int>(bottomUp ? height - 1 - i : i);
        auto *out = reinterpret_cast<std::uint16_t *>(image.scanLine(y));
        const auto *in = reinterpret_cast<const unsigned char *>(row.constData());
        const auto &thresholds = bayer[static_cast<std::size_t>(y % 4)];
        for (int x = 0; x < width; ++x) {
            const unsigned char *px = in + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
            const auto t = static_cast<std::size_t>(thresholds[static_cast<std::size_t>(x % 4)]);
            out[x] = static_cast<std::uint16_t>(tables.red[t][px[2]] | tables.green[t][px[1]] |
                                                tables.blue[t][px[0]]);
        }
    }
    return image;
}

} // namespace

namespace {
// Far more than any background picture needs (a 4K picture at 32 bits is 33 MB).
constexpr qint64 maxPictureFileSize = qint64{64} << 20;
} // namespace

namespace {

// The file a picture was decoded from, as it was then: a file changed or put in its place since
// is another picture.
struct PictureFile {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const PictureFile &other) const {
        return path == other.path && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<PictureFile> pictureFile(const QFileInfo &info) {
    struct stat status {};
    const QString path = info.absoluteFilePath();
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt; // a resource, or gone meanwhile: not shared
    return PictureFile{path,           status.st_dev,  status.st_ino,
                       status.st_size, status.st_mtim, status.st_ctim};
}

// The picture decoded last. Every window shows the same cloud picture, so a window opened
// later shares the main window's copy instead of decoding one of its own (the windows only
// read it, and a QImage shares its pixels until one writes).
class DecodedPictures {
  public:
    std::optional<QImage> find(const PictureFile &file) {
        const std::lock_guard lock(mutex_);
        if (file_ && *file_ == file)
            return image_;
        return std::nullopt;
    }

    void keep(PictureFile file, const QImage &image) {
        const std::lock_guard lock(mutex_);
        file_ = std::move(file);
        image_ = image;
    }

  private:
    std::mutex mutex_; // the main window decodes its picture on another thread
    std::optional<PictureFile> file_;
    QImage image_;
};

DecodedPictures &decodedPictures() {
    static DecodedPictures pictures;
    return pictures;
}

} // namespace

QImage loadBackgroundPicture(const QString &path, PictureProblem *problem) {
    PictureProblem why = PictureProblem::Unreadable;
    const auto refuse = [&why, problem]() {
        if (problem != nullptr)
            *problem = why;
        return QImage();
    };
    // Only a regular file of a picture's size is opened: opening a FIFO would block start-up,
    // and a link to a device would never end.
    const QFileInfo info(path);
    if (!info.exists()) {
        why = PictureProblem::Missing;
        return refuse();
    }
    if (!info.isFile()) {
        why = PictureProblem::NotAFile;
        return refuse();
    }
    if (info.size() > maxPictureFileSize) {
        why = PictureProblem::TooLarge;
        return refuse();
    }
    const std::optional<PictureFile> identity = pictureFile(info);
    if (identity) {
        if (std::optional<QImage> shared = decodedPictures().find(*identity)) {
            if (problem != nullptr)
                *problem = PictureProblem::None;
            return *shared;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse();
    }
    bool handled = false;
    QImage image = readPlainBmp(file, handled, why);
    if (!handled) {
        file.close();
        // Paletted, compressed or other formats: rare, so the general reader may take its
        // memory.
        image.load(path);
        if (!image.isNull())
            image = image.convertToFormat(QImage::Format_RGB16);
    }
    if (image.isNull()) {
        return refuse();
    }
    if (identity)
        decodedPictures().keep(*identity, image);
    if (problem != nullptr)
        *problem = PictureProblem::None;
    return image;
}

void paintBackgroundPicture(QWidget *window, const QImage &picture) {
    if (picture.isNull()) {
        return;
    }
    QPainter painter(window);
    painter.drawImage(0, 0, picture);
}

} // namespace larkwell::ui
