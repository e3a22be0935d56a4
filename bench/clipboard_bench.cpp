// SPDX-License-Identifier: GPL-3.0-or-later
// Filling in a clipboard template. The settings window fills in the template on every
// keystroke of its editor, so a long template with every variable has to stay far below what
// a user can notice; the copy also rebuilds the time / life saved figure.

#include "core/clipboard/ClipboardSettings.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace larkwell;

AppState onePerson(const Clock &clock) {
    AppState state;
    PersonRow &row = state.table[0];
    row.name = "Person number 0";
    row.quitDate = "03/14/2019";
    row.quitTime = "08:30:00";
    row.cigarettesPerDay = "20";
    row.costPerPack = "4.35";
    selectRow(state, 0);
    refreshStatistics(state, clock);
    refreshStatistics(state, clock);
    return state;
}

// About 2,000 characters of prose with each variable once, spread over the whole text.
std::string longTemplate() {
    std::string text;
    for (TemplateVariable variable : templateVariables) {
        text += std::string(230, 'x');
        text += "\r\n";
        text += variableText(variable);
    }
    return text;
}

void runExpansion(benchmark::State &bench, TimeLifeSource source) {
    FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    AppState state = onePerson(clock);
    const std::string templateText = longTemplate();
    bench.counters["chars"] = static_cast<double>(templateText.size());
    std::string text;
    for (auto _ : bench) {
        text = templateText;
        expandVariables(text, state, clock, source);
        benchmark::DoNotOptimize(text.data());
    }
}

// What the settings window does on a keystroke.
void previewOfLongTemplate(benchmark::State &bench) {
    runExpansion(bench, TimeLifeSource::LastBuilt);
}
// What "Copy to clipboard" does once the file is read.
void copyOfLongTemplate(benchmark::State &bench) {
    runExpansion(bench, TimeLifeSource::Rebuild);
}

BENCHMARK(previewOfLongTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(copyOfLongTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
