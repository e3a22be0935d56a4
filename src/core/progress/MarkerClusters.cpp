// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/MarkerClusters.h"
#include "core/foundation/DisplayStyle.h"

#include "core/foundation/DateText.h"
#include "core/foundation/Translate.h"

#include <algorithm>

namespace larkwell {

// Gathers chronologically ordered markers into runs in a single pass, then words such a run for a
// tooltip. A cluster holds only an index and a count into the marker list, so it must be used with
// the same, unchanged list it was made from. The text function checks that range against the model
// before it touches a marker.
std::vector<MarkerCluster> clusterMarkers(const std::vector<MilestoneMarker> &markers,
                                          DateTime first, DateTime last, int parts) {
    std::vector<MarkerCluster> clusters;
    const std::int64_t span = toSerialSeconds(last) - toSerialSeconds(first);
    // The width of a part in seconds, rounded up so that the parts cover the span.
    const std::int64_t part = parts < 1 || span <= 0 ? 0 : (span + parts - 1) / parts;
    std::int64_t clusterStart = 0;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const std::int64_t at = toSerialSeconds(markers[i].milestone.when);
        // The distance is measured from the cluster's first marker, not the previous one, so a
        // dense row cannot chain into one long cluster. For a span of 6000 seconds and 60 parts,
        // `part` is 6059 / 60 = 100: markers at 0, 99 and 100 give the clusters {0, 2} and {2, 1}.
        const bool joins = !clusters.empty() && (part == 0 || at - clusterStart < part);
        if (joins) {
            ++clusters.back().count;
        } else {
            clusters.push_back({i, 1});
            clusterStart = at;
        }
    }
    return clusters;
}

std::string markerClusterText(const ProgressModel &model, const MarkerCluster &cluster,
                              std::size_t listed) {
    if (cluster.count == 0 || cluster.first + cluster.count > model.markers.size())
        return {};
    const MilestoneMarker &firstMarker = model.markers[cluster.first];
    if (cluster.count == 1)
        return markerText(model, firstMarker);
    const MilestoneMarker &lastMarker = model.markers[cluster.first + cluster.count - 1];
    constexpr const char *moment = "mm/dd/yyyy hh:mm:ss";
    std::string text =
        (model.person ? model.person->name + ": " : std::string()) +
        withArgs(translate("progress", "%1 milestones from %2 to %3"),
                 {std::to_string(cluster.count), shownValue(firstMarker.milestone.when, moment),
                  shownValue(lastMarker.milestone.when, moment)});
    const std::size_t shown = std::min(listed, cluster.count);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\r\n" + model.markers[cluster.first + i].milestone.label;
    if (shown < cluster.count)
        text += "\r\n" + withArgs(translate("progress", "and %1 more"),
                                  {std::to_string(cluster.count - shown)});
    return text;
}

} // namespace larkwell
