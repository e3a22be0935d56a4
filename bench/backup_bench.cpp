// SPDX-License-Identifier: GPL-3.0-or-later
// A backup of a folder of ten people with a journal of a megabyte each: reading the files,
// writing the archive, and reading it back with every check that a restore makes. The program
// does this at every start, so it has to stay quick.

#include "core/backup/Backup.h"
#include "core/foundation/DateServices.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
std::string journal(int row) {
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
    for (int n = 0; text.size() < megabyte; ++n) {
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
    return text;
}

class TenPeopleFolder {
  public:
    TenPeopleFolder() {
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
            writeFile("bvj" + std::to_string(row) + ".txt", journal(row));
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
        writeBackupFile("bench.tar.zst", collectDataFiles(clock));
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
        writeBackupFile("bench.tar.zst", collectDataFiles(clock));
}
BENCHMARK(BM_BackUpOnly)->Unit(benchmark::kMillisecond);

void BM_VerifyOnly(benchmark::State &state) {
    const TenPeopleFolder folder;
    const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    writeBackupFile("bench.tar.zst", collectDataFiles(clock));
    for (auto _ : state)
        benchmark::DoNotOptimize(readBackupFile("bench.tar.zst").files.size());
}
BENCHMARK(BM_VerifyOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
