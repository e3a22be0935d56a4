// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's model, built each time the window opens: for a group of ten, the
// selected person quit forty years ago, so the schedule, the markers, the group's curves and the
// pension curves are as long as they get. The window should open at once: the goal is 5 ms,
// also for the worst group, ten people who all quit forty years ago, with the window opened
// for each of them in turn (the whole model, every series of the three charts, each time).
// Also the notification rule's check after each tick, for ten people with nothing due (what the
// main window pays every second) and when a milestone falls due.

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/progress/ProgressModel.h"
#include "core/state/AppState.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// Ten people who all quit forty years ago, in three currencies; one state for each selected
// person, as the window finds it when it opens for that person.
std::vector<AppState> tenFortyYearQuits() {
    AppState state;
    for (int r = 0; r < personCount; ++r) {
        PersonRow &row = state.table[r];
        row.name = "Person " + std::to_string(r + 1);
        row.quitDate = "12/" + std::to_string(10 + r) + "/1986";
        row.quitTime = std::to_string(10 + r) + ":15:00";
        row.cigarettesPerDay = std::to_string(10 + 3 * r);
        row.costPerPack = r % 3 == 1 ? "680" : "4.35";
        row.currencySymbol = r % 3 == 0 ? "$" : r % 3 == 1 ? "JPY" : "EUR";
    }
    std::vector<AppState> states;
    for (int r = 0; r < personCount; ++r) {
        selectRow(state, r);
        states.push_back(state);
    }
    return states;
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

// One iteration opens the window once for every person of the ten; the time per opening is the
// figure against the goal.
void BM_ProgressModelTenFortyYearQuits(benchmark::State &bench) {
    const std::vector<AppState> states = tenFortyYearQuits();
    std::size_t markers = 0;
    for (auto _ : bench) {
        markers = 0;
        for (const AppState &state : states) {
            const ProgressModel model = buildProgressModel(state, now);
            markers += model.markers.size();
            benchmark::DoNotOptimize(model);
        }
    }
    bench.counters["markers"] = static_cast<double>(markers);
    bench.counters["per_opening"] = benchmark::Counter(
        static_cast<double>(states.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProgressModelTenFortyYearQuits)->Unit(benchmark::kMillisecond);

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
