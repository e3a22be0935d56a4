// SPDX-License-Identifier: GPL-3.0-or-later
#include "../stats/StatsFixture.h"

#include "core/progress/MarkerClusters.h"
#include "core/progress/ProgressModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::stateWith;

// Checks how milestone markers that lie close together are gathered for a chart, and what the
// tooltip of such a cluster says. A cluster is a first index and a count into the model's marker
// list, so it has meaning only together with that list. Small models come from this helper, which
// numbers the steps from 1 and keeps the moments in the order given; one test takes a full model
// from buildProgressModel.
ProgressModel withMarkers(const std::vector<const char *> &moments) {
    ProgressModel model;
    // The person has to exist before the name and currency can be set.
    model.person.emplace();
    // The ampersand and the tag must come out of the tooltip text unchanged, as the last test
    // expects.
    model.person->name = "Jo & Co <b>";
    model.person->currency = "$";
    int n = 0;
    for (const char *moment : moments)
        model.markers.push_back({{at(moment), "Step " + std::to_string(++n)}, {1.0 * n, 2.0 * n}});
    return model;
}

// Sizes alone; tests that care where a cluster starts read its first index.
std::vector<std::size_t> counts(const std::vector<MarkerCluster> &clusters) {
    std::vector<std::size_t> sizes;
    sizes.reserve(clusters.size());
    for (const MarkerCluster &cluster : clusters)
        sizes.push_back(cluster.count);
    return sizes;
}

TEST(MarkerClusters, MarkersCloserThanOnePartJoinTheClusterOfTheFirst) {
    // Ten days cut into ten parts of a day each.
    const ProgressModel model = withMarkers(
        {"01/01/2026 00:00:00", "01/01/2026 12:00:00", "01/01/2026 23:59:59", "01/02/2026 00:00:00",
         "01/05/2026 00:00:00", "01/05/2026 01:00:00", "01/10/2026 00:00:00"});
    const std::vector<MarkerCluster> clusters =
        clusterMarkers(model.markers, at("01/01/2026 00:00:00"), at("01/11/2026 00:00:00"), 10);
    // A chain of markers each less than a part after the last does not grow one cluster
    // forever: the part counts from the cluster's first marker.
    EXPECT_EQ(counts(clusters), (std::vector<std::size_t>{3, 1, 2, 1}));
    // Each first index is the sum of the counts before it: 3, then 3 + 1, then 3 + 1 + 2.
    EXPECT_EQ(clusters[1].first, 3U);
    EXPECT_EQ(clusters[2].first, 4U);
    EXPECT_EQ(clusters[3].first, 6U);
}

TEST(MarkerClusters, DegenerateSpansGatherEverythingAndNoMarkersNoClusters) {
    const ProgressModel model = withMarkers({"01/01/2026 00:00:00", "01/01/2026 00:00:00"});
    // With both ends equal there is no length to cut up, and below the number of parts is zero.
    // Both must give one cluster, not a division by zero.
    EXPECT_EQ(
        counts(clusterMarkers(model.markers, at("01/01/2026 00:00:00"), at("01/01/2026 00:00:00"))),
        std::vector<std::size_t>{2});
    EXPECT_EQ(counts(clusterMarkers(model.markers, at("01/01/2026 00:00:00"),
                                    at("01/02/2026 00:00:00"), 0)),
              std::vector<std::size_t>{2});
    EXPECT_TRUE(clusterMarkers({}, at("01/01/2026 00:00:00"), at("01/02/2026 00:00:00")).empty());
}

TEST(MarkerClusters, AFortyYearQuitKeepsAtMostOneMarkerPerPartAndLosesNone) {
    const DateTime now = at("12/20/2026 14:00:00");
    const ProgressModel model =
        buildProgressModel(stateWith({{"Anna", "12/19/1986", "08:30:00", "40", "7.00"}}), now);
    // The quit moment is read through person below, so the test can't go on without one.
    ASSERT_TRUE(model.person);
    ASSERT_GT(model.markers.size(), 200U) << "the fixture should smear without clusters";
    const DateTime first = model.person->quitMoment;
    // The axis reaches to the next milestone when there is one, otherwise to the current moment.
    const DateTime last = model.nextMilestone ? model.nextMilestone->when : now;
    const std::vector<MarkerCluster> clusters = clusterMarkers(model.markers, first, last);
    EXPECT_LE(clusters.size(), static_cast<std::size_t>(markerParts));
    // Rounds up, so the parts together are no shorter than the span. With 10 parts, 95 seconds
    // give 104 / 10 = 10 a part, where plain division would give 9 and leave 5 seconds over.
    const std::int64_t part =
        (toSerialSeconds(last) - toSerialSeconds(first) + markerParts - 1) / markerParts;
    // Running total of the markers seen. If each cluster starts at this index and the total ends
    // at the number of markers, none is lost or counted twice.
    std::size_t next = 0;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        EXPECT_EQ(clusters[i].first, next) << "cluster " << i;
        next += clusters[i].count;
        if (i > 0) {
            // Measured between the first markers of neighbouring clusters. The last marker of one
            // may lie closer than a part to the next cluster.
            EXPECT_GE(toSerialSeconds(model.markers[clusters[i].first].milestone.when) -
                          toSerialSeconds(model.markers[clusters[i - 1].first].milestone.when),
                      part)
                << "cluster " << i;
        }
    }
    EXPECT_EQ(next, model.markers.size());
}

TEST(MarkerClusters, TheTooltipCountsListsAndTellsTheRest) {
    const ProgressModel model =
        withMarkers({"01/01/2026 08:00:00", "01/01/2026 09:00:00", "01/01/2026 10:00:00"});
    // The limit of 2 shortens the list, not the heading, which still counts all three and gives
    // the last one's moment. The rest is told as 3 - 2 = 1 more.
    EXPECT_EQ(markerClusterText(model, {0, 3}, 2),
              "Jo & Co <b>: 3 milestones from 01/01/2026 08:00:00 to 01/01/2026 10:00:00\r\n"
              "Step 1\r\nStep 2\r\nand 1 more");
    EXPECT_EQ(markerClusterText(model, {0, 3}),
              "Jo & Co <b>: 3 milestones from 01/01/2026 08:00:00 to 01/01/2026 10:00:00\r\n"
              "Step 1\r\nStep 2\r\nStep 3");
    // A single milestone says what a marker of its own says.
    EXPECT_EQ(markerClusterText(model, {1, 1}), markerText(model, model.markers[1]));
    // Two markers from index 2 would reach past the end of a list of three, and such a cluster
    // gives an empty text.
    EXPECT_EQ(markerClusterText(model, {2, 2}), "");
}

} // namespace
} // namespace larkwell
