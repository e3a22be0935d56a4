// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <string>

namespace larkwell::testing {

// A working directory, scripted services and a clock one day after the quit of Ann (row 0) and
// ten days after that of Bo (row 2), with the grid filled as the running window has it.
class ClipboardTest : public ::testing::Test {
  protected:
    ClipboardTest() {
        addPerson(0, "Ann", "01/01/2020", "08:30:15");
        addPerson(2, "Bo", "12/23/2019", "08:30:15");
        state.table[2].costPerPack = "5.00";
        state.table[2].minutesPerCigarette = " 7 ";
        state.table[2].smokingStartDateTime = "05/05/1985 10:00:00";
        selectRow(state, 0);
        tick();
    }

    void addPerson(int row, const std::string &name, const std::string &date,
                   const std::string &time) {
        PersonRow &p = state.table[row];
        p.name = name;
        p.quitDate = date;
        p.quitTime = time;
        p.cigarettesPerDay = "20";
        p.costPerPack = "2.15";
    }

    // Twice, as the running window does from its second tick on.
    void tick() {
        ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
        ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    }

    TempWorkDir dir;
    ScriptedUiServices ui;
    FixedClock clock{parseDateTime("01/02/2020 08:30:15")};
    AppState state;
    // The current date and time as a template shows it.
    std::string nowText = dateText(parseDateTime("01/02/2020 08:30:15"));
};

} // namespace larkwell::testing
