// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace larkwell::ui {

// Why a background picture did not load.
enum class PictureProblem { None, Missing, NotAFile, TooLarge, Unreadable };

// Loads a window's background picture at its natural size as a 16-bit image, half the memory of
// a 32-bit one (the picture stays in memory for the life of its window). Uncompressed 24- and
// 32-bit BMP files are read row by row straight into it, with ordered dithering so that smooth
// skies do not band, and without a full-size intermediate copy; other formats go through
// QImage. A null image when the file is missing or cannot be read; `problem`, when given, says
// why. The picture loaded last is kept: loading the same file again, unchanged, shares it
// rather than decoding a second copy. Safe to call from any thread.
QImage loadBackgroundPicture(const QString &path, PictureProblem *problem = nullptr);

// Draws a window's background picture at its natural size from the top left corner; nothing
// when the window has none.
void paintBackgroundPicture(QWidget *window, const QImage &picture);

} // namespace larkwell::ui
