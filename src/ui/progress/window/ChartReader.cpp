// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ChartReader.h"

#include "ui/foundation/Fonts.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/window/ChartKit.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPen>
#include <QScatterSeries>
#include <QXYSeries>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace larkwell::ui {

namespace {

// How many even steps the keys take across a curve that is exact everywhere, besides its own
// points: Left and Right move a hundredth of its span, Page Up and Page Down a tenth.
constexpr int stepsAcross = 100;
constexpr int pageSteps = 10;

// Gives null for a series without a vertical axis; callers must allow for that.
QAbstractAxis *verticalAxisOf(QXYSeries *series) {
    for (QAbstractAxis *axis : series->attachedAxes()) {
        if (axis->orientation() == Qt::Vertical)
            return axis;
    }
    return nullptr;
}

// The pen of a scatter series draws the outline of its markers, so their fill colour is asked for
// instead.
QColor colorOf(const QXYSeries *series) {
    if (const auto *scatter = qobject_cast<const QScatterSeries *>(series))
        return scatter->color();
    return series->pen().color();
}

// The table's header: the series' name with the unit its axis names ("Money saved" on the axis
// "Money saved in EUR" reads as the axis says).
QString headerOf(QXYSeries *series) {
    // Three cases: without an axis title, or when the name already contains it, the name stands
    // alone; a title that begins with the name replaces it; otherwise both are joined, so the
    // title "Cigarettes" and the name "Forecast" give "Cigarettes, Forecast".
    QString name = series->name();
    const QAbstractAxis *axis = verticalAxisOf(series);
    QString title = axis != nullptr ? axis->titleText() : QString();
    if (title.isEmpty() || name.contains(title))
        return name;
    if (title.startsWith(name))
        return title;
    return title + QStringLiteral(", ") + name;
}

} // namespace

// The series becomes the parent, which both ties the lifetimes together and lets SeriesReading::of
// find the reading.
SeriesReading::SeriesReading(QXYSeries *series, AtMoment atMoment)
    : QObject(series), kind_(Kind::alongCurve), atMoment_(std::move(atMoment)) {}

SeriesReading::SeriesReading(QXYSeries *series, AtPoint atPoint, std::vector<Note> notes)
    : QObject(series), kind_(Kind::atPoints), atPoint_(std::move(atPoint)),
      notes_(std::move(notes)) {}

// A reading along a curve goes by x and ignores the point; one at points goes by the index and
// ignores x. An index of -1, which marks a spot between points, gives no text there.
std::string SeriesReading::text(qreal x, qsizetype point) const {
    if (kind_ == Kind::alongCurve)
        return atMoment_ ? atMoment_(x) : std::string();
    return atPoint_ && point >= 0 ? atPoint_(point) : std::string();
}

// True means the series' points have been rearranged, so stops and indices taken from them before
// no longer hold.
bool SeriesReading::regroup(int parts) const {
    if (!regroup_ || parts < 1 || parts == parts_)
        return false;
    // Noted before the call, so that a plot change set off by the new points finds nothing left to
    // do for the same number.
    parts_ = parts;
    regroup_(parts);
    return true;
}

// Accepts null, so the result of a failed cast can be passed straight in.
const SeriesReading *SeriesReading::of(const QObject *series) {
    return series == nullptr
               ? nullptr
               : series->findChild<const SeriesReading *>(QString(), Qt::FindDirectChildrenOnly);
}

namespace {
constexpr const char *unitProperty = "larkwellChartUnit";
} // namespace

// The unit travels as a dynamic property, since the series classes are Qt's own and have no field
// for it.
void setSeriesUnit(QXYSeries *series, ChartUnit unit) {
    series->setProperty(unitProperty, static_cast<int>(unit));
}

ChartUnit seriesUnit(const QXYSeries *series) {
    const QVariant unit = series->property(unitProperty);
    // A series nobody marked counts as money.
    return unit.isValid() ? static_cast<ChartUnit>(unit.toInt()) : ChartUnit::Money;
}

std::vector<CurveSample> samplesOf(const QXYSeries *series) {
    std::vector<CurveSample> samples;
    const QList<QPointF> points = series->points();
    samples.reserve(static_cast<std::size_t>(points.size()));
    for (const QPointF &point : points)
        samples.push_back({point.x(), point.y()});
    return samples;
}

