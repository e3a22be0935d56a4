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
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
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

// The focus as a user gives it: a click into the control (a drop-down field takes the click on
// its text). Fails the test when the focus does not arrive there.
inline void clickInto(QWidget *control) {
    QWidget *target = control;
    if (auto *combo = qobject_cast<QComboBox *>(control); combo != nullptr && combo->isEditable())
        target = combo->lineEdit();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    QTRY_VERIFY2(QApplication::focusWidget() == control ||
                     control->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(control->objectName()));
}

// Keys as a keyboard sends them: to the widget that has the focus, whichever it is.
inline void typeKeys(const QString &text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
// Text that the test's key helpers cannot spell (outside Latin-1), typed one character at a
// time into the focus widget.
inline void typeCharacters(const QString &text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
}

// Opens a drop-down field's list and chooses `text` in it with the keyboard, as a user would.
template <typename ComboBox> void pickFrom(ComboBox *field, const QString &text) {
    clickInto(field);
    pressKey(Qt::Key_F4); // opens the list, as Alt+Down does
    QAbstractItemView *view = field->view();
    QTRY_VERIFY(view->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), view);
    view->setCurrentIndex(field->model()->index(field->findText(text), 0));
    pressKey(Qt::Key_Return);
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
