// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's model, built each time the window opens: for a group of ten, the
// selected person quit forty years ago, so the schedule, the markers, the group's curves and the
// pension curves are as long as they get. The window should open at once: the goal is 5 ms.
// Also the notification rule's check after each tick, for ten people with nothing due (what the
// main window pays every second) and when a milestone falls due.

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/progress/ProgressModel.h"
#include "core/state/AppState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace larkwell;

const DateTime now = parseDateTime("12/20/2026 14:00:00");

AppState groupOfTen() {
    AppState state;
    for (int r = 0; r < personCount; ++r) {
        PersonRow &row = state.table[r];
        row.name = "Person " + std::to_string(r + 1);
        // The first quit forty years ago; the others spread over the years since.
        row.quitDate = "12/" + std::to_string(10 + r) + "/" + std::to_string(1986 + 4 * r);
        row.quitTime = "08:30:00";
        row.cigarettesPerDay = std::to_string(10 + r);
        row.costPerPack = "4.35";
        row.currencySymbol = r % 3 == 2 ? "EUR" : "$";
    }
    selectRow(state, 0);
    return state;
}

class NoNotifications final : public DesktopNotifications {
  public:
    void notify(std::string_view, std::string_view, const NotificationSubject &) override {}
};

void BM_ProgressModelFortyYears(benchmark::State &bench) {
    const AppState state = groupOfTen();
    std::size_t markers = 0;
    for (auto _ : bench) {
        const ProgressModel model = buildProgressModel(state, now);
        markers = model.markers.size();
        benchmark::DoNotOptimize(model);
    }
    bench.counters["markers"] = static_cast<double>(markers);
}
BENCHMARK(BM_ProgressModelFortyYears)->Unit(benchmark::kMillisecond);

void BM_NotifierCheckNothingDue(benchmark::State &bench) {
    const AppState state = groupOfTen();
    NoNotifications desktop;
    MilestoneNotifier notifier(desktop);
    notifier.check(state.table, now);
    for (auto _ : bench) {
        notifier.check(state.table, now); // the same second again: nothing falls due
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NotifierCheckNothingDue)->Unit(benchmark::kMicrosecond);

void BM_NotifierCheckOneDue(benchmark::State &bench) {
    // A milestone is due for one person: that person's schedule is built again.
    const AppState state = groupOfTen();
    NoNotifications desktop;
    for (auto _ : bench) {
        bench.PauseTiming();
        MilestoneNotifier notifier(desktop);
        notifier.check(state.table, parseDateTime("12/10/2026 08:29:59"));
        bench.ResumeTiming();
        notifier.check(state.table, parseDateTime("12/10/2026 08:30:00")); // Person 1: 40 years
    }
}
BENCHMARK(BM_NotifierCheckOneDue)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