// Gathers the chart's series into the curves a reader moves between. Series of one kind, on one
// vertical axis and in one colour become a single track, such as a solid line and its dashed
// continuation; curves to be read apart must differ in one of the three. The keys run parallel to
// the tracks, index by index.
std::vector<ChartTrack> chartTracks(const QChart *chart) {
    std::vector<ChartTrack> tracks;
    if (chart == nullptr)
        return tracks;
    std::vector<std::pair<const QAbstractAxis *, QColor>> keys;
    for (QAbstractSeries *abstract : chart->series()) {
        auto *series = qobject_cast<QXYSeries *>(abstract);
        const SeriesReading *reading = SeriesReading::of(series);
        // Series without a reading, without points or hidden are left out, so code that works on
        // tracks may count on at least one point in each series.
        if (reading == nullptr || series->count() == 0 || !series->isVisible())
            continue;
        const bool points = reading->kind() == SeriesReading::Kind::atPoints;
        const std::pair<const QAbstractAxis *, QColor> key(verticalAxisOf(series), colorOf(series));
        // The parts of one curve share its axis and colour and are read alike.
        std::size_t i = 0;
        while (i < tracks.size() && !(tracks[i].points == points && keys[i] == key))
            ++i;
        if (i == tracks.size()) {
            // Markers name what they mark; a curve's header names its unit too.
            const bool noted = !reading->notes().empty();
            // Name, header and unit come from the first part found; later parts only add their
            // series.
            tracks.push_back({series->name(),
                              noted ? series->name() : headerOf(series),
                              {},
                              points,
                              seriesUnit(series)});
            keys.push_back(key);
        }
        tracks[i].series.append(series);
    }
    return tracks;
}

ChartReader::ChartReader(QChart *chart, QWidget *parent) : QChartView(chart, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The mouse events arrive through the viewport, so it needs tracking as well to report moves
    // without a pressed button.
    viewport()->setMouseTracking(true);

    mark_ = new QGraphicsEllipseItem;
    const qreal radius = twips(75);
    // The circle is centred on the item's origin, so setPos puts its middle on the figure.
    mark_->setRect(-radius, -radius, 2 * radius, 2 * radius);
    mark_->setBrush(Qt::white);
    mark_->setZValue(1000);
    mark_->hide();
    guide_ = new QGraphicsLineItem;
    QPen guidePen(QColor(0x60, 0x60, 0x60));
    guidePen.setStyle(Qt::DashLine);
    // A cosmetic pen keeps its width whatever the view's scale.
    guidePen.setCosmetic(true);
    guide_->setPen(guidePen);
    guide_->setZValue(999);
    guide_->hide();
    // The scene owns both items from here on. Being part of it, they would also appear in an
    // exported picture, which is why setCursorShown exists.
    scene()->addItem(guide_);
    scene()->addItem(mark_);

    // The label is a widget on the viewport, not a scene item, so it is placed in view
    // coordinates.
    label_ = new QLabel(viewport());
    label_->setObjectName(QStringLiteral("chartReading"));
    // Names and figures show as they are written, never as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setFont(labelFont());
    label_->setAutoFillBackground(true);
    label_->setBackgroundRole(QPalette::ToolTipBase);
    label_->setForegroundRole(QPalette::ToolTipText);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(twips(45));
    // Moves over the label must still reach the chart, or the reading would stick once the pointer
    // ran into it.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->hide();

    // A chart replaced through QChartView::setChart is noticed when the scene draws it.
    connect(scene(), &QGraphicsScene::changed, this, &ChartReader::follow);
    // Comes last because rebind hides the reading and so needs the mark, the guide and the label
    // to exist.
    rebind();
}

ChartReader::~ChartReader() = default;

// Follows at once instead of waiting for the scene's next change.
void ChartReader::setChart(QChart *chart) {
    QChartView::setChart(chart);
    follow();
}

// Gives nothing while no reading is shown, even though the last place is still remembered for the
// keys.
std::optional<ChartReader::Cursor> ChartReader::cursor() const {
    if (!shown_ || track_ < 0)
        return std::nullopt;
    return Cursor{track_, at_.x};
}

// The reference is to the live list, which the next rebind replaces; listeners of chartReplaced
// should fetch it again.
const std::vector<ChartTrack> &ChartReader::tracks() {
    follow();
    return trackList_;
}

QString ChartReader::readingText() const {
    return shown_ ? label_->text() : QString();
}

void ChartReader::setCursorShown(bool shown) {
    // The wish is remembered, so a showReading that happens meanwhile does not bring the cursor
    // back. shown_ stays untouched, which lets a later call with true restore just what was there.
    markHidden_ = !shown;
    mark_->setVisible(shown && shown_);
    guide_->setVisible(shown && shown_);
    label_->setVisible(shown && shown_);
}

