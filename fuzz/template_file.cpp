// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a clipboard template file, as the clipboard settings window and the
// copy read it. The reader must end, never crash, and give the file's lines each ended by CR LF;
// a line longer than a mebibyte fails as documented (CalcError), and so does nothing else. A
// file that fails so is never replaced: the copy fails too, and the file stays as it was.
#include "FuzzWorkDirectory.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    const std::string name = larkwell::templateFileName(0);
    larkwell::fuzz::writeInputFile(name.c_str(), data, size);
    std::string text;
    try {
        text = larkwell::readTemplateFile(0);
    } catch (const larkwell::CalcError &) {
        if (!larkwell::fuzz::hasOverlongLine(data, size))
            std::abort();
        try {
            (void)larkwell::readOrCreateTemplate(0);
        } catch (const larkwell::TemplateUnreadable &) {
            if (larkwell::fuzz::readInputFile(name.c_str()) !=
                std::string(reinterpret_cast<const char *>(data), size))
                std::abort();
            return 0;
        }
        std::abort(); // a file the reader refused was used or replaced
    }
    // Every line ends with CR LF, and each gains at most those two bytes.
    if (text.size() > 2 * size + 2 || (!text.empty() && !text.ends_with("\r\n")))
        std::abort();
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
        if (at + 1 >= text.size() || text[at + 1] != '\n')
            std::abort();
    return 0;
}
