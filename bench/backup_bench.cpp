// SPDX-License-Identifier: GPL-3.0-or-later
// A backup of a folder of ten people with a journal of a megabyte each: reading the files,
// writing the archive, and reading it back with every check that a restore makes. The program
// does this at every start, so it has to stay quick.
//
// Then what the user waits for on folders of 10 and 200 MiB: a backup, a restore, a JSON export
// and its import, each with the peak of resident memory it took above the process's size at rest
// before it (peak_mib). LARKWELL_BENCH_LARGEST=1 adds a folder of ten 64 MiB journals and ten
// 64 MiB cravings files (1280 MiB) to each of them.

#include "core/backup/Backup.h"
#include "core/backup/Export.h"
#include "core/backup/Restore.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "core/stats/Statistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

using namespace larkwell;

constexpr std::size_t megabyte = 1 << 20;

void writeFile(const std::string &name, const std::string &bytes) {
    std::FILE *out = std::fopen(name.c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0)
        std::abort();
}

// Entries of ordinary words in an order of their own, as a real journal's text: it compresses
// about four to one, not as a repeated sentence would.
std::string journal(int row, std::size_t size = megabyte) {
    static constexpr std::array<const char *, 24> words = {
        "today",  "I",     "did",     "not",  "smoke",  "and",     "the",     "craving",
        "passed", "after", "a",       "walk", "with",   "dog",     "coffee",  "was",
        "hard",   "but",   "managed", "felt", "better", "morning", "evening", "again"};
    std::uint32_t seed = 2463534242U + static_cast<std::uint32_t>(row);
    const auto next = [&seed] {
        seed ^= seed << 13U;
        seed ^= seed >> 17U;
        seed ^= seed << 5U;
        return seed;
    };
    std::string text;
    for (int n = 0; text.size() < size; ++n) {
        char date[64];
        std::snprintf(date, sizeof date, "Date: %02d/%02d/20%02d %02d:%02d:%02d\r\n", 1 + n % 12,
                      1 + n % 28, 10 + n % 17, n % 24, n % 60, (n * 7) % 60);
        text += date;
        const std::uint32_t length = 5 + next() % 60;
        for (std::uint32_t w = 0; w < length; ++w) {
            text += words[next() % words.size()];
            text += w + 1 < length ? " " : ".\r\n\r\n";
        }
    }
    // Whole entries within the size, so a 64 MiB file stays within what the readers take.
    if (text.size() > size)
        text.resize(text.rfind("\r\nDate: ", size - 2) + 2);
    return text;
}

