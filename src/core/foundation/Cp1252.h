// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The program keeps every text as Windows-1252, one byte a character, exactly as its data files
// hold it. These conversions are the only place where that meets UTF-8 (the terminal, the
// window toolkit).
namespace larkwell {

// Every byte decodes: the five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the characters of the same number.
std::string cp1252ToUtf8(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes "?"; malformed UTF-8 does too, one "?" for
// each byte that does not start a valid sequence.
std::string utf8ToCp1252(std::string_view utf8);

// Whether the bytes are well-formed UTF-8 throughout (no overlong forms, no surrogates, nothing
// above U+10FFFF). Plain ASCII is.
bool isValidUtf8(std::string_view bytes) noexcept;

// The Unicode code point of one Windows-1252 byte, and the byte of a code point (false when the
// code page has no such character).
char32_t cp1252ToCodePoint(unsigned char byte) noexcept;
bool codePointToCp1252(char32_t codePoint, unsigned char &byte) noexcept;

} // namespace larkwell
