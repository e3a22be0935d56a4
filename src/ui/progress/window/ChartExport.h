// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QChartView;

namespace larkwell::ui {

enum class PictureFormat { png, svg };

// The format a file name asks for by its suffix (in any case): .svg, else PNG; nothing for a
// suffix of another picture format, which the export cannot write.
[[nodiscard]] std::optional<PictureFormat> pictureFormatOf(const QString &path);

// Draws the view's chart (without the reader's cursor) into the file: a PNG at `scale` times the
// view's size in pixels, or an SVG of the view's size. The file is replaced only once the
// whole picture is written. False when it cannot be written.
[[nodiscard]] bool savePicture(QChartView *view, const QString &path, PictureFormat format,
                               qreal scale);

} // namespace larkwell::ui
