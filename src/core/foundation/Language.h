// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace larkwell {

// The languages the windows can be shown in; English is the one the texts are written in.
inline constexpr std::array<std::string_view, 5> shownLanguages = {"en", "de", "fr", "es", "nl"};

// The language a code names when it is one of the shown languages ("de"), else nothing.
[[nodiscard]] std::optional<std::string> shownLanguageOf(std::string_view code);

// The shown language that fits a locale name or a language list entry: "de_AT.UTF-8@euro" is
// German; nothing when none fits.
[[nodiscard]] std::optional<std::string> languageOfLocale(std::string_view locale);

// Reads an environment variable: its value, or nullptr when it is unset.
using EnvironmentReader = const char *(*)(const char *name);

// The desktop's language as the C library's message catalogues read it: the locale of messages
// is LC_ALL, else LC_MESSAGES, else LANG (the first that is set and not empty); when that
// locale is C or POSIX (or none is set) the texts are English whatever LANGUAGE says; otherwise
// the first entry of the colon list LANGUAGE that fits, else the locale itself. English when
// nothing fits.
[[nodiscard]] std::string desktopLanguage(EnvironmentReader environment);

} // namespace larkwell