void ChartReader::follow() {
    if (chart() != bound_.data())
        rebind();
}

// Reads the chart afresh: remembers the cursor by curve name and moment, rebuilds the tracks and
// their stops, then puts the cursor back as near as it can. It also runs when only the markers
// were regrouped, because the stops hold copies of the points.
void ChartReader::rebind() {
    const bool wasShown = shown_;
    const bool hadCursor = track_ >= 0 && at_.series != nullptr;
    const QString trackName = track_ >= 0 && track_ < static_cast<int>(trackList_.size())
                                  ? trackList_[track_].name
                                  : QString();
    const int oldTrack = track_;
    const qreal x = at_.x;
    if (bound_ != nullptr)
        disconnect(bound_, nullptr, this, nullptr);
    bound_ = chart();
    // The markers are grouped before the tracks are read, since grouping changes their points.
    thinMarkers();
    tracks_.clear();
    trackList_ = chartTracks(bound_);
    track_ = -1;
    at_ = {};
    for (const ChartTrack &curve : trackList_) {
        Track track{curve, {}};
        qreal low = std::numeric_limits<qreal>::max();
        qreal high = std::numeric_limits<qreal>::lowest();
        for (QXYSeries *series : curve.series) {
            const QList<QPointF> points = series->points();
            for (qsizetype i = 0; i < points.size(); ++i)
                track.stops.push_back({points[i].x(), points[i].y(), series, i});
            // Taking the first and last point as the ends relies on the points lying in order of
            // time.
            low = std::min(low, points.front().x());
            high = std::max(high, points.back().x());
        }
        if (!curve.points && high > low) {
            // Even steps across the span, on whichever part of the curve holds them.
            for (int k = 1; k < stepsAcross; ++k) {
                // Over a span of 0 to 1000 the steps fall at 10, 20 and so on up to 990; the ends
                // are points of the curve already. Such stops carry the index -1, as they belong
                // to no point.
                const qreal at = low + (high - low) * k / stepsAcross;
                for (QXYSeries *series : curve.series) {
                    if (const std::optional<double> value = curveValueAt(samplesOf(series), at)) {
                        track.stops.push_back({at, *value, series, -1});
                        break;
                    }
                }
            }
        }
        // In the order of time; of stops at one moment the first part's point stays.
        std::stable_sort(track.stops.begin(), track.stops.end(),
                         [](const Stop &a, const Stop &b) { return a.x < b.x; });
        // A quarter of an even step: 2.5 on a span of 1000, where the steps are 10 apart. Stops
        // closer than that would make a key press look as if nothing had moved.
        const qreal close = (high - low) / (4.0 * stepsAcross);
        std::vector<Stop> kept;
        for (const Stop &stop : track.stops) {
            if (!kept.empty() && stop.x - kept.back().x <= close) {
                // A real point takes the place of an even step beside it: a step at 250 gives way
                // to a point at 251. Of two real points this close the earlier stays for the keys,
                // while the pointer can still reach the other.
                if (kept.back().point < 0 && stop.point >= 0)
                    kept.back() = stop;
                continue;
            }
            kept.push_back(stop);
        }
        track.stops = std::move(kept);
        // tracks_ and trackList_ grow together, so one index serves both.
        tracks_.push_back(std::move(track));
    }
    if (bound_ != nullptr) {
        connect(bound_, &QChart::plotAreaChanged, this, [this] {
            if (thinMarkers()) {
                bound_ = nullptr; // the markers moved: read them afresh
                rebind();
            } else if (shown_) {
                showReading();
            }
        });
    }
    // Done before the cursor is restored, so that the view's own description is back in place
    // first.
    hideReading();
    if (hadCursor && !tracks_.empty()) {
        // The same curve at the same moment, as near as the new chart has it.
        int track = std::clamp(oldTrack, 0, static_cast<int>(tracks_.size()) - 1);
        for (std::size_t i = 0; i < trackList_.size(); ++i) {
            if (trackList_[i].name == trackName)
                track = static_cast<int>(i);
        }
        track_ = track;
        // The place is restored even if nothing was shown, so the keys go on from there later.
        at_ = tracks_[track].stops[stopNear(track, x)];
        if (wasShown)
            showReading();
    }
    emit chartReplaced();
}

