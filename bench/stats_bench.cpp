// SPDX-License-Identifier: GPL-3.0-or-later
// One statistics tick for ten named people. The main window ticks at every second and after
// every input, so a tick has to stay far below what a keystroke may cost; the figures also show
// whether a tick allocates.

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/DisplayStyle.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace larkwell;

AppState tenPeople(const std::string &quitDate) {
    AppState state;
    for (int r = 0; r < personCount; ++r) {
        PersonRow &row = state.table[r];
        row.name = "Person number " + std::to_string(r);
        row.quitDate = quitDate;
        row.quitTime = "08:30:00";
        row.cigarettesPerDay = std::to_string(10 + r);
        row.costPerPack = "4.35";
    }
    selectRow(state, 0);
    return state;
}

void runTicks(benchmark::State &bench, const std::string &quitDate, int decimalMode) {
    AppState state = tenPeople(quitDate);
    state.decimalMode = decimalMode;
    FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    // Warm the buffers as the running window does from its second tick on.
    refreshStatistics(state, clock);
    refreshStatistics(state, clock);
    long before = bench::allocationCount();
    int second = 0;
    for (auto _ : bench) {
        // A new second on every tick, so every text really changes.
        clock.set(DateTime{clock.now().day, 27000 + (second++ % 3600)});
        TickOutcome outcome = refreshStatistics(state, clock);
        benchmark::DoNotOptimize(outcome);
    }
    bench.counters["allocs/tick"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// Fifty earlier prices for everybody, one a month since the quit: the tick searches the kept
// periods and multiplies once per person.
void quitsInThePastWithPriceHistories(benchmark::State &bench) {
    AppState state = tenPeople("03/14/2019");
    for (PriceHistory &prices : state.prices) {
        for (int month = 1; month <= 50; ++month) {
            const int year = 2019 + (month + 2) / 12;
            const int monthOfYear = (month + 2) % 12 + 1;
            prices.add(makeDateTime({year, monthOfYear, 1}), std::to_string(3 + month % 7) + ".15");
        }
    }
    FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    refreshStatistics(state, clock);
    refreshStatistics(state, clock);
    long before = bench::allocationCount();
    int second = 0;
    for (auto _ : bench) {
        clock.set(DateTime{clock.now().day, 27000 + (second++ % 3600)});
        TickOutcome outcome = refreshStatistics(state, clock);
        benchmark::DoNotOptimize(outcome);
    }
    bench.counters["allocs/tick"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// The tick and the texts the main window's labels then show in the window's language: each
// row's cigarettes and money and the clock. English shows the state's own texts.
void tickAsShownIn(benchmark::State &bench, const char *language) {
    applyDisplayLanguage(language);
    AppState state = tenPeople("03/14/2019");
    state.table[0].currencySymbol = "\x80";
    FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    refreshStatistics(state, clock);
    refreshStatistics(state, clock);
    const bool english = shownStyle().isStoredForm();
    std::string cigarettes;
    std::string money;
    std::string now;
    long before = bench::allocationCount();
    int second = 0;
    for (auto _ : bench) {
        clock.set(DateTime{clock.now().day, 27000 + (second++ % 3600)});
        TickOutcome outcome = refreshStatistics(state, clock);
        if (!english) {
            for (const PersonRow &row : state.table.rows) {
                cigarettes = shownNumber(row.cigarettesNotSmokedText);
                money = shownMoneyOf(row);
            }
            now = shownDateOf(state.nowText);
        }
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(money);
    }
    bench.counters["allocs/tick"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
    applyDisplayLanguage("en");
}

void tickShownInEnglish(benchmark::State &bench) {
    tickAsShownIn(bench, "en");
}
void tickShownInGerman(benchmark::State &bench) {
    tickAsShownIn(bench, "de");
}

void quitsInThePast(benchmark::State &bench) {
    runTicks(bench, "03/14/2019", 0);
}
void quitsInThePastMoreDecimals(benchmark::State &bench) {
    runTicks(bench, "03/14/2019", 1);
}
void quitsYearsAhead(benchmark::State &bench) {
    runTicks(bench, "06/01/2031", 0);
}

BENCHMARK(quitsInThePast)->Unit(benchmark::kMicrosecond);
BENCHMARK(quitsInThePastMoreDecimals)->Unit(benchmark::kMicrosecond);
BENCHMARK(quitsYearsAhead)->Unit(benchmark::kMicrosecond);
BENCHMARK(quitsInThePastWithPriceHistories)->Unit(benchmark::kMicrosecond);
BENCHMARK(tickShownInEnglish)->Unit(benchmark::kMicrosecond);
BENCHMARK(tickShownInGerman)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
