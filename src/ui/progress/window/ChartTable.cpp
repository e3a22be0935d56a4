// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ChartTable.h"

#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/progress/ChartValues.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/window/ChartKit.h"

#include <QChart>
#include <QHeaderView>
#include <QTableView>
#include <QTextDocument>
#include <QXYSeries>

#include <algorithm>
#include <map>

namespace larkwell::ui {

namespace {

// A column of figures: the parts of one curve, read as the core reads them.
struct ValueColumn {
    // The default suits a curve that is read anywhere along its length; read() sets Nothing for
    // tracks that are read at their points only.
    Between between = Between::Straight;
    ChartUnit unit = ChartUnit::Money;
    // One sample list for each live series of the track, kept apart rather than joined, so that
    // the series boundaries reach curveValueAt().
    std::vector<std::vector<CurveSample>> parts;
};

// A track of markers: its rows are the milestones the markers stand for.
bool hasNotes(const ChartTrack &track) {
    // One series with notes is enough to make the whole track a milestone column. This must agree
    // with the split in read(), or headers and cells would drift apart.
    return std::any_of(track.series.begin(), track.series.end(),
                       [](const QPointer<QXYSeries> &series) {
                           const SeriesReading *reading = SeriesReading::of(series);
                           return reading != nullptr && !reading->notes().empty();
                       });
}

} // namespace

// Works in two stages: gathers every moment with a point or milestone, then writes one row for
// each distinct moment and asks each column what it has there. Headers, alignment flags and rows
// are rebuilt together inside one model reset, so views never see them out of step.
void ChartTableModel::read(const std::vector<ChartTrack> &tracks) {
    beginResetModel();
    headers_ = {tr("Date")};
    figures_ = {false};
    rows_.clear();
    std::vector<ValueColumn> values;
    std::vector<std::multimap<qreal, QString>> notes;
    std::vector<qreal> moments;
    for (const ChartTrack &track : tracks) {
        ValueColumn column{track.points ? Between::Nothing : Between::Straight, track.unit, {}};
        std::multimap<qreal, QString> noted;
        for (const QPointer<QXYSeries> &series : track.series) {
            // The list holds guarded pointers, which turn null when a series is deleted; such a
            // series adds nothing, but its track keeps its column.
            if (series == nullptr)
                continue;
            const SeriesReading *reading = SeriesReading::of(series);
            if (reading != nullptr && !reading->notes().empty()) {
                for (const SeriesReading::Note &note : reading->notes()) {
                    // A multimap, because several milestones may share a moment; they end up in
                    // one cell.
                    noted.emplace(note.x, note.text);
                    moments.push_back(note.x);
                }
                // A series with notes gives its milestones only; its marker positions are not read
                // as figures.
                continue;
            }
            column.parts.push_back(samplesOf(series));
            for (const CurveSample &sample : column.parts.back())
                moments.push_back(sample.x);
        }
        if (!noted.empty()) {
            notes.push_back(std::move(noted));
            continue;
        }
        values.push_back(std::move(column));
    }
    // Value columns first, in the order of the curves, then the milestones.
    for (const ChartTrack &track : tracks) {
        // Same order as the cells below. Tracks curve A, markers M, curve B give the headers Date,
        // A, B, M and the flags false, true, true, false.
        if (!hasNotes(track)) {
            headers_ << track.header;
            figures_.push_back(true);
        }
    }
    for (const ChartTrack &track : tracks) {
        if (hasNotes(track)) {
            headers_ << track.header;
            figures_.push_back(false);
        }
    }
    std::sort(moments.begin(), moments.end());
    // unique() drops only neighbouring repeats, hence the sort before it. Points at 1 and 3 with a
    // milestone at 3 give 1, 3, 3 and then two rows, the second holding both figure and milestone.
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    rows_.reserve(moments.size());
    for (const qreal x : moments) {
        QStringList row;
        const std::optional<DateTime> moment = charts::momentOf(x);
        // A moment without a date still gets its row, with an empty first cell.
        row << (moment ? toQt(shownValue(*moment, "mm/dd/yyyy hh:mm:ss")) : QString());
        for (const ValueColumn &column : values) {
            const std::optional<double> value = curveValueAt(column.parts, x, column.between);
            // No value leaves the cell empty rather than 0, and the cell is added either way, so
            // that later columns stay in place.
            row << (value ? toQt(chartValueText(column.unit, *value)) : QString());
        }
        for (const std::multimap<qreal, QString> &noted : notes) {
            QStringList here;
            // The exact match on a floating-point key works because x was copied unchanged from
            // the same notes.
            for (auto [it, end] = noted.equal_range(x); it != end; ++it)
                here << it->second;
            row << here.join(QStringLiteral("; "));
        }
        rows_.push_back(std::move(row));
    }
    endResetModel();
}

int ChartTableModel::rowCount(const QModelIndex &parent) const {
    // Items have no children: a valid parent has no rows, as Qt expects of a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChartTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ChartTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QString &text = rows_[static_cast<std::size_t>(index.row())].at(index.column());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return text;
    // Converted to HTML so that a character such as < in a milestone shows as written instead of
    // being taken for markup. Empty cells get no tip.
    if (role == Qt::ToolTipRole)
        return text.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(text));
    if (role == Qt::TextAlignmentRole) {
        const bool figure = figures_.at(static_cast<std::size_t>(index.column()));
        return QVariant::fromValue(Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant ChartTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount() &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return headers_.at(section);
    // Row numbers count from 1, while sections count from 0.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QAbstractTableModel::headerData(section, orientation, role);
}

ChartPage::ChartPage(ChartReader *view, QWidget *parent)
    : QStackedWidget(parent), view_(view), model_(new ChartTableModel(this)),
      table_(new QTableView(this)) {
    // Both names derive from the view's, so the view needs its object name before the page is
    // built: "cost" gives "costPage" and "costTable".
    setObjectName(view->objectName() + QStringLiteral("Page"));
    table_->setObjectName(view->objectName() + QStringLiteral("Table"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table, the arrow keys walk it
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // A line of text a row, however many rows a long quit has.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().lineSpacing() +
                                                    twips(60));
    table_->horizontalHeader()->setStretchLastSection(true);
    // The first widget added becomes the current one, so the page opens on the chart. Adding it
    // also makes the stack the view's parent.
    addWidget(view_);
    addWidget(table_);
    connect(view_, &ChartReader::chartReplaced, this, &ChartPage::readChart);
    // The signal tells only of later replacements, so the chart already in the view is read here.
    readChart();
}

void ChartPage::showTable(bool shown) {
    // Asked before the switch, since currentWidget() is the other widget afterwards. Focus follows
    // the switch only if the page's shown widget had it, so it is not taken from elsewhere in the
    // window.
    const bool hadFocus = currentWidget()->hasFocus();
    setCurrentWidget(shown ? static_cast<QWidget *>(table_) : view_);
    if (hadFocus)
        currentWidget()->setFocus();
}

void ChartPage::readChart() {
    model_->read(view_->tracks());
    // A view without a chart gives an empty title.
    const QString title = view_->chart() != nullptr ? view_->chart()->title() : QString();
    table_->setAccessibleName(tr("Table of the chart %1").arg(title));
    // The page that holds the chart or its table is read by the chart's title, not as a
    // nameless pane.
    if (accessibleName() != title)
        setAccessibleName(title);
    // Widths depend on the texts just read, so they are fitted again after each reading.
    table_->resizeColumnsToContents();
}

} // namespace larkwell::ui
