// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the information file, every subject. The reader must always end and
// never crash; what it shows comes from the file, so it can be at most the file's bytes with a
// paragraph break (four bytes) added after each of its lines.
#include "FuzzWorkDirectory.h"
#include "core/info/Information.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    {
        std::FILE *out = std::fopen(larkwell::informationFileName, "wb");
        if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
            std::abort();
    }
    for (int subject = 1; subject <= larkwell::informationSubjectCount; ++subject) {
        if (larkwell::readInformationSection(subject).size() > 5 * size)
            std::abort();
    }
    return 0;
}
