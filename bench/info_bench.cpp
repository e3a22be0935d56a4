// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's work: reading one subject from the shipped information file (each
// click of a subject link) and the death count's text (once a second while the window is open).

#include "core/foundation/DateServices.h"
#include "core/info/Information.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace larkwell;

// A private working directory holding a copy of the shipped file, as the program has it.
class ShippedFileDirectory {
  public:
    ShippedFileDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "larkwell-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
        std::filesystem::copy_file(std::filesystem::path(LARKWELL_SHIPPED_DATA) / "bvinfo",
                                   path_ / "bvinfo");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ShippedFileDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ShippedFileDirectory(const ShippedFileDirectory &) = delete;
    ShippedFileDirectory &operator=(const ShippedFileDirectory &) = delete;

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

void readSubject(benchmark::State &bench) {
    const ShippedFileDirectory dir;
    const int subject = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        std::string text = readInformationSection(subject);
        benchmark::DoNotOptimize(text);
    }
}

void deathCount(benchmark::State &bench) {
    const DateTime start = parseDateTime("12/20/2026 07:00:00");
    DateTime now = start;
    for (auto _ : bench) {
        now.second = (now.second + 1) % secondsPerDay;
        std::string text = deathCountText(start, now);
        benchmark::DoNotOptimize(text);
    }
}

// Subject 1 is the first in the file, subject 5 the last, after every other section.
BENCHMARK(readSubject)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(deathCount)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
