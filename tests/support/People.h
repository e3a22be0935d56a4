// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/PersonTable.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace larkwell::testing {

// A row holding the five fields of the people file.
PersonRow person(std::string name, std::string quitDate, std::string quitTime,
                 std::string cigarettesPerDay, std::string costPerPack);

// brenvale.dat as the program writes it: each person's five lines in file order (quit date,
// quit time, cigarettes a day, cost of a pack, name), then free rows of five empty lines up to
// ten rows.
std::string peopleFileText(std::initializer_list<std::array<std::string_view, 5>> people);

} // namespace larkwell::testing
