// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/Utf8.h"

namespace larkwell {

// Walks the bytes one character at a time: the lead byte fixes the length and the range of the
// second byte, and the position moves on only once the whole character has passed. For E2 82 AC
// the length is 3, 82 lies within 80..BF, AC passes the loop, and i grows by 3. Empty input is
// well-formed.
bool isUtf8(std::string_view bytes) noexcept {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The range of the second byte, which rules out overlong forms, surrogates and code
        // points above U+10FFFF; later bytes are 0x80..0xBF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            // Reached by a stray 80..BF, by C0 and C1, and by F5 and above.
            return false;
        }
        // Must come before bytes[i + 1] is read, since the text may end inside a character.
        if (bytes.size() - i < length)
            return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < 0x80 || next > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace larkwell