class TenPeopleFolder {
  public:
    // `journalMiB`: the size of each of the ten journals; `cravingsMiB`: of each cravings file.
    explicit TenPeopleFolder(std::size_t journalMiB = 1, std::size_t cravingsMiB = 0) {
        previous_ = std::filesystem::current_path();
        path_ = std::filesystem::temp_directory_path() /
                ("larkwell-backup-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
        std::string people;
        for (int row = 0; row < 10; ++row)
            people +=
                "12/01/2026\r\n07:00:00\r\n20\r\n10\r\nPerson " + std::to_string(row) + "\r\n";
        writeFile("brenvale.dat", people);
        for (int row = 0; row < 10; ++row) {
            writeFile("bvj" + std::to_string(row) + ".txt", journal(row, journalMiB * megabyte));
            if (cravingsMiB > 0)
                writeFile("bvcravings" + std::to_string(row) + ".txt",
                          journal(row + 10, cravingsMiB * megabyte));
            writeFile("bvclip" + std::to_string(row) + ".dat",
                      "Not smoked for <time not smoked>.\r\n");
        }
    }
    ~TenPeopleFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TenPeopleFolder(const TenPeopleFolder &) = delete;
    TenPeopleFolder &operator=(const TenPeopleFolder &) = delete;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void BM_BackUpAndVerifyTenMegabyteJournals(benchmark::State &state) {
    const TenPeopleFolder folder;
    const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    std::int64_t archiveSize = 0;
    for (auto _ : state) {
        writeBackupFile("bench.tar.zst", openDataFiles(clock));
        const BackupContents read = readBackupFile("bench.tar.zst");
        benchmark::DoNotOptimize(read.files.size());
        archiveSize = static_cast<std::int64_t>(std::filesystem::file_size("bench.tar.zst"));
    }
    state.counters["archive_kib"] = static_cast<double>(archiveSize) / 1024.0;
    state.SetBytesProcessed(state.iterations() * 10 * static_cast<std::int64_t>(megabyte));
}
BENCHMARK(BM_BackUpAndVerifyTenMegabyteJournals)->Unit(benchmark::kMillisecond);

// The two halves alone: the backup as written, and the check as a restore makes it.
void BM_BackUpOnly(benchmark::State &state) {
    const TenPeopleFolder folder;
    const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    for (auto _ : state)
        writeBackupFile("bench.tar.zst", openDataFiles(clock));
}
BENCHMARK(BM_BackUpOnly)->Unit(benchmark::kMillisecond);

void BM_VerifyOnly(benchmark::State &state) {
    const TenPeopleFolder folder;
    const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    writeBackupFile("bench.tar.zst", openDataFiles(clock));
    for (auto _ : state)
        benchmark::DoNotOptimize(checkBackupFile("bench.tar.zst").journalEntries);
}
BENCHMARK(BM_VerifyOnly)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const std::string &field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

// The peak of resident memory that `work` takes above the size at rest before it, in MiB.
template <typename Work> double peakAbove(Work &&work) {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const double rest = statusMiB("VmRSS");
    work();
    return statusMiB("VmHWM") - rest;
}

// A folder of ten people whose data come to `state.range(0)` MiB.
struct SizedFolder {
    explicit SizedFolder(std::int64_t mib)
        : folder(mib >= 1280 ? 64 : static_cast<std::size_t>(mib) / 10, mib >= 1280 ? 64 : 0) {}
    TenPeopleFolder folder;
};

void reportFolder(benchmark::State &state, double peak) {
    state.counters["peak_mib"] = peak;
    state.SetBytesProcessed(state.iterations() * state.range(0) *
                            static_cast<std::int64_t>(megabyte));
}

const FixedClock &benchClock() {
    static const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    return clock;
}

AppState tickedState() {
    AppState state;
    loadPersonTable(state.table);
    selectRow(state, 0);
    (void)refreshStatistics(state, benchClock());
    (void)refreshStatistics(state, benchClock());
    return state;
}

void BM_BackupFolder(benchmark::State &state) {
    const SizedFolder folder(state.range(0));
    double peak = 0;
    for (auto _ : state)
        peak = std::max(
            peak, peakAbove([] { writeBackupFile("bench.tar.zst", openDataFiles(benchClock())); }));
    reportFolder(state, peak);
}

void BM_RestoreFolder(benchmark::State &state) {
    const SizedFolder folder(state.range(0));
    writeBackupFile("restore.tar.zst", openDataFiles(benchClock()));
    double peak = 0;
    for (auto _ : state) {
        // As the window does: checked for its summary, then restored (the files it replaces
        // kept first).
        peak = std::max(peak, peakAbove([] {
                            (void)checkBackupFile("restore.tar.zst");
                            (void)restoreBackupFile("restore.tar.zst", benchClock());
                        }));
        state.PauseTiming();
        std::filesystem::remove_all("backups");
        state.ResumeTiming();
    }
    reportFolder(state, peak);
}

void BM_ExportJsonFolder(benchmark::State &state) {
    const SizedFolder folder(state.range(0));
    const AppState figures = tickedState();
    double peak = 0;
    for (auto _ : state)
        peak = std::max(peak, peakAbove([&figures] {
                            writeJsonExport("export.json", openDataFiles(benchClock()), figures);
                        }));
    reportFolder(state, peak);
}

void BM_ImportJsonFolder(benchmark::State &state) {
    const SizedFolder folder(state.range(0));
    writeJsonExport("import.json", openDataFiles(benchClock()), tickedState());
    ::malloc_trim(0);
    double peak = 0;
    for (auto _ : state) {
        // As the window does: checked for its summary, then restored as it is read again.
        peak = std::max(peak, peakAbove([] {
                            (void)checkImportFile("import.json");
                            (void)restoreImportFile("import.json", benchClock());
                        }));
        state.PauseTiming();
        std::filesystem::remove_all("backups");
        state.ResumeTiming();
    }
    reportFolder(state, peak);
}

// The test build runs each benchmark once to see that it works: the small folder is enough there.
void folderSizes(benchmark::internal::Benchmark *bench) {
    bench->Arg(10)->Unit(benchmark::kMillisecond);
#ifdef NDEBUG
    bench->Arg(200);
#endif
}
void largestToo(benchmark::internal::Benchmark *bench) {
    folderSizes(bench);
    const char *largest = std::getenv("LARKWELL_BENCH_LARGEST");
    if (largest != nullptr && std::string(largest) == "1")
        bench->Arg(1280);
}
BENCHMARK(BM_BackupFolder)->Apply(largestToo);
BENCHMARK(BM_RestoreFolder)->Apply(largestToo);
BENCHMARK(BM_ExportJsonFolder)->Apply(largestToo);
BENCHMARK(BM_ImportJsonFolder)->Apply(largestToo);

} // namespace

BENCHMARK_MAIN();