bool ChartReader::thinMarkers() {
    // A plot without width has not been laid out yet, and would ask for zero groups.
    if (bound_ == nullptr || bound_->plotArea().width() < 1)
        return false;
    bool changed = false;
    for (QAbstractSeries *abstract : bound_->series()) {
        const auto *markers = qobject_cast<QScatterSeries *>(abstract);
        const SeriesReading *reading = SeriesReading::of(markers);
        if (reading == nullptr)
            continue;
        // One marker to its own width and a little room, so that none covers another.
        const qreal room = markers->markerSize() + twips(45);
        // A plot 600 wide with 16 to a marker gives 37 groups. regroup stands before the || so
        // that it runs for each series, even after one has already changed.
        changed = reading->regroup(static_cast<int>(bound_->plotArea().width() / room)) || changed;
    }
    return changed;
}

// Needs a bound chart. The series is passed along because its axes decide where a value lies.
QPointF ChartReader::viewPosition(const Stop &stop) const {
    const QPointF inChart = bound_->mapToPosition(QPointF(stop.x, stop.y), stop.series);
    return mapFromScene(bound_->mapToScene(inChart));
}

// Of two stops equally near, the earlier one is taken. The track must have a stop, which rebind
// ensures.
int ChartReader::stopNear(int track, qreal x) const {
    const std::vector<Stop> &stops = tracks_[track].stops;
    int best = 0;
    for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
        if (std::abs(stops[i].x - x) < std::abs(stops[best].x - x))
            best = i;
    }
    return best;
}

// Distances are measured in pixels on the view, since time and figures have no common scale. The
// best spot on a curve and the best marker are kept apart until the end, so that a marker can win
// without being the nearest.
std::optional<std::pair<int, ChartReader::Stop>> ChartReader::nearest(QPointF at) const {
    std::optional<std::pair<int, Stop>> best;
    qreal bestDistance = std::numeric_limits<qreal>::max();
    std::optional<std::pair<int, Stop>> marker;
    qreal markerDistance = std::numeric_limits<qreal>::max();
    qreal markerReach = 0;
    for (int t = 0; t < static_cast<int>(tracks_.size()); ++t) {
        const Track &track = tracks_[t];
        for (QXYSeries *series : track.curve.series) {
            const QList<QPointF> points = series->points();
            std::vector<QPointF> onView;
            onView.reserve(points.size());
            for (const QPointF &point : points)
                onView.push_back(viewPosition({point.x(), point.y(), series, -1}));
            const auto *scatter = qobject_cast<QScatterSeries *>(series);
            const auto consider = [&](qreal distance, const Stop &stop) {
                if (scatter == nullptr && distance < bestDistance) {
                    bestDistance = distance;
                    best.emplace(t, stop);
                } else if (scatter != nullptr && distance < markerDistance) {
                    markerDistance = distance;
                    // A marker reaches half its size from its centre, and a little more to make it
                    // easier to hit.
                    markerReach = scatter->markerSize() / 2 + twips(30);
                    marker.emplace(t, stop);
                }
            };
            for (qsizetype i = 0; i < points.size(); ++i) {
                // Points come with their index, which a reading at points needs to find its text.
                consider(std::hypot(at.x() - onView[i].x(), at.y() - onView[i].y()),
                         {points[i].x(), points[i].y(), series, i});
            }
            // Between the points of such a track there is nothing to tell, so its segments are
            // skipped.
            if (track.curve.points)
                continue;
            // Between its points a curve is straight: the pointer lands on the nearest spot.
            for (qsizetype i = 0; i + 1 < points.size(); ++i) {
                const QPointF a = onView[i];
                const QPointF d = onView[i + 1] - a;
                const qreal length = QPointF::dotProduct(d, d);
                // Two points on the same pixel make a segment without length, which would mean
                // dividing by zero below.
                if (length <= 0)
                    continue;
                // The pointer's projection on the segment, as a fraction of it. From (0, 0) to
                // (100, 0) with the pointer at (25, 10) it is 2500 / 10000 = 0.25; the spot is
                // (25, 0), at a distance of 10.
                const qreal along = QPointF::dotProduct(at - a, d) / length;
                // At or beyond the ends the points themselves are nearest, and they have been
                // considered already.
                if (along <= 0 || along >= 1)
                    continue;
                const QPointF spot = a + along * d;
                // The same fraction applies to the figures, because the curve is straight between
                // its two points.
                const QPointF value = points[i] + along * (points[i + 1] - points[i]);
                consider(std::hypot(at.x() - spot.x(), at.y() - spot.y()),
                         {value.x(), value.y(), series, -1});
            }
        }
    }
    // A marker under the pointer wins over the curve it sits on; elsewhere the curves read.
    if (marker && (markerDistance <= markerReach || !best))
        return marker;
    return best;
}

