// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/ProgressModel.h"

#include <cstddef>
#include <string>
#include <vector>

namespace larkwell {

// Milestone markers gathered into clusters, so that a long quit shows a readable row of markers
// instead of hundreds smeared over each other. A cluster is a run of consecutive markers.
struct MarkerCluster {
    std::size_t first = 0; // the index of its first marker
    std::size_t count = 0; // how many markers it holds, at least one
};

// The time span is cut into `parts` equal parts. A marker that lies less than one part after the
// first marker of the current cluster joins it; otherwise it starts the next cluster. So two
// clusters are always at least one part apart: on a chart a few hundred pixels wide, more than
// a marker's width. The markers are in chronological order; a span of no length (or parts < 1)
// gathers everything into one cluster. A view that knows its width chooses the parts from it;
// the default suits a chart a few hundred pixels wide.
inline constexpr int markerParts = 60;
[[nodiscard]] std::vector<MarkerCluster> clusterMarkers(const std::vector<MilestoneMarker> &markers,
                                                        DateTime first, DateTime last,
                                                        int parts = markerParts);

// A cluster's tooltip: a single milestone as markerText says it; for several, how many, from
// when to when, then up to `listed` of their labels and how many more there are.
inline constexpr std::size_t clusterLabelsListed = 8;
[[nodiscard]] std::string markerClusterText(const ProgressModel &model,
                                            const MarkerCluster &cluster,
                                            std::size_t listed = clusterLabelsListed);

} // namespace larkwell
