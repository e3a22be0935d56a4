// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Translate.h"

#include "core/foundation/Cp1252.h"

#include <atomic>
#include <string_view>
#include <utility>

namespace larkwell {

namespace {

// Read from the threads that build texts in the background too.
std::atomic<TranslationHook> installedHook{nullptr};

} // namespace

// The one atomic pointer set here is the state that the translating functions share. Each lookup
// loads it once into a local before testing and calling it, so a hook removed by another thread in
// between cannot lead to a call through null.
void setTranslationHook(TranslationHook hook) {
    installedHook.store(hook);
}

bool hasTranslationHook() {
    return installedHook.load() != nullptr;
}

TranslationHook translationHook() {
    return installedHook.load();
}

std::string translate(const char *context, const char *source) {
    if (const TranslationHook hook = installedHook.load(); hook != nullptr)
        if (std::optional<std::string> shown = hook(context, source, -1))
            return utf8ToCp1252(*shown);
    // The source goes back without conversion, so it must already be Windows-1252; an ASCII source
    // reads the same here and in utf8::translate.
    return source;
}

std::string utf8::translate(const char *context, const char *source) {
    if (const TranslationHook hook = installedHook.load(); hook != nullptr)
        if (std::optional<std::string> shown = hook(context, source, -1))
            return *std::move(shown);
    return source;
}

std::optional<std::string> translateCount(const char *context, const char *source, std::int64_t n) {
    return translateShownCount(context, source, n, std::to_string(n));
}

std::optional<std::string> translateShownCount(const char *context, const char *source,
                                               std::int64_t n, std::string_view shownCount) {
    const TranslationHook hook = installedHook.load();
    if (hook == nullptr)
        return std::nullopt;
    // The form follows the size of the count; a count still to go is shown below zero.
    const std::int64_t size = n < 0 ? -n : n;
    // The hook takes an int, so a size above 1,000,000 is folded to a small one that keeps its
    // last two digits, which plural rules commonly look at: 5,000,000,021 becomes 1,000,021.
    const int formCount =
        size > 1000000 ? static_cast<int>(1000000 + size % 100) : static_cast<int>(size);
    std::optional<std::string> form = hook(context, source, formCount);
    if (!form)
        return std::nullopt;
    *form = utf8ToCp1252(*form);
    // Put in after the conversion, so shownCount must be Windows-1252 already.
    const std::string number(shownCount);
    for (const std::string_view marker : {std::string_view("%Ln"), std::string_view("%n")}) {
        // The search resumes behind the number just put in, so a marker inside the number is not
        // found again and the loop ends.
        for (std::size_t at = form->find(marker); at != std::string::npos;
             at = form->find(marker, at + number.size()))
            form->replace(at, marker.size(), number);
    }
    return form;
}

std::string translateCount(const char *context, const char *source, std::int64_t n,
                           const std::string &english) {
    std::optional<std::string> shown = translateCount(context, source, n);
    return shown ? *std::move(shown) : english;
}

std::string withArgs(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A placeholder is one digit long, so "%12" is %1 followed by a 2. One without an argument
        // stays as written: with two arguments, "%3" comes out as "%3".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace larkwell
