// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the two one-line settings files, the background colour and the
// notification setting. Neither reader may fail or crash whatever the file holds, and each
// setting written reads back as written.
#include "FuzzWorkDirectory.h"
#include "core/data/PersonFiles.h"
#include "core/progress/NotificationSetting.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    larkwell::fuzz::writeInputFile(larkwell::colorFileName, data, size);
    larkwell::fuzz::writeInputFile(larkwell::notificationFileName, data, size);

    const int color = larkwell::readColorNumber();
    using larkwell::NotificationChoice;
    const NotificationChoice choice = larkwell::readNotificationChoice();
    // A file that begins "0" and a line end turns the notifications off.
    if (size >= 2 && data[0] == '0' && (data[1] == '\r' || data[1] == '\n') &&
        choice != NotificationChoice::None)
        std::abort();

    larkwell::writeColorFile(color);
    if (larkwell::readColorNumber() != color && color != -1)
        std::abort();
    for (const NotificationChoice written :
         {NotificationChoice::Every, NotificationChoice::Major, NotificationChoice::None}) {
        larkwell::writeNotificationChoice(written);
        if (larkwell::readNotificationChoice() != written)
            std::abort();
    }
    return 0;
}
