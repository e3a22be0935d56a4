// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/foundation/Clock.h"
#include "core/state/AppState.h"
#include "ui/foundation/ProgramWindows.h"

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

#include <QAbstractItemView>
#include <QTest>

#include <memory>
#include <type_traits>
#include <vector>

namespace larkwell::testing {

// Where a test helper was called from, for its failure message: the caller's file and line.
struct CallSite {
    const char *file = __builtin_FILE();
    int line = __builtin_LINE();
};

// A control of `window` by the name the program gives it ("Label33(9)"). Without it the test
// function fails where it looked (as QFAIL fails it, the other tests still run) and works on
// with a hidden stand-in that the window owns, so that nothing crashes before it ends.
template <typename T = QLabel>
T *findControl(const QWidget *window, const QString &name, const CallSite where = {}) {
    if (T *widget = window->findChild<T *>(name))
        return widget;
    QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), where.file, where.line);
    auto *owner = const_cast<QWidget *>(window);
    T *standIn = nullptr;
    if constexpr (std::is_constructible_v<T, QWidget *>)
        standIn = new T(owner);
    else
        standIn = new T(QString(), owner);
    if constexpr (std::is_base_of_v<QWidget, T>)
        standIn->hide();
    return standIn;
}
template <typename T = QLabel>
T *findControl(const QWidget *window, const char *name, const CallSite where = {}) {
    return findControl<T>(window, QString::fromLatin1(name), where);
}

// What a secondary window asks of the main window, recorded instead of done.
class RecordingMainWindow final : public ui::MainWindowLink {
  public:
    void selectRowFromOtherWindow(int row) override { selectedRows.push_back(row); }
    [[nodiscard]] QColor currentBackgroundColor() const override { return background; }
    void endProgram() override { ++endCalls; }

    std::vector<int> selectedRows;
    QColor background{0x00, 0x80, 0x80};
    int endCalls = 0;
};

// What a secondary window's suite starts from: a fresh working directory, scripted desktop
// services, a clock fixed at one moment, a recording main window and an empty state. A suite
// deletes its window before it tears the fixture down, since the window refers to all of it.
struct WindowFixture {
    void setUpFixture(const DateTime &now) {
        dir = std::make_unique<TempWorkDir>();
        services = std::make_unique<ScriptedUiServices>();
        clock = std::make_unique<FixedClock>(now);
        main = std::make_unique<RecordingMainWindow>();
        state = std::make_unique<AppState>();
    }
    void tearDownFixture() {
        state.reset();
        main.reset();
        clock.reset();
        services.reset();
        dir.reset();
    }

    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<ScriptedUiServices> services;
    std::unique_ptr<FixedClock> clock;
    std::unique_ptr<RecordingMainWindow> main;
    std::unique_ptr<AppState> state;
};

// Opens a drop-down field's list and chooses `text` in it with the keyboard, as a user would.
template <typename ComboBox> void pickFrom(ComboBox *field, const QString &text) {
    field->setFocus();
    field->showPopup();
    QAbstractItemView *view = field->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(field->model()->index(field->findText(text), 0));
    QTest::keyClick(view, Qt::Key_Return);
}

} // namespace larkwell::testing
