// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "core/foundation/Clock.h"
#include "ui/main/MainWindow.h"
#include "ui/main/TickTimer.h"
#include "ui/progress/ProgressCompanion.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <memory>

namespace larkwell::testing {

// What every main-window test starts from: a fresh working directory, scripted desktop
// services, a clock fixed at 12/20/2026 07:45:12, and a main window whose ending the test
// observes instead of quitting.
class MainWindowHarness {
  public:
    void setUp() {
        dir = std::make_unique<TempWorkDir>();
        services = std::make_unique<ScriptedUiServices>();
        clock = std::make_unique<FixedClock>(makeDateTime({2026, 12, 20}, {7, 45, 12}));
        endCalls = 0;
    }

    // Also deletes the message boxes and windows a test left behind.
    void tearDown() {
        form.reset();
        progress.reset();
        state.reset();
        QList<QPointer<QWidget>> left;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->parentWidget() == nullptr)
                left.append(w);
        }
        for (const QPointer<QWidget> &w : left)
            delete w.data();
        services.reset();
        clock.reset();
        dir.reset();
    }

    // The cloud picture the program ships, in the working directory.
    void withClouds() const {
        std::filesystem::copy_file(std::filesystem::path(LARKWELL_SHIPPED_DATA) / "clouds.bmp",
                                   dir->path() / "clouds.bmp");
    }

    // Builds the main window over a fresh state and progress companion, as the program does;
    // the test observes the program's end instead of quitting.
    void makeForm() {
        form.reset();
        progress.reset();
        state = std::make_unique<AppState>();
        progress = std::make_unique<ui::ProgressCompanion>(*state, *services, *clock);
        form = std::make_unique<ui::MainWindow>(*state, *progress, *services, *clock);
        form->setProgramEnder([this] { ++endCalls; });
    }

    // Starts the main window and waits until it is the active window.
    void open() {
        makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // What the window says once it is drawn (a missing picture) follows its first frame.
        form->repaint();
        QCoreApplication::processEvents();
    }

    // The clock turns to `moment` and the window's timer reaches that second.
    void secondPasses(const DateTime &moment) const {
        clock->set(moment);
        emit control<ui::TickTimer>(QStringLiteral("Timer1"))->seconds().timeout();
    }

    // A control by the name the program gives it ("Label33(9)"); see findControl.
    template <typename T = QLabel>
    T *control(const QString &name, const testing::CallSite where = {}) const {
        return findControl<T>(form.get(), name, where);
    }

    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<ScriptedUiServices> services;
    std::unique_ptr<FixedClock> clock;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ui::ProgressCompanion> progress;
    std::unique_ptr<ui::MainWindow> form;
    int endCalls = 0;
};

} // namespace larkwell::testing
