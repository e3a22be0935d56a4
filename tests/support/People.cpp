// SPDX-License-Identifier: GPL-3.0-or-later
#include "People.h"

#include "TempWorkDir.h"

namespace larkwell::testing {

// Builds people for tests, as a PersonRow or as the text of a people file. person takes the name
// first, while peopleFileText writes the five fields in the order given, so there the name comes
// last.
PersonRow person(std::string name, std::string quitDate, std::string quitTime,
                 std::string cigarettesPerDay, std::string costPerPack) {
    PersonRow row;
    row.name = std::move(name);
    row.quitDate = std::move(quitDate);
    row.quitTime = std::move(quitTime);
    row.cigarettesPerDay = std::move(cigarettesPerDay);
    row.costPerPack = std::move(costPerPack);
    return row;
}

std::string peopleFileText(std::initializer_list<std::array<std::string_view, 5>> people) {
    std::string text;
    for (const auto &fields : people) {
        for (std::string_view field : fields) {
            text += field;
            text += "\r\n";
        }
    }
    // Pads with free rows up to personCount; a longer list is written whole, without padding.
    for (std::size_t row = people.size(); row < personCount; ++row)
        text += crlfLines({"", "", "", "", ""});
    return text;
}

} // namespace larkwell::testing
