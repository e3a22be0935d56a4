// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a cravings file and as an attempts file, then appends a craving to
// the first. Reading must end, never crash and keep every record it reads exactly as its own
// line writes it; appending must keep every byte that was there, or refuse and change none.
#include "FuzzWorkDirectory.h"
#include "core/cravings/CravingFiles.h"
#include "core/cravings/CravingSummary.h"
#include "core/foundation/CalcError.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace larkwell;

void writeFile(const char *name, const std::string &bytes) {
    std::FILE *out = std::fopen(name, "wb");
    // The result of fclose counts too, since buffered bytes may fail to reach the file only then.
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0)
        std::abort();
}

std::string readFile(const char *name) {
    std::string bytes;
    std::FILE *in = std::fopen(name, "rb");
    if (in == nullptr)
        std::abort();
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    std::fclose(in);
    return bytes;
}

// Checks what both readers share. A record or a bad line takes up at least one byte of input, so
// together they cannot outnumber the bytes; an empty input must therefore give neither. Writing a
// record as a line and parsing that line must give an equal record.
template <typename File, typename Line, typename Parse>
void checkRecords(const File &file, std::size_t size, Line line, Parse parse) {
    if (file.records.size() + static_cast<std::size_t>(file.badLines) > size)
        std::abort();
    for (const auto &record : file.records) {
        if (!(parse(line(record), 0) == record))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    writeFile("bvcravings0.txt", bytes);
    writeFile("bvattempts0.txt", bytes);

    const DateTime now{20442, 43200};
    bool readable = true;
    try {
        const CravingsFile cravings = readCravingsFile(0);
        checkRecords(cravings, size, cravingLine, parseCravingLine);
        const CravingSummary summary = summarizeCravings(cravings.records, DateTime{20000, 0}, now);
        if (summary.cravings > static_cast<int>(cravings.records.size()))
            std::abort();
    } catch (const CalcError &) {
        readable = false;
    }
    try {
        const AttemptsFile attempts = readAttemptsFile(0);
        checkRecords(attempts, size, attemptLine, parseAttemptLine);
        const AttemptSummary summary = summarizeAttempts(attempts.records, std::nullopt, now);
        if (summary.attempts != static_cast<int>(attempts.records.size()))
            std::abort();
    } catch (const CalcError &) {
    }

    CravingRecord record;
    record.moment = now;
    record.note = "after\nthe fuzz";
    try {
        appendCraving(record);
    } catch (const CalcError &) {
        // A file that reads takes a new record, unless it holds a line that the readers skip
        // for its length: writing that back would store what no reader takes.
        if (readable && !larkwell::fuzz::hasOverlongLine(data, size))
            std::abort();
        if (readFile("bvcravings0.txt") != bytes)
            std::abort();
        return 0;
    }
    const std::string after = readFile("bvcravings0.txt");
    if (after.compare(0, bytes.size(), bytes) != 0)
        std::abort();
    if (readCravingsFile(0).records.empty())
        std::abort();
    return 0;
}
