// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/ProgressModel.h"

class QChart;
class QObject;

// The three charts of the progress window, built from its model. The charts' tooltips read the
// model, which must outlive them; `context` ends their connections.
namespace larkwell::ui {

// The selected person: cigarettes on the left axis, money on the right, the milestones of the
// schedule as markers on the cigarettes curve.
[[nodiscard]] QChart *buildPersonChart(const ProgressModel &model, QObject *context);
// The group's totals: cigarettes on the left, money on the right in one curve per currency.
[[nodiscard]] QChart *buildGroupChart(const ProgressModel &model, QObject *context);
// What the money saved each month grows to, at three rates.
[[nodiscard]] QChart *buildPensionChart(const ProgressModel &model, QObject *context);

} // namespace larkwell::ui
