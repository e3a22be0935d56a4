// SPDX-License-Identifier: GPL-3.0-or-later
// "View Journal" over a journal of a megabyte: listing its dates, and showing the newest entry
// as the window then does. A journal edited elsewhere can be any text, so the same is measured
// for a megabyte without a single line end and one full of quotes that never close.

#include "core/foundation/CalcError.h"
#include "core/journal/Journal.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace larkwell;

constexpr std::size_t megabyte = 1 << 20;

// A journal of ordinary entries: a date line, a few lines of text (some with commas), an empty
// line.
std::string entriesJournal() {
    std::string text;
    for (int n = 0; text.size() < megabyte; ++n) {
        char date[64];
        std::snprintf(date, sizeof date, "Date: %02d/%02d/20%02d %02d:%02d:%02d\r\n", 1 + n % 12,
                      1 + n % 28, 10 + n % 17, n % 24, n % 60, (n * 7) % 60);
        text += date;
        text += "Went for a long walk this morning, and the air tasted better than it has in "
                "years.\r\n";
        text += "No cigarette, no coffee with one, just the walk.\r\n";
        text += "I quit 3 Weeks 2 Days 4 Hours 10 Minutes ago.\r\n\r\n";
    }
    return text;
}

// Up to a megabyte, which is also the longest line the readers take: a journal without a line
// end is one line.
std::string repeated(const std::string &piece) {
    std::string text;
    while (text.size() + piece.size() <= megabyte)
        text += piece;
    return text;
}

// The journal lives in a directory of its own for the benchmark's run.
class JournalDir {
  public:
    explicit JournalDir(const std::string &bytes) {
        previous_ = std::filesystem::current_path();
        path_ = std::filesystem::temp_directory_path() /
                ("larkwell-journal-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
        std::FILE *out = std::fopen("bvj0.txt", "wb");
        if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0)
            std::abort();
    }
    ~JournalDir() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    JournalDir(const JournalDir &) = delete;
    JournalDir &operator=(const JournalDir &) = delete;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void listAndShow(benchmark::State &bench, const std::string &bytes) {
    const JournalDir dir(bytes);
    std::size_t dates = 0;
    for (auto _ : bench) {
        const std::vector<std::string> listed = listJournalDates("bvj0.txt");
        dates = listed.size();
        if (!listed.empty())
            benchmark::DoNotOptimize(journalEntryText("bvj0.txt", listed.back()));
    }
    bench.counters["dates"] = static_cast<double>(dates);
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

void listOnly(benchmark::State &bench, const std::string &bytes) {
    const JournalDir dir(bytes);
    for (auto _ : bench)
        benchmark::DoNotOptimize(listJournalDates("bvj0.txt"));
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

void BM_ListMegabyteOfEntries(benchmark::State &bench) {
    listOnly(bench, entriesJournal());
}
void BM_ViewMegabyteOfEntries(benchmark::State &bench) {
    listAndShow(bench, entriesJournal());
}
void BM_ViewMegabyteWithoutLineEnds(benchmark::State &bench) {
    listAndShow(bench, repeated("Date: x, and then some more words "));
}
void BM_ViewMegabyteOfOpenQuotes(benchmark::State &bench) {
    listAndShow(bench, repeated("\"Date: never closed \r\n"));
}

// One byte over the longest line: the readers refuse the journal, as they are documented to,
// and that refusal is this case's outcome; what counts is how soon it comes.
void BM_RefuseALineOverTheLimit(benchmark::State &bench) {
    const JournalDir dir(std::string(megabyte + 1, 'x'));
    for (auto _ : bench) {
        try {
            benchmark::DoNotOptimize(listJournalDates("bvj0.txt"));
            bench.SkipWithError("a line over the limit was read");
            break;
        } catch (const CalcError &) {
        }
    }
}

BENCHMARK(BM_ListMegabyteOfEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewMegabyteOfEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewMegabyteWithoutLineEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewMegabyteOfOpenQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseALineOverTheLimit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
