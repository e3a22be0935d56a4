// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace larkwell {

inline constexpr int personCount = 10;

// One person, every field a Windows-1252 text exactly as stored; the texts are converted at the
// point of use. A row whose name is the empty text is free.
struct PersonRow {
    // Stored in brenvale.dat.
    std::string quitDate;         // normally "mm/dd/yyyy"
    std::string quitTime;         // normally "hh:mm:ss"
    std::string cigarettesPerDay; // decimal text
    std::string costPerPack;      // cost of a pack of 20, "." as decimal point
    std::string name;             // empty: the row is free
    // Stored in bv$.dat, bvstart.dat and bvls.dat.
    std::string currencySymbol = "$";
    std::string smokingStartDateTime = "03/17/1991 00:00:01";
    std::string minutesPerCigarette = "10"; // read with val(); blanks around it are kept

    // Rewritten by every statistics tick; empty for a free row.
    std::string timeNotSmokedText;
    std::string cigarettesNotSmokedText;
    std::string moneySavedText;

    [[nodiscard]] bool isFree() const noexcept { return name.empty(); }

    friend bool operator==(const PersonRow &, const PersonRow &) = default;
};

// Exactly ten rows; the row number is the person's identity everywhere (file positions,
// template and journal file names, the option buttons).
struct PersonTable {
    std::array<PersonRow, personCount> rows;
    // brenvale.dat was there but could not be read when the table was loaded, so the rows do
    // not show the people it holds, and writing the table would overwrite them.
    bool peopleFileUnread = false;

    PersonRow &operator[](int row) { return rows.at(static_cast<std::size_t>(row)); }
    const PersonRow &operator[](int row) const { return rows.at(static_cast<std::size_t>(row)); }

    friend bool operator==(const PersonTable &, const PersonTable &) = default;
};

// The copy of the selected row that the other windows read. An empty quitDate means that no
// usable person is selected.
struct SelectedPerson {
    std::string name; // at most 20 characters
    std::string quitDate;
    std::string quitTime;
    std::string cigarettesPerDay;
    std::string costPerPack;

    friend bool operator==(const SelectedPerson &, const SelectedPerson &) = default;
};

inline constexpr std::size_t selectedNameLength = 20;

// The first 20 characters of a name.
std::string cutSelectedName(const std::string &name);

SelectedPerson selectedPersonOf(const PersonRow &row);

} // namespace larkwell
