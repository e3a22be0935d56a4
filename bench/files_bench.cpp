// SPDX-License-Identifier: GPL-3.0-or-later
// The data files: loading a folder in use, loading one whose every file is a single line longer
// than a line may be (the reader must give up at the limit, not read on), and the two files of
// Accept written and put in place. In a memory-backed folder where there is one, so that the disk
// does not decide the figures.
#include "core/data/PersonFiles.h"
#include "core/data/PersonTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace larkwell;

namespace {

// A fresh private working directory for one benchmark.
class Folder {
  public:
    Folder() {
        std::string pattern = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                              std::string("/larkwell-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~Folder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    static void write(const char *name, const std::string &bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

PersonTable tenPeople() {
    PersonTable table;
    for (int row = 0; row < personCount; ++row) {
        PersonRow &p = table[row];
        p.name = "Person " + std::to_string(row);
        p.quitDate = "03/14/2019";
        p.quitTime = "08:30:00";
        p.cigarettesPerDay = "20";
        p.costPerPack = "4.35";
        p.currencySymbol = "$";
        p.smokingStartDateTime = "05/05/1985 10:00:00";
        p.minutesPerCigarette = "10";
    }
    return table;
}

void BM_LoadFolderInUse(benchmark::State &state) {
    const Folder folder;
    const PersonTable people = tenPeople();
    writePeopleAndCurrencyFiles(people);
    writeStartFile(people);
    writeMinutesFile(people);
    PersonTable table;
    for (auto _ : state) {
        loadPersonTable(table);
        benchmark::DoNotOptimize(table);
    }
}

void BM_LoadMegabyteLines(benchmark::State &state) {
    const Folder folder;
    const std::string line((std::size_t{1} << 20) + 1, 'x');
    for (const char *name : {peopleFileName, currencyFileName, startFileName, minutesFileName})
        Folder::write(name, line);
    PersonTable table;
    for (auto _ : state) {
        // The side files are repaired on the first load; the people file stays as it is.
        loadPersonTable(table);
        benchmark::DoNotOptimize(table);
    }
}

void BM_AcceptTwoFiles(benchmark::State &state) {
    const Folder folder;
    const PersonTable people = tenPeople();
    writePeopleAndCurrencyFiles(people);
    for (auto _ : state)
        writePeopleAndCurrencyFiles(people);
}

} // namespace

BENCHMARK(BM_LoadFolderInUse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadMegabyteLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AcceptTwoFiles)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
