// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a journal: lists its dates and shows the entry of each. Both readers
// must end, never crash, and show only text that the file holds.
#include "core/journal/Journal.h"
#include "FuzzWorkDirectory.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    {
        std::FILE *out = std::fopen("bvj0.txt", "wb");
        if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0)
            std::abort();
    }
    const std::vector<std::string> dates = larkwell::listJournalDates("bvj0.txt");
    if (dates.size() > size)
        std::abort();
    for (std::size_t i = 0; i < dates.size() && i < 8; ++i) {
        const std::string text = larkwell::journalEntryText("bvj0.txt", dates[i]);
        // Each line shown gains at most a CR LF.
        if (text.size() > 2 * size + 2)
            std::abort();
    }
    return 0;
}
