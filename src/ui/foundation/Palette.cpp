// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Palette.h"

#include "core/foundation/BasicColors.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace larkwell::ui {

// Turns the core's colour numbers into QColor values, works out which colours can be read on a
// given ground, and applies colours to widgets. The contrast functions build on one another:
// relativeLuminance feeds contrastRatio, by which readableTextOn and readableShadeOn choose.
// setTextColor and setBackgroundColor share a dynamic property on the widget, which tells the
// second to leave the text colour alone once the first has set it.
QColor rgbColor(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000U | rgb));
}

QColor basicColor(int number) {
    return rgbColor(colorOf(number));
}

namespace {

// Set on a widget whose text colour the program chose itself.
constexpr const char *ownTextColorProperty = "larkwellOwnTextColor";

// Undoes the sRGB curve of each channel, then weights them by how bright they look. The weights
// add up to 1, so black gives 0 and white 1.
double relativeLuminance(const QColor &color) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

// The order of the arguments does not matter. White and black give 1.05 / 0.05 = 21, two equal
// colours give 1, and the added 0.05 keeps the divisor above zero.
double contrastRatio(const QColor &first, const QColor &second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A tie goes to black. On the grey C0C0C0 black reaches about 11.5 and white about 1.8, so black
// is chosen.
QColor readableTextOn(const QColor &background) {
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QColor readableShadeOn(const QColor &wanted, const QColor &background, double readable) {
    if (contrastRatio(wanted, background) >= readable)
        return wanted;
    const QColor toward = readableTextOn(background);
    // Mixed with black or white in steps until it reads; pure black or white always does.
    for (int step = 1; step <= 20; ++step) {
        // Runs from 0.05 to 1, so the first mix that passes is the one closest to `wanted` among
        // the twenty.
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(wanted.redF() + (toward.redF() - wanted.redF()) * t),
            static_cast<float>(wanted.greenF() + (toward.greenF() - wanted.greenF()) * t),
            static_cast<float>(wanted.blueF() + (toward.blueF() - wanted.blueF()) * t));
        if (contrastRatio(mixed, background) >= readable)
            return mixed;
    }
    // The better of black and white reaches at least about 4.58 on any opaque ground, so the
    // default of 4.5 is met inside the loop. A higher `readable` may be out of reach, and then
    // this is the strongest contrast there is.
    return toward;
}

void setTextColor(QWidget *widget, const QColor &color) {
    // Marked before the early return, so a colour the widget already happens to have still counts
    // as chosen.
    widget->setProperty(ownTextColorProperty, true);
    if (widget->palette().color(QPalette::WindowText) == color) {
        return;
    }
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}

void setBackgroundColor(QWidget *widget, const QColor &color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    if (!widget->property(ownTextColorProperty).toBool())
        pal.setColor(QPalette::WindowText, readableTextOn(color));
    widget->setPalette(pal);
}

QPalette darkDesktopPalette() {
    QPalette pal;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x24, 0x24, 0x24);
    const QColor text(0xE8, 0xE8, 0xE8);
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::AlternateBase, window);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, window);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::BrightText, Qt::red);
    pal.setColor(QPalette::ToolTipBase, base);
    pal.setColor(QPalette::ToolTipText, text);
    pal.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    pal.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    pal.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    pal.setColor(QPalette::Mid, QColor(0x2A, 0x2A, 0x2A));
    pal.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    pal.setColor(QPalette::Shadow, Qt::black);
    // Setting a role without a group sets it for every group, so the disabled greys must come
    // after the general text colours or they would be overwritten.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return pal;
}

} // namespace larkwell::ui
