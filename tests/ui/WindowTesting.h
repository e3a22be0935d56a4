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
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace larkwell::testing {

// A control of `window` by the name the program gives it ("Label33(9)"); the test ends without it.
template <typename T = QLabel> T *findControl(const QWidget *window, const char *name) {
    T *widget = window->findChild<T *>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no control %s", name);
    return widget;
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

// Hands each modal dialog that opens from now on (dialogs run event loops of their own) to
// `answer`, once, as soon as it has the keyboard focus, while the returned timer lives.
inline std::unique_ptr<QTimer> answerEachDialog(std::function<void(QWidget *)> answer) {
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QObject::connect(poll.get(), &QTimer::timeout,
                     [answer = std::move(answer), seen = QPointer<QWidget>()]() mutable {
                         QWidget *dialog = QApplication::activeModalWidget();
                         if (dialog == nullptr || dialog == seen.data() || !dialog->isVisible())
                             return;
                         // Only once it has the keyboard, so that keys sent to the focus widget
                         // reach the dialog, as they would from a keyboard.
                         QWidget *focus = QApplication::focusWidget();
                         if (!dialog->isActiveWindow() || focus == nullptr ||
                             (focus != dialog && !dialog->isAncestorOf(focus)))
                             return;
                         seen = dialog;
                         answer(dialog);
                     });
    poll->start();
    return poll;
}

} // namespace larkwell::testing
