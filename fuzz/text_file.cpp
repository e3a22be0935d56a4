// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a data file with readLine, readField and atEnd in an order that the
// input itself chooses. The reader must always end, never crash, and never return a line end.
// A line or field longer than a mebibyte fails as documented (CalcError); nothing else may.
#include "FuzzWorkDirectory.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool hasLineEnd(const std::string &text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using larkwell::CalcError;
    using larkwell::TextFile;
    const larkwell::fuzz::WorkDirectory workDirectory;

    const std::string bytes(reinterpret_cast<const char *>(data), size);
    larkwell::fuzz::writeInputFile("input.dat", data, size);

    try {
        TextFile file = TextFile::openInput("input.dat");
        std::size_t step = 0;
        std::size_t reads = 0;
        while (!file.atEnd()) {
            // Each read takes at least one byte, so this ends after at most `size` reads.
            if (++reads > size)
                std::abort();
            const unsigned choice = size == 0 ? 0u : data[step++ % size];
            if ((choice & 4u) != 0 && file.atEnd())
                std::abort(); // atEnd must not change the position
            const std::string text = (choice & 1u) != 0 ? file.readField() : file.readLine();
            if (hasLineEnd(text) || text.size() > size || text.size() > TextFile::maxLineLength)
                std::abort();
        }
        bool threw = false;
        try {
            (void)file.readLine();
        } catch (const CalcError &) {
            threw = true;
        }
        if (!threw)
            std::abort();
        file.commit();
    } catch (const CalcError &) {
        // A field may run over several lines (a quoted one), so it may be too long where no
        // line is; but a file without any text that long must read.
        if (size <= TextFile::maxLineLength)
            std::abort();
        return 0;
    }
    // Lines read back after a rewrite are the lines that were read.
    if (!bytes.empty() && (data[0] & 8u) != 0 && !larkwell::fuzz::hasOverlongLine(data, size)) {
        std::string lines[16];
        std::size_t count = 0;
        {
            TextFile in = TextFile::openInput("input.dat");
            while (count < 16 && !in.atEnd())
                lines[count++] = in.readLine();
        }
        {
            TextFile out = TextFile::openOutput("copy.dat");
            for (std::size_t i = 0; i < count; ++i)
                out.writeLine(lines[i]);
            out.commit();
        }
        TextFile copy = TextFile::openInput("copy.dat");
        for (std::size_t i = 0; i < count; ++i)
            if (copy.readLine() != lines[i])
                std::abort();
        if (!copy.atEnd())
            std::abort();
    }
    return 0;
}
