// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/QtText.h"

#include "core/foundation/Cp1252.h"

namespace larkwell::ui {

// Converts text between the core's Windows-1252 bytes and Qt's UTF-16 strings, one character at a
// time. Going to Qt each byte becomes one unit; coming back, what does not fit becomes "?". The
// fitsCp1252 checks and keepCp1252 share one test for a single unit, so what keepCp1252 lets
// through also passes the check.
QString toQt(std::string_view cp1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char c : cp1252) {
        // Plain char may be signed: without the inner cast byte 0x80 could arrive as -128 instead
        // of 128.
        out.append(QChar(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c)))));
    }
    return out;
}

std::string fromQt(const QString &text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // Every Windows-1252 character lies in the Basic Multilingual Plane, so a surrogate half never
    // fits and turns into "?" with its partner (one "?" per character as the user sees it).
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            out.push_back('?');
            continue;
        }
        unsigned char byte = 0;
        out.push_back(codePointToCp1252(ch.unicode(), byte) ? static_cast<char>(byte) : '?');
    }
    return out;
}

QString messageText(std::string_view cp1252) {
    QString text = toQt(cp1252);
    // CR LF has to go first: otherwise "a\r\nb" would become "a\n\nb", with an empty line between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

bool fitsCp1252(QChar ch) {
    unsigned char byte = 0;
    // Both halves of a pair fail here, so keepCp1252 drops such a character whole.
    return !ch.isSurrogate() && codePointToCp1252(ch.unicode(), byte);
}

bool fitsCp1252(const QString &text) {
    for (const QChar ch : text) {
        if (!fitsCp1252(ch)) {
            return false;
        }
    }
    return true;
}

QString keepCp1252(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (fitsCp1252(ch)) {
            out.append(ch);
        }
    }
    return out;
}

} // namespace larkwell::ui
