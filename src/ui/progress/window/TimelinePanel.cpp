// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/TimelinePanel.h"

#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/progress/HealthTimeline.h"
#include "ui/controls/TickingText.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace larkwell::ui {

namespace {

// Shows a scrolling list of recovery steps and keeps their marks, dates and colours up to date.
// The constructor builds the rows once, one StepRow for each entry of healthSteps(), and refresh()
// later changes only the labels in them. The two are tied by position: row i shows
// timeline->steps.at(i), so buildHealthTimeline must give its steps in the order of healthSteps(),
// and no fewer. These three base colours stand for the step states and are adapted to the
// background before use.
const QColor reachedColor(0x00, 0x60, 0x30);
const QColor underWayColor(0x00, 0x40, 0x40);
const QColor aheadColor(0x50, 0x50, 0x50);

} // namespace

TimelinePanel::TimelinePanel(QWidget *parent) : QWidget(parent) {
    QWidget *panel = this;
    setObjectName(QStringLiteral("timeline"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    timelineHeading = new QLabel(tr("Your body recovers"), panel);
    timelineHeading->setObjectName(QStringLiteral("timelineHeading"));
    timelineHeading->setFont(labelFont(true));
    column->addWidget(timelineHeading);

    auto *steps = new QWidget;
    auto *grid = new QGridLayout(steps);
    grid->setContentsMargins(0, 0, twips(90), 0);
    grid->setHorizontalSpacing(twips(90));
    grid->setVerticalSpacing(twips(45));
    grid->setColumnStretch(1, 1);
    // The source's name in the shown language; marked here in UTF-8, the form the translation
    // files hold, as the core's table keeps it in Windows-1252.
    static_cast<void>(QT_TRANSLATE_NOOP(
        "progress",
        "World Health Organization, fact sheet \u201cHealth benefits of smoking cessation\u201d"));
    const QString source = QString::fromStdString(
        utf8::translate("progress", toQt(healthSource().name).toUtf8().constData()));
    int row = 0;
    for (const HealthStep &step : healthSteps()) {
        StepRow labels;
        labels.mark = new QLabel(steps);
        labels.mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The marks are drawn from a font that has them.
        labels.mark->setFont(namedFont(QStringLiteral("DejaVu Sans"), 9));
        labels.text = new QLabel(toQt(healthStepText(step)), steps);
        labels.text->setObjectName(QStringLiteral("step%1").arg(row));
        labels.text->setWordWrap(true);
        labels.text->setToolTip(source);
        labels.due = new QLabel(steps);
        labels.due->setObjectName(QStringLiteral("stepDue%1").arg(row));
        labels.due->setWordWrap(true);
        // Read when asked: "Next, in ..." ticks every second.
        readAsShown(*labels.due);
        grid->addWidget(labels.mark, 2 * row, 0, 2, 1);
        grid->addWidget(labels.text, 2 * row, 1);
        grid->addWidget(labels.due, 2 * row + 1, 1);
        stepRows_.push_back(labels);
        ++row;
    }
    grid->setRowStretch(2 * row, 1);
    auto *scroll = new QScrollArea(panel);
    scroll->setWidget(steps);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(timelineHeading->text());
    steps->setAccessibleName(timelineHeading->text());
    column->addWidget(scroll, 1);

    timelineSource = new QLabel(tr("Source: %1").arg(source), panel);
    timelineSource->setObjectName(QStringLiteral("timelineSource"));
    timelineSource->setWordWrap(true);
    timelineSource->setFont(namedFont(QStringLiteral("Arial"), 7.5));
    column->addWidget(timelineSource);
    // The window gives the panel its width: less than its own on a small or scaled screen, where
    // the steps wrap and scroll.
}

void TimelinePanel::refresh(const std::optional<DateTime> &quitMoment, DateTime now) {
    std::optional<HealthTimeline> timeline;
    if (quitMoment) {
        timeline = buildHealthTimeline(*quitMoment, now);
    }
    for (std::size_t i = 0; i < stepRows_.size(); ++i) {
        const StepRow &labels = stepRows_[i];
        if (!timeline) {
            labels.mark->setText(QString());
            labels.due->setText(QString());
            continue;
        }
        const TimelineStep &step = timeline->steps.at(i);
        const bool next = static_cast<std::size_t>(timeline->next) == i && timeline->next >= 0;
        QString mark;
        QString due;
        QColor color = aheadColor;
        switch (step.state) {
        case StepState::Reached:
            mark = QStringLiteral("\u2714");
            color = reachedColor;
            due = tr("Reached on %1").arg(toQt(shownValue(step.ends, "mm/dd/yyyy")));
            break;
        case StepState::UnderWay:
            mark = QStringLiteral("\u25D1");
            color = underWayColor;
            due = tr("Under way since %1").arg(toQt(shownValue(step.begins, "mm/dd/yyyy")));
            break;
        case StepState::Ahead:
            // A heavy ring: the plain one is a hairline that reads far fainter than its colour
            // on a light ground.
            mark = QStringLiteral("\u2B58");
            if (next) {
                due = tr("Next, in %1").arg(toQt(timeline->timeToNext).trimmed());
            } else if (step.inCalendar) {
                due = tr("From %1").arg(toQt(shownValue(step.begins, "mm/dd/yyyy")));
            }
            break;
        }
        // The step's colour says its state; on a dark desktop it takes a lighter shade.
        const QColor shade = readableShadeOn(color, palette().color(backgroundRole()), 7.0);
        const auto paint = [&shade](QLabel *label) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, shade);
            label->setPalette(pal);
        };
        if (labels.mark->text() != mark) {
            labels.mark->setText(mark);
        }
        if (labels.text->palette().color(QPalette::WindowText) != shade) {
            // The marks are thin strokes, which blend with the ground: a deeper shade.
            QPalette markPalette = labels.mark->palette();
            markPalette.setColor(QPalette::WindowText,
                                 readableShadeOn(color, palette().color(backgroundRole()), 12.0));
            labels.mark->setPalette(markPalette);
            paint(labels.text);
            paint(labels.due);
        }
        if (labels.text->font().bold() != next) {
            const QFont font = labelFont(next);
            labels.text->setFont(font);
            labels.due->setFont(font);
        }
        setTickingText(*labels.due, due);
    }
}

} // namespace larkwell::ui
