// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cravings/CravingsChart.h"

#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Twips.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace larkwell::ui {
namespace {

// The progress window's colours: its cigarettes curve and its milestone markers.
const QColor barColor(0x80, 0x00, 0x00);
const QColor slipColor(0x80, 0x00, 0x80);

// Divides the plot's width to tell how many days fit: a plot 400 pixels wide holds at most 100
// bars.
constexpr int narrowestBar = 4; // pixels, gap included

// On a dark background the dark colours of the light charts are lightened to stay visible.
QColor onBackground(const QColor &color, const QColor &background) {
    return background.lightnessF() < 0.5 ? color.lighter(220) : color;
}

} // namespace

CravingsChart::CravingsChart(QWidget *parent) : QWidget(parent) {
    setFont(labelFont());
    // The base role fills the widget before paintEvent runs, so paintEvent erases nothing itself;
    // it reads the same palette colour to decide whether the bars need lightening.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

QSize CravingsChart::sizeHint() const {
    return twipsSize(4800, 2100);
}

void CravingsChart::setDays(std::vector<DayCravings> days) {
    // Compares the three fields that painting reads; a further field drawn by paintEvent must be
    // added here, or its changes would not repaint.
    const auto same = [](const DayCravings &a, const DayCravings &b) {
        return a.day == b.day && a.cravings == b.cravings && a.slips == b.slips;
    };
    // The window hands the days over each second; only a new day or a new craving repaints.
    if (std::equal(days.begin(), days.end(), days_.begin(), days_.end(), same))
        return;
    days_ = std::move(days);
    update();
}

// Leaves room for three digits at the left, the bold title above and one line of dates below. In a
// very small widget the width or height can come out zero or negative, which daysShown and
// paintEvent both allow for.
QRect CravingsChart::plotArea() const {
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(QStringLiteral("000")) + twips(120);
    const int top = QFontMetrics(labelFont(true)).height() + twips(90);
    const int bottom = metrics.height() + twips(90);
    return rect().adjusted(left, top, -twips(120), -bottom);
}

int CravingsChart::daysShown() const {
    // At least one day even when the plot has no width; with no days at all the result is still 0.
    const int fit = std::max(1, plotArea().width() / narrowestBar);
    return std::min(static_cast<int>(days_.size()), fit);
}

void CravingsChart::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const QColor bars = onBackground(barColor, background);
    const QColor slips = onBackground(slipColor, background);

    painter.setFont(labelFont(true));
    painter.setPen(text);
    const int shown = daysShown();
    QString title = tr("Cravings per day");
    if (shown < static_cast<int>(days_.size()))
        title += tr(", the last %1 days").arg(shown);
    painter.drawText(rect().adjusted(0, twips(45), 0, 0), Qt::AlignHCenter | Qt::AlignTop, title);
    painter.setFont(labelFont());

    const QRect plot = plotArea();
    // Past this return at least one day is shown, so dividing by `shown` and reading `first` both
    // hold.
    if (days_.empty() || plot.width() <= 0 || plot.height() <= 0) {
        painter.drawText(plot, Qt::AlignCenter, tr("The attempt has not begun."));
        return;
    }
    const auto first = days_.end() - shown;
    // Starts at 1 so that days without a craving do not make the bar heights divide by zero.
    int highest = 1;
    for (auto day = first; day != days_.end(); ++day)
        highest = std::max(highest, day->cravings);

    // The axis and its top figure, as the value axes of the progress charts show them.
    QColor grid = text;
    grid.setAlphaF(0.3);
    painter.setPen(grid);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.topRight());
    painter.setPen(text);
    const QRect labels(0, plot.top(), plot.left() - twips(60), plot.height());
    painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, QString::number(highest));
    painter.drawText(labels, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0"));

    // Kept fractional so that rounding does not add up across the plot: 30 days in 400 pixels give
    // a step of 13.33 and bars 9 wide, the first two at offsets 2 and 15.
    const double step = static_cast<double>(plot.width()) / shown;
    const int barWidth = std::max(1, static_cast<int>(step * 0.7));
    for (int i = 0; i < shown; ++i) {
        const DayCravings &day = *(first + i);
        const int x = plot.left() + static_cast<int>(step * i + (step - barWidth) / 2);
        // Multiplied before dividing, as these are integers: 3 cravings of 7 in 200 pixels give
        // 85, where dividing first would give 0.
        const int height = plot.height() * day.cravings / highest;
        const int slipHeight = plot.height() * day.slips / highest;
        // QRect's bottom() is the last row inside it, hence the + 1: the bar ends on that row and
        // the highest one reaches the plot's top.
        painter.fillRect(QRect(x, plot.bottom() - height + 1, barWidth, height), bars);
        if (slipHeight > 0)
            painter.fillRect(QRect(x, plot.bottom() - slipHeight + 1, barWidth, slipHeight), slips);
    }
    // The first and the last day shown under the axis.
    const QRect dates(plot.left(), plot.bottom() + twips(45), plot.width(), height());
    const auto dayText = [](std::int32_t day) {
        return QString::fromStdString(shownValue(DateTime{day, 0}, "mm/dd/yyyy"));
    };
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignTop, dayText(first->day));
    // A single day has its date at the left only, not repeated at the right.
    if (shown > 1)
        painter.drawText(dates, Qt::AlignRight | Qt::AlignTop, dayText(days_.back().day));

    // What the two colours stand for, between the two dates.
    const QFontMetrics metrics(font());
    const int box = metrics.ascent() * 2 / 3;
    const QString cravingsText = tr("Cravings");
    const QString slipsText = tr("Slips");
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    // Must add up the same advances as the drawing below, or the legend is no longer centred.
    const int legendWidth = 2 * (box + gap) + metrics.horizontalAdvance(cravingsText) + 3 * gap +
                            metrics.horizontalAdvance(slipsText);
    int x = plot.center().x() - legendWidth / 2;
    const int textTop = dates.top();
    const int boxTop = textTop + (metrics.height() - box) / 2;
    painter.fillRect(QRect(x, boxTop, box, box), bars);
    x += box + gap;
    // Drawing at a point places the baseline, not the top, so the ascent is added.
    painter.drawText(QPoint(x, textTop + metrics.ascent()), cravingsText);
    x += metrics.horizontalAdvance(cravingsText) + 3 * gap;
    painter.fillRect(QRect(x, boxTop, box, box), slips);
    x += box + gap;
    painter.drawText(QPoint(x, textTop + metrics.ascent()), slipsText);
}

} // namespace larkwell::ui
