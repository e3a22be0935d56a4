// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Language.h"

#include <algorithm>

namespace larkwell {

namespace {

// Chooses the display language from environment variables. The locale for messages is settled
// first and can end the search with English; then the entries of LANGUAGE are tried in order, and
// the locale itself last. Each candidate is cut to its language part, lowercased and looked up in
// shownLanguages.
std::string_view valueOf(EnvironmentReader environment, const char *name) {
    const char *value = environment(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

} // namespace

std::optional<std::string> shownLanguageOf(std::string_view code) {
    if (std::find(shownLanguages.begin(), shownLanguages.end(), code) == shownLanguages.end())
        return std::nullopt;
    return std::string(code);
}

std::optional<std::string> languageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@");
    // Without a separator `end` is npos and the whole text is the code.
    std::string code(locale.substr(0, end));
    // ASCII letters only, independent of the C locale: "DE_AT" gives "de".
    std::transform(code.begin(), code.end(), code.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return shownLanguageOf(code);
}

std::string desktopLanguage(EnvironmentReader environment) {
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = valueOf(environment, name);
        if (!locale.empty())
            break;
    }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return "en";
    std::string_view list = valueOf(environment, "LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (std::optional<std::string> language = languageOfLocale(entry))
            return *language;
        // For "it:de", "it" fits nothing and "de" remains; after the last entry the list becomes
        // empty, which ends the loop.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return languageOfLocale(locale).value_or("en");
}

} // namespace larkwell
