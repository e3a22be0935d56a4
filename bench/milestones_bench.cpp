// SPDX-License-Identifier: GPL-3.0-or-later
// The milestones window's work without a window: the schedule of 471 milestones, and a whole
// activation (schedule, pension, current and old smoking stats) into the model. Every opening
// of the window builds a fresh model, so the first build counts as much as a rebuild.

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/milestones/MilestoneSchedule.h"
#include "core/milestones/MilestonesModel.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"

#include "AllocationCount.h"

#include "QuietUiServices.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace larkwell;

// A person ten years into the quit, as the main window hands the state over.
AppState tenYearsIn(const Clock &clock) {
    AppState state;
    PersonRow &row = state.table[0];
    row.name = "Alex Morgan";
    row.quitDate = "12/01/2016";
    row.quitTime = "09:15:00";
    row.cigarettesPerDay = "20";
    row.costPerPack = "6.50";
    selectRow(state, 0);
    refreshStatistics(state, clock);
    return state;
}

const FixedClock &benchClock() {
    static const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    return clock;
}

void reportAllocations(benchmark::State &bench, long before) {
    bench.counters["allocs/build"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// The same with fifty earlier prices, one a month since the quit.
void MilestoneSchedule471WithPriceHistory(benchmark::State &bench) {
    AppState state = tenYearsIn(benchClock());
    for (int month = 1; month <= 50; ++month) {
        const int year = 2016 + (month + 11) / 12;
        const int monthOfYear = (month + 11) % 12 + 1;
        state.prices[0].add(makeDateTime({year, monthOfYear, 1}),
                            std::to_string(4 + month % 5) + ".25");
    }
    MilestoneSchedule schedule;
    schedule.build(state, "30", benchClock().now());
    const long before = bench::allocationCount();
    for (auto _ : bench) {
        schedule.build(state, "30", benchClock().now());
        benchmark::DoNotOptimize(schedule.selectedEntry());
    }
    reportAllocations(bench, before);
}

// At 30 minutes a cigarette every one of the 471 milestones can be computed.
void MilestoneSchedule471Rebuild(benchmark::State &bench) {
    const AppState state = tenYearsIn(benchClock());
    MilestoneSchedule schedule;
    schedule.build(state, "30", benchClock().now());
    const long before = bench::allocationCount();
    for (auto _ : bench) {
        schedule.build(state, "30", benchClock().now());
        benchmark::DoNotOptimize(schedule.selectedEntry());
    }
    reportAllocations(bench, before);
    bench.counters["entries"] = static_cast<double>(schedule.visibleEntries().size());
}

void MilestoneSchedule471FirstBuild(benchmark::State &bench) {
    const AppState state = tenYearsIn(benchClock());
    const long before = bench::allocationCount();
    for (auto _ : bench) {
        MilestoneSchedule schedule;
        schedule.build(state, "30", benchClock().now());
        benchmark::DoNotOptimize(schedule.selectedEntry());
    }
    reportAllocations(bench, before);
}

// What the window does when it opens: load, then the activation's four builds.
void MilestonesActivationFreshModel(benchmark::State &bench) {
    const AppState state = tenYearsIn(benchClock());
    QuietUiServices ui;
    const long before = bench::allocationCount();
    for (auto _ : bench) {
        MilestonesModel model;
        model.load();
        model.activate(state, benchClock(), ui);
        benchmark::DoNotOptimize(model.printVisible());
    }
    reportAllocations(bench, before);
}

void MilestonesActivationRebuild(benchmark::State &bench) {
    const AppState state = tenYearsIn(benchClock());
    QuietUiServices ui;
    MilestonesModel model;
    model.load();
    model.activate(state, benchClock(), ui);
    const long before = bench::allocationCount();
    for (auto _ : bench) {
        model.activate(state, benchClock(), ui);
        benchmark::DoNotOptimize(model.printVisible());
    }
    reportAllocations(bench, before);
}

BENCHMARK(MilestoneSchedule471Rebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(MilestoneSchedule471WithPriceHistory)->Unit(benchmark::kMicrosecond);
BENCHMARK(MilestoneSchedule471FirstBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(MilestonesActivationFreshModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(MilestonesActivationRebuild)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
