// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Cp1252.h"

#include <array>
#include <cstddef>

namespace larkwell {

namespace {

// 0x80-0x9F, the only range where Windows-1252 differs from Latin-1. The platform's own
// converters do not name this code page reliably, so the table is ours. The five bytes the code
// page leaves undefined keep the code point of their own number, so every byte survives a round
// trip.
constexpr std::array<char32_t, 32> highTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80-0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88-0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90-0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98-0x9F
};

void appendUtf8(std::string &out, char32_t cp) {
    auto put = [&out](char32_t unit) { out.push_back(static_cast<char>(unit)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

// Decodes one well-formed UTF-8 sequence at `pos`: no overlong forms, no surrogates, nothing
// above U+10FFFF. Returns its length, or 0 when the byte at `pos` starts no valid sequence.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t &cp) {
    auto byteAt = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - pos < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pos + i);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    cp = value;
    return length;
}

} // namespace

char32_t cp1252ToCodePoint(unsigned char byte) noexcept {
    if (byte >= 0x80 && byte <= 0x9F)
        return highTable[static_cast<std::size_t>(byte - 0x80)];
    return byte;
}

bool codePointToCp1252(char32_t codePoint, unsigned char &byte) noexcept {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    // The C1 controls and everything above Latin-1 are held only where the table says so
    // (which includes the five undefined bytes, mapped to themselves).
    for (std::size_t i = 0; i < highTable.size(); ++i) {
        if (highTable[i] == codePoint) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

bool isValidUtf8(std::string_view bytes) noexcept {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(bytes, pos, cp);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(utf8, pos, cp);
        if (length == 0) {
            out.push_back('?');
            ++pos;
            continue;
        }
        unsigned char byte = 0;
        out.push_back(codePointToCp1252(cp, byte) ? static_cast<char>(byte) : '?');
        pos += length;
    }
    return out;
}

} // namespace larkwell
