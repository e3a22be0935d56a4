// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/ChartValues.h"

#include <QChartView>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QLabel;
class QXYSeries;

namespace larkwell::ui {

// What a curve says about its figures, attached to the series as a child object, so that the
// chart stays the single source of everything its view and its table show.
class SeriesReading : public QObject {
    Q_OBJECT
  public:
    // Along the curve, the figures are exact at any moment; at points, only at the points
    // themselves (the markers, a curve with a point a month).
    enum class Kind { alongCurve, atPoints };
    using AtMoment = std::function<std::string(qreal x)>;
    using AtPoint = std::function<std::string(qsizetype point)>;
    // A line of the chart's table: milestones that a marker stands for.
    struct Note {
        qreal x = 0;
        QString text;
    };

    SeriesReading(QXYSeries *series, AtMoment atMoment);
    SeriesReading(QXYSeries *series, AtPoint atPoint, std::vector<Note> notes = {});

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    // The core's lines (CR LF between them) at a moment of the curve or at one of its points.
    [[nodiscard]] std::string text(qreal x, qsizetype point) const;
    [[nodiscard]] const std::vector<Note> &notes() const noexcept { return notes_; }

    // Markers that gather into clusters regroup themselves for a plot with room for `parts`
    // markers side by side; true when their points changed.
    using Regroup = std::function<void(int parts)>;
    void setRegroup(Regroup regroup) { regroup_ = std::move(regroup); }
    bool regroup(int parts) const;

    [[nodiscard]] static const SeriesReading *of(const QObject *series);

  private:
    Kind kind_;
    AtMoment atMoment_;
    AtPoint atPoint_;
    std::vector<Note> notes_;
    Regroup regroup_;
    mutable int parts_ = 0;
};

// The curves of a chart as its reader walks them: series drawn as one curve (the same axis and
// colour, the part so far and the part ahead) form one track.
struct ChartTrack {
    QString name;   // the first series' name
    QString header; // the name with its unit, for the table
    QList<QPointer<QXYSeries>> series;
    bool points = false;               // read at its points only
    ChartUnit unit = ChartUnit::Money; // how its values are written
};

// What a series counts, as the core's curve it was drawn from says.
void setSeriesUnit(QXYSeries *series, ChartUnit unit);
[[nodiscard]] ChartUnit seriesUnit(const QXYSeries *series);

// A series' points as the core reads them.
[[nodiscard]] std::vector<CurveSample> samplesOf(const QXYSeries *series);
[[nodiscard]] std::vector<ChartTrack> chartTracks(const QChart *chart);

// A chart view that can be read: the pointer snaps to the nearest curve wherever it rests over
// the plot, the arrow keys walk a cursor along the curves when the view has the focus, and a
// label beside the cursor mark (and the view's accessible description) says the figures there.
//
// The view follows a chart replaced with setChart(), even through a QChartView pointer: it
// finds the new chart's curves and keeps its cursor at the same moment of the same curve.
class ChartReader : public QChartView {
    Q_OBJECT
  public:
    explicit ChartReader(QChart *chart, QWidget *parent = nullptr);
    ~ChartReader() override;

    // Hides QChartView::setChart so that callers that know this class rebind at once.
    void setChart(QChart *chart);

    // Where the cursor is: its track and moment; nothing when no figures are shown.
    struct Cursor {
        int track = -1;
        qreal x = 0;
    };
    [[nodiscard]] std::optional<Cursor> cursor() const;
    [[nodiscard]] const std::vector<ChartTrack> &tracks();
    // The figures at the cursor as the label shows them; empty when it is hidden.
    [[nodiscard]] QString readingText() const;
    // Hides the cursor mark (for a picture of the chart alone) or shows it again.
    void setCursorShown(bool shown);

  signals:
    // The view's chart was replaced; its tracks are the new chart's.
    void chartReplaced();

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    struct Stop {
        qreal x = 0;
        qreal y = 0;
        QXYSeries *series = nullptr;
        qsizetype point = -1; // the series' point, or -1 between points
    };
    struct Track {
        ChartTrack curve;
        std::vector<Stop> stops; // where the keys stop, in the order of x
    };

    void follow();
    void rebind();
    bool thinMarkers();
    [[nodiscard]] std::optional<std::pair<int, Stop>> nearest(QPointF at) const;
    [[nodiscard]] QPointF viewPosition(const Stop &stop) const;
    [[nodiscard]] int stopNear(int track, qreal x) const;
    void moveTo(int track, const Stop &stop);
    void step(int key);
    void showReading();
    void hideReading();

    QPointer<QChart> bound_;
    std::vector<Track> tracks_;
    std::vector<ChartTrack> trackList_;
    int track_ = -1;
    Stop at_;
    bool shown_ = false;
    bool markHidden_ = false;
    QString ownDescription_; // what this view last said; someone else's stays
    QString summary_;        // the description the window gave before the cursor showed

    QGraphicsEllipseItem *mark_ = nullptr; // the cursor on the curve
    QGraphicsLineItem *guide_ = nullptr;   // the cursor's moment across the plot
    QLabel *label_ = nullptr;              // the figures beside the cursor
};

} // namespace larkwell::ui