// Pointer, keys and focus all move the cursor through here, so track_ and at_ change together.
void ChartReader::moveTo(int track, const Stop &stop) {
    track_ = track;
    at_ = stop;
    showReading();
}

// Draws the cursor anew from track_ and at_ alone, so it can be called again whenever the plot has
// moved or changed its size.
void ChartReader::showReading() {
    if (bound_ == nullptr || track_ < 0 || at_.series == nullptr) {
        hideReading();
        return;
    }
    const SeriesReading *reading = SeriesReading::of(at_.series);
    const std::string lines = reading != nullptr ? reading->text(at_.x, at_.point) : std::string();
    QString text = toQt(lines);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without a text there is nothing to show, but the cursor keeps its place, and the keys can go
    // on from it.
    if (text.isEmpty()) {
        hideReading();
        return;
    }
    const QPointF inChart = bound_->mapToPosition(QPointF(at_.x, at_.y), at_.series);
    const QPointF inScene = bound_->mapToScene(inChart);
    QPen pen(colorOf(at_.series));
    pen.setWidthF(twips(30));
    mark_->setPen(pen);
    mark_->setPos(inScene);
    // Taken in scene coordinates like the mark's position, because the guide is a scene item too.
    const QRectF plot = bound_->mapRectToScene(bound_->plotArea());
    guide_->setLine(inScene.x(), plot.top(), inScene.x(), plot.bottom());

    label_->setText(text);
    // The size must fit the new text before the width and height are used for placing it.
    label_->adjustSize();
    const QPoint spot = mapFromScene(inScene);
    const int gap = twips(180);
    // Inside the plot where it fits, so that it never covers the axes' labels and titles.
    // Each way on its own: a reading wider than a small plot still keeps within its height.
    const QRect inside = mapFromScene(plot).boundingRect().intersected(viewport()->rect());
    QRect room = viewport()->rect();
    if (inside.width() >= label_->width()) {
        room.setLeft(inside.left());
        room.setRight(inside.right());
    }
    if (inside.height() >= label_->height()) {
        room.setTop(inside.top());
        room.setBottom(inside.bottom());
    }
    // The first choice is below and to the right. With the room ending at 400, the spot at 350, a
    // gap of 12 and a width of 100, the label would end at 462, so it goes to the left: 350 - 12 -
    // 100 = 238.
    QPoint place = spot + QPoint(gap, gap);
    if (place.x() + label_->width() > room.right())
        place.setX(spot.x() - gap - label_->width());
    if (place.y() + label_->height() > room.bottom())
        place.setY(spot.y() - gap - label_->height());
    // QRect::right() is the last pixel inside, hence the + 1. The std::max keeps the upper bound
    // from falling below the lower one, which std::clamp requires, when the label is wider than
    // the room; it then starts at the left edge.
    place.setX(std::clamp(place.x(), room.left(),
                          std::max(room.left(), room.right() + 1 - label_->width())));
    place.setY(std::clamp(place.y(), room.top(),
                          std::max(room.top(), room.bottom() + 1 - label_->height())));
    label_->move(place);

    shown_ = true;
    mark_->setVisible(!markHidden_);
    guide_->setVisible(!markHidden_);
    label_->setVisible(!markHidden_);

    // A screen reader hears the figures at the cursor as the view's description.
    if (accessibleDescription() != ownDescription_ || ownDescription_.isEmpty())
        summary_ = accessibleDescription();
    // The text is kept to tell later whether the description is still the one set here; the view's
    // own one waits in summary_.
    ownDescription_ = charts::spoken(lines);
    setAccessibleDescription(ownDescription_);
}

void ChartReader::hideReading() {
    shown_ = false;
    mark_->hide();
    guide_->hide();
    label_->hide();
    // A description that somebody else has set in the meantime is left alone.
    if (!ownDescription_.isEmpty() && accessibleDescription() == ownDescription_)
        setAccessibleDescription(summary_);
    ownDescription_.clear();
}

void ChartReader::mouseMoveEvent(QMouseEvent *event) {
    QChartView::mouseMoveEvent(event);
    follow();
    if (bound_ == nullptr)
        return;
    const QPointF at = event->position();
    // The margin around the plot lets the pointer still catch figures that lie right on its edge.
    const QRectF plot =
        QRectF(mapFromScene(bound_->mapRectToScene(bound_->plotArea())).boundingRect())
            .adjusted(-twips(120), -twips(120), twips(120), twips(120));
    if (!plot.contains(at)) {
        hideReading();
        return;
    }
    if (const auto found = nearest(at))
        moveTo(found->first, found->second);
}

