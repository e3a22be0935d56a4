// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordedNotifications.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/state/AppState.h"
#include "ui/progress/window/ProgressWindow.h"

#include <functional>
#include <memory>

namespace larkwell::testing {

// A person of 20 a day at 6.50 a pack, quit at `time` on `date`.
inline void setProgressPerson(AppState &state, int r, const char *name, const char *date,
                              const char *currency, const char *time = "08:30:00") {
    PersonRow &row = state.table[r];
    row.name = name;
    row.quitDate = date;
    row.quitTime = time;
    row.cigarettesPerDay = "20";
    row.costPerPack = "6.50";
    row.currencySymbol = currency;
}

// What every progress window suite needs: a working folder, scripted desktop services, a clock
// set by the test, notifications that go nowhere, and the window over the shared state.
class ProgressWindowFixture {
  protected:
    std::unique_ptr<TempWorkDir> dir_;
    ScriptedUiServices ui_;
    FixedClock clock_{parseDateTime("12/20/2026 14:00:00")};
    NoNotifications desktop_;
    std::unique_ptr<MilestoneNotifier> notifier_;
    AppState state_;
    std::unique_ptr<ui::ProgressWindow> window_;

    // A fresh folder, services, notifier and state, for each test.
    void setUpProgressFixture() {
        dir_ = std::make_unique<TempWorkDir>();
        ui_ = {};
        notifier_ = std::make_unique<MilestoneNotifier>(desktop_);
        state_ = {};
    }
    void tearDownProgressFixture() {
        window_.reset();
        dir_.reset();
    }

    // The window for the state as it stands, not shown yet.
    ui::ProgressWindow &makeWindow(std::function<void()> openCravings = [] {}) {
        window_ = std::make_unique<ui::ProgressWindow>(
            ui::ProgressWindowContext{state_, ui_, clock_, *notifier_, std::move(openCravings)});
        return *window_;
    }

    template <typename T> T *control(const char *name, const CallSite where = {}) const {
        return findControl<T>(window_.get(), name, where);
    }
};

} // namespace larkwell::testing
