// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/GroupSpan.h"
#include "core/progress/ProgressModel.h"

class QChart;
class QObject;

// The three charts of the progress window, built from its model. The charts' tooltips read the
// model, which must outlive them; `context` ends their connections.
namespace larkwell::ui {

// The selected person: cigarettes on the left axis, money on the right, the milestones of the
// schedule as markers on the cigarettes curve, over the time since the quit. For a quit still
// ahead, the countdown to it: what the time up to the quit still costs, falling to nothing.
[[nodiscard]] QChart *buildPersonChart(const ProgressModel &model, QObject *context);
// The group's totals over the span: cigarettes on the left, and on the right one curve per
// currency, each on an axis of its own.
[[nodiscard]] QChart *buildGroupChart(const ProgressModel &model, QObject *context,
                                      GroupSpan span = GroupSpan::All);
// What the money saved each month grows to, at three rates.
[[nodiscard]] QChart *buildPensionChart(const ProgressModel &model, QObject *context);

} // namespace larkwell::ui
