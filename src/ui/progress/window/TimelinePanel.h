// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/progress/HealthTimeline.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace larkwell::ui {

// The health timeline beside the charts: each recovery step, whether it is reached, under way
// or ahead, and the time to the next one.
class TimelinePanel : public QWidget {
    Q_OBJECT
  public:
    explicit TimelinePanel(QWidget *parent = nullptr);

    // Shows where the steps stand at `now`; without a quit moment (figures that cannot be
    // computed) the steps stand without marks.
    void refresh(const std::optional<DateTime> &quitMoment, DateTime now);

  private:
    struct StepRow {
        QLabel *mark = nullptr;
        QLabel *text = nullptr;
        QLabel *due = nullptr;
    };
    std::vector<StepRow> stepRows_;

    QLabel *timelineHeading = nullptr; // heading of the health timeline
    QLabel *timelineSource = nullptr;  // the source of the steps
};

} // namespace larkwell::ui
