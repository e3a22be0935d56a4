// SPDX-License-Identifier: GPL-3.0-or-later
// The cravings window as it opens on a long diary: reading ten thousand cravings and the
// attempts from their files, then building every summary and its lines.

#include "core/cravings/CravingFiles.h"
#include "core/cravings/CravingsModel.h"
#include "core/data/PersonTable.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace larkwell;

constexpr int cravingCount = 10000;

// Any failure aborts the run, so no figure is taken over a partly written diary. The result of
// fclose counts too, since buffered bytes may reach the file only then.
void writeFile(const char *name, const std::string &bytes) {
    std::FILE *out = std::fopen(name, "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0)
        std::abort();
}

// A year and a half of cravings, about eighteen a day, with notes; twenty ended attempts.
class DiaryDir {
  public:
    // The old working directory is kept before the change to the new one, and the change comes
    // before the files are written, because their names are relative.
    DiaryDir() {
        previous_ = std::filesystem::current_path();
        path_ = std::filesystem::temp_directory_path() /
                ("larkwell-cravings-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);

        const DateTime start = parseDateTime("06/01/2025 07:00:00");
        std::string cravings = "larkwell-cravings\t1\r\n";
        for (int n = 0; n < cravingCount; ++n) {
            CravingRecord record;
            // At 4801 seconds apart, 18 cravings span 86418 seconds, so the times of day drift 18
            // seconds later with each such round. The last, n = 9999, falls about 555.6 days after
            // the start, still before the benchmark's "now".
            record.moment = offsetBySeconds(start, n * 4801.0);
            record.intensity = 1 + n % 5;
            // Ten is a multiple of the five intensities, so a trigger comes with the same
            // intensity each time: index 7 always with 3.
            record.trigger = triggerNames[static_cast<std::size_t>(n % 10)].trigger;
            record.slip = n % 97 == 0;
            record.note = n % 3 == 0 ? "Walked it off round the block.\nThen tea." : "";
            cravings += cravingLine(record) + "\r\n";
        }
        writeFile("bvcravings0.txt", cravings);

        std::string attempts = "larkwell-attempts\t1\r\n";
        for (int n = 0; n < 20; ++n) {
            QuitAttempt attempt;
            // Attempts start 30 days apart, from 600 days before the diary (n = 0) to 30 days
            // before it (n = 19). Each lasts 12 days, so none overlap and the last ends 18 days
            // before the first craving.
            attempt.quitMoment = offsetBySeconds(start, -86400.0 * 30 * (20 - n));
            attempt.endMoment = offsetBySeconds(attempt.quitMoment, 86400.0 * 12);
            attempt.seconds = 86400 * 12;
            attempt.cigarettesNotSmoked = 240;
            attempt.moneySaved = 120.5;
            attempts += attemptLine(attempt) + "\r\n";
        }
        writeFile("bvattempts0.txt", attempts);
    }
    ~DiaryDir() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    // A copy's destructor would remove the directory while the original still used it.
    DiaryDir(const DiaryDir &) = delete;
    DiaryDir &operator=(const DiaryDir &) = delete;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void BM_ReadTenThousandCravingsAndSummarize(benchmark::State &state) {
    const DiaryDir dir;
    AppState app;
    app.table[0].name = "Ann";
    app.table[0].quitDate = "06/01/2025";
    app.table[0].quitTime = "07:00:00";
    app.table[0].cigarettesPerDay = "20";
    app.table[0].costPerPack = "10.00";
    // A fixed moment keeps the summaries the same from run to run.
    const DateTime now = parseDateTime("12/20/2026 12:00:00");
    for (auto _ : state) {
        const CravingsModel model = buildCravingsModel(app, 0, now);
        std::vector<std::string> lines = summaryLines(model, now);
        // Stops the run if any craving was lost in reading, which would make the timing look too
        // good.
        if (model.oldestFirst.size() != cravingCount || model.summary.days.empty())
            std::abort();
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * cravingCount);
}
BENCHMARK(BM_ReadTenThousandCravingsAndSummarize)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
