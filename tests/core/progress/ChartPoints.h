// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../stats/StatsFixture.h"

#include "core/progress/ProgressSeries.h"

#include <gtest/gtest.h>

#include <vector>

namespace larkwell::testing {

// A point a curve must have: its moment ("mm/dd/yyyy hh:mm:ss") and its value.
struct Expected {
    const char *when;
    double value;
};

// The curve has exactly these points, in this order.
inline void expectPoints(const ChartCurve &curve, const std::vector<Expected> &expected) {
    ASSERT_EQ(curve.points.size(), expected.size()) << curve.name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(curve.points[i].when, at(expected[i].when)) << curve.name << " point " << i;
        EXPECT_NEAR(curve.points[i].value, expected[i].value, 1e-9) << curve.name << " point " << i;
    }
}

} // namespace larkwell::testing
