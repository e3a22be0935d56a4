// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a journal: lists its dates and shows the entry of each. Both readers
// must end, never crash, and show only text that the file holds. A line longer than a mebibyte
// fails as documented (CalcError); nothing else may.
#include "core/journal/Journal.h"
#include "FuzzWorkDirectory.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    larkwell::fuzz::writeInputFile("bvj0.txt", data, size);
    try {
        const std::vector<std::string> dates = larkwell::listJournalDates("bvj0.txt");
        if (dates.size() > size)
            std::abort();
        for (std::size_t i = 0; i < dates.size() && i < 8; ++i) {
            const std::string text = larkwell::journalEntryText("bvj0.txt", dates[i]);
            // Each line shown gains at most a CR LF.
            if (text.size() > 2 * size + 2)
                std::abort();
        }
    } catch (const larkwell::CalcError &) {
        // The dates are read as fields, and a quoted field may span lines.
        if (size <= larkwell::TextFile::maxLineLength)
            std::abort();
    }
    return 0;
}
