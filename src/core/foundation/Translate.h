// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts that the core hands to windows can be shown in another language. The core knows no
// toolkit: it marks its texts so that the translation tools find them, and asks one hook for the
// shown text. Without a hook (the command-line tool, the tests of the core) every text is the
// English one, exactly as written.
//
// A new text: call translate("subsystem", "Text") where it is used, or mark a text kept in a
// table with QT_TRANSLATE_NOOP("subsystem", "Text") and pass it through translate() where it is
// shown. A text with a count uses a numerus form, translateCount("subsystem", "%n day(s)", n),
// next to the English wording that the code already builds: English never goes through the
// numerus form, so that "1 Day" stays "1 Day" with no language installed. Then refresh the
// translation files (make translations).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The markers the translation tools look for; they expand to the text itself. The same
// definitions as the toolkit's, so that a window's source may include both.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace larkwell {

// Turns an English text of `context` into the shown one, in UTF-8 (the core turns it into
// Windows-1252, the form of most of its texts).
// `n` is the count that chooses the form of a numerus text (the form comes back with its "%n"
// left in), or -1. Answers nothing when the language has no translation of the text, so that
// the English wording stands.
using TranslationHook = std::optional<std::string> (*)(const char *context, const char *source,
                                                       int n);

// Installs the hook (nullptr: none, English). The desktop program installs one at start-up,
// before any window exists; nothing else changes it while the core runs.
void setTranslationHook(TranslationHook hook);
[[nodiscard]] bool hasTranslationHook();
// The hook installed, for a plugin, which holds a copy of the core of its own, to install too.
[[nodiscard]] TranslationHook translationHook();

// The text of `source` in the shown language, in Windows-1252; the English text itself without
// a hook or a translation.
[[nodiscard]] std::string translate(const char *context, const char *source);
namespace utf8 {
// translate() in UTF-8, for the texts that the core keeps in UTF-8 (the cravings and backups).
[[nodiscard]] std::string translate(const char *context, const char *source);
} // namespace utf8

// The numerus form of `source` for `n` in the shown language, its "%n" (or "%Ln") replaced by
// n, or nothing (use the English wording) without a hook or a translation. A count below zero
// (time still to go) takes the form of its size.
[[nodiscard]] std::optional<std::string> translateCount(const char *context, const char *source,
                                                        std::int64_t n);

// translateCount with the count written as `shownCount` ("12,345") in place of its digits.
[[nodiscard]] std::optional<std::string> translateShownCount(const char *context,
                                                             const char *source, std::int64_t n,
                                                             std::string_view shownCount);

// translateCount, or `english` when the language has no numerus form of its own.
[[nodiscard]] std::string translateCount(const char *context, const char *source, std::int64_t n,
                                         const std::string &english);

// The text with its placeholders %1 to %9 replaced by the arguments, in one pass: a "%2" inside
// the first argument stays as it is. A text whose pieces go in another order in another
// language is one text with placeholders, not pieces put together.
[[nodiscard]] std::string withArgs(std::string_view text,
                                   std::initializer_list<std::string_view> args);

} // namespace larkwell