void ChartReader::leaveEvent(QEvent *event) {
    QChartView::leaveEvent(event);
    // With the keyboard focus on the view, the reading belongs to the keys as well and stays.
    if (!hasFocus())
        hideReading();
}

// Needs at least one track; keyPressEvent checks that before calling.
void ChartReader::step(int key) {
    const int tracks = static_cast<int>(tracks_.size());
    if (track_ < 0 || track_ >= tracks || at_.series == nullptr) {
        track_ = 0;
        // Without a cursor the walk begins at the end of the first curve, so Left goes to the stop
        // before the last one.
        at_ = tracks_[0].stops.back();
    }
    const std::vector<Stop> &stops = tracks_[track_].stops;
    const int last = static_cast<int>(stops.size()) - 1;
    // From wherever the cursor is (the pointer may have left it between stops), the next stop
    // that way.
    int after = 0;
    while (after <= last && stops[after].x <= at_.x)
        ++after;
    // With stops at 10, 20 and 30 and the cursor at 24, before is the stop at 20 and after the one
    // at 30; from exactly 20 they are 10 and 30.
    int before = last;
    while (before >= 0 && stops[before].x >= at_.x)
        --before;
    // Past either end the indices are -1 or last + 1, and the clamp turns them into the end stop.
    const auto go = [&](int stop) { moveTo(track_, stops[std::clamp(stop, 0, last)]); };
    switch (key) {
    case Qt::Key_Left:
        go(before);
        break;
    case Qt::Key_Right:
        go(after);
        break;
    case Qt::Key_PageUp:
        // before is already one stop away, so nine more make ten: from stop 50, before is 49 and
        // the cursor goes to 40.
        go(before - (pageSteps - 1));
        break;
    case Qt::Key_PageDown:
        go(after + (pageSteps - 1));
        break;
    case Qt::Key_Home:
        go(0);
        break;
    case Qt::Key_End:
        go(last);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int track = std::clamp(track_ + (key == Qt::Key_Up ? -1 : 1), 0, tracks - 1);
        // The other curve is entered at its stop nearest in time; at the first or last curve the
        // cursor stays on the same one.
        moveTo(track, tracks_[track].stops[stopNear(track, at_.x)]);
        break;
    }
    default:
        break;
    }
}

void ChartReader::keyPressEvent(QKeyEvent *event) {
    follow();
    static constexpr std::array keys = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                                        Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown,
                                        Qt::Key_Up,   Qt::Key_Down};
    // Arrows on the numeric keypad carry a modifier of their own and count as plain keys;
    // combinations with Ctrl, Alt or Shift are left to the base class.
    const bool walks =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (!walks || tracks_.empty() ||
        std::find(keys.begin(), keys.end(), event->key()) == keys.end()) {
        QChartView::keyPressEvent(event);
        return;
    }
    step(event->key());
    // Accepted so that the key does not also act on a parent widget, such as one that scrolls.
    event->accept();
}

void ChartReader::focusInEvent(QFocusEvent *event) {
    QChartView::focusInEvent(event);
    follow();
    // Coming in by the keyboard, the cursor shows at once where it was, else at the curve's
    // latest figure.
    if (tracks_.empty() || event->reason() == Qt::MouseFocusReason)
        return;
    if (track_ >= 0 && track_ < static_cast<int>(tracks_.size()) && at_.series != nullptr) {
        // The place survives hideReading, so coming back to the view resumes where the reader left
        // off.
        moveTo(track_, at_);
        return;
    }
    const Track &first = tracks_.front();
    // The last point of the first part is looked up, not the last stop, as later parts of the
    // track may run on beyond it.
    const QList<QPointF> points = first.curve.series.front()->points();
    moveTo(0, first.stops[stopNear(0, points.back().x())]);
}

void ChartReader::focusOutEvent(QFocusEvent *event) {
    QChartView::focusOutEvent(event);
    // This applies even with the pointer over the chart; its next move shows a reading again.
    hideReading();
}

void ChartReader::resizeEvent(QResizeEvent *event) {
    QChartView::resizeEvent(event);
    follow();
    // The cursor stays at the same figure, but that figure now lies elsewhere on the view.
    if (shown_)
        showReading();
}

} // namespace larkwell::ui
