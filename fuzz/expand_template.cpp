// SPDX-License-Identifier: GPL-3.0-or-later
// Fills in a template taken from the input, for a person whose currency symbol and minutes per
// cigarette also come from the input, in both the copy's and the preview's way. A template
// without "<" comes back unchanged, and the result is never longer than the template with
// every variable replaced by the longest figure.
#include "core/clipboard/ClipboardTemplate.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace larkwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    // Up to the first two NUL bytes: currency symbol, minutes, then the template.
    const std::size_t first = input.find('\0');
    const std::size_t second =
        first == std::string_view::npos ? first : input.find('\0', first + 1);
    const std::string_view symbol = first == std::string_view::npos ? "$" : input.substr(0, first);
    const std::string_view minutes =
        second == std::string_view::npos ? "10" : input.substr(first + 1, second - first - 1);
    const std::string_view templateText =
        second == std::string_view::npos ? input : input.substr(second + 1);

    static const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    AppState state;
    PersonRow &row = state.table[0];
    row.name = "Ann";
    row.quitDate = "03/14/2019";
    row.quitTime = "08:30:00";
    row.cigarettesPerDay = "20";
    row.costPerPack = "4.35";
    row.currencySymbol = symbol;
    row.minutesPerCigarette = minutes;
    selectRow(state, 0);
    refreshStatistics(state, clock);

    for (TimeLifeSource source : {TimeLifeSource::Rebuild, TimeLifeSource::LastBuilt}) {
        std::string text(templateText);
        expandVariables(text, state, clock, source);
        if (templateText.find('<') == std::string_view::npos && text != templateText)
            std::abort();
        // Each of the eight variables is replaced at most once, by a figure that is no longer
        // than the person's longest text plus a little.
        const std::size_t longestFigure = 200 + symbol.size() + minutes.size();
        if (text.size() > templateText.size() + 8 * longestFigure)
            std::abort();
    }
    return 0;
}
