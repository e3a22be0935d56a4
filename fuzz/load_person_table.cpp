// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the person table loader over arbitrary data files and checks it against the file rules:
// it never fails, reads the people file line by line, keeps a side file that has ten lines and
// replaces one that has not with exactly ten default lines.
//
// Input: two header bytes (bit i of the first: file i exists; of the second: a directory stands
// in its place), then the contents of brenvale.dat, bv$.dat, bvstart.dat, bvls.dat and
// bvcolor.dat, separated by "#~#".
#include "FuzzWorkDirectory.h"
#include "core/data/PersonFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using larkwell::personCount;
using larkwell::PersonRow;
using larkwell::PersonTable;

void check(bool ok) {
    if (!ok)
        std::abort();
}

// The lines of a file by the reader's rule (CR LF, lone CR, lone LF; a last line without a line
// end counts), written independently of TextFile.
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string readWhole(const char *name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string tenTimes(const std::string &line) {
    std::string text;
    for (int i = 0; i < personCount; ++i)
        text += line + "\r\n";
    return text;
}

struct DataFile {
    const char *name;
    std::string PersonRow::*column; // side files only
    const char *defaultLine;
    const char *defaultText;
};

const DataFile files[] = {
    {larkwell::peopleFileName, nullptr, nullptr, nullptr},
    {larkwell::currencyFileName, &PersonRow::currencySymbol, "$", "$"},
    {larkwell::startFileName, &PersonRow::smokingStartDateTime, larkwell::defaultSmokingStart,
     larkwell::defaultSmokingStart},
    {larkwell::minutesFileName, &PersonRow::minutesPerCigarette, " 10 ", "10"},
    {larkwell::colorFileName, nullptr, nullptr, nullptr},
};
constexpr std::size_t fileCount = std::size(files);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    for (const auto &entry : fs::directory_iterator("."))
        fs::remove_all(entry.path());

    const unsigned present = size > 0 ? data[0] : 0x1Fu;
    const unsigned blocked = size > 1 ? data[1] : 0u;
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    rest.remove_prefix(size < 2 ? size : 2);

    std::string contents[fileCount];
    bool exists[fileCount] = {};
    bool isDirectory[fileCount] = {};
    for (std::size_t i = 0; i < fileCount; ++i) {
        const std::size_t cut = rest.find("#~#");
        contents[i] = std::string(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 3);
        if ((blocked >> i & 1u) != 0) {
            isDirectory[i] = true;
            fs::create_directory(files[i].name);
        } else if ((present >> i & 1u) != 0) {
            exists[i] = true;
            std::ofstream out(files[i].name, std::ios::binary);
            out << contents[i];
            check(static_cast<bool>(out));
        }
    }

    PersonTable table;
    table[0].name = "stale";
    table[0].currencySymbol = "stale";
    table[0].timeNotSmokedText = "derived";
    larkwell::loadPersonTable(table); // never fails; a throw would end the run as a finding
    const int color = larkwell::readColorNumber();

    // People: row r takes lines 5r..5r+4 as far as they go, nothing else.
    const std::vector<std::string> people =
        exists[0] ? splitLines(contents[0]) : std::vector<std::string>();
    for (int r = 0; r < personCount; ++r) {
        const PersonRow &row = table[r];
        const std::string *fields[] = {&row.quitDate, &row.quitTime, &row.cigarettesPerDay,
                                       &row.costPerPack, &row.name};
        for (std::size_t k = 0; k < 5; ++k) {
            const std::size_t line = static_cast<std::size_t>(r) * 5 + k;
            check(*fields[k] == (line < people.size() ? people[line] : std::string()));
        }
    }
    check(table[0].timeNotSmokedText == "derived");
    if (exists[0])
        check(readWhole(files[0].name) == contents[0]);
    else
        check(isDirectory[0] || !fs::exists(files[0].name));

    // Side files: kept with ten lines or more, otherwise rewritten with exactly ten defaults.
    for (std::size_t i = 1; i <= 3; ++i) {
        const DataFile &side = files[i];
        const std::vector<std::string> lines =
            exists[i] ? splitLines(contents[i]) : std::vector<std::string>();
        const bool kept = lines.size() >= static_cast<std::size_t>(personCount);
        for (int r = 0; r < personCount; ++r)
            check(table[r].*side.column ==
                  (kept ? lines[static_cast<std::size_t>(r)] : std::string(side.defaultText)));
        if (isDirectory[i])
            check(fs::is_directory(side.name));
        else
            check(readWhole(side.name) == (kept ? contents[i] : tenTimes(side.defaultLine)));
    }

    // The colour file is read, never written.
    if (exists[4])
        check(readWhole(files[4].name) == contents[4]);
    else
        check(isDirectory[4] || !fs::exists(files[4].name));
    if (!exists[4])
        check(color == 0);

    // Nothing but the data files: no temporary left behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator("."))
        ++entries;
    std::size_t expected = 3; // the side files, repaired or kept, or the directories there
    for (std::size_t i : {std::size_t{0}, std::size_t{4}})
        if (exists[i] || isDirectory[i])
            ++expected;
    check(entries == expected);
    return 0;
}
