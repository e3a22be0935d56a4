// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/foundation/Clock.h"
#include "core/state/AppState.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/ProgramWindows.h"

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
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

// The texts of `window` that read at less than `minimum` contrast against their background,
// judged from the window's own pixels as a person sees them. Every visible label, button, group
// box title, list, line edit and text box that shows text is looked at: the most common colour
// of the part of it that nothing covers is its background, and the colour farthest from that
// is its text (the core of a glyph). An area of one colour shows no text and is passed over.
inline QStringList poorlyContrastedTexts(QWidget *window, double minimum = 4.5) {
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QStringList poor;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        QRect area = widget->rect();
        bool showsText = false;
        if (auto *label = qobject_cast<QLabel *>(widget))
            // A caption in the colour of its own fill is meant not to show (a frame's).
            showsText =
                !label->text().trimmed().isEmpty() &&
                !(label->autoFillBackground() && label->palette().color(QPalette::WindowText) ==
                                                     label->palette().color(QPalette::Window));
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            showsText = !button->text().isEmpty();
        else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            showsText = !group->title().isEmpty();
            area.setHeight(group->fontMetrics().height() + 2);
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            showsText = list->count() > 0;
            area = list->viewport()->geometry();
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            showsText = !edit->text().isEmpty();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
            showsText = !box->toPlainText().trimmed().isEmpty();
            area = box->viewport()->geometry();
        }
        if (!showsText)
            continue;
        // Only what nothing covers, inside the widget's edges (borders are not text).
        const QRegion visible = widget->visibleRegion().intersected(area.adjusted(2, 2, -2, -2));
        QHash<QRgb, int> counts;
        for (const QRect &rect : visible) {
            const QRect inWindow(widget->mapTo(window, rect.topLeft()), rect.size());
            const QRect pixels((QPointF(inWindow.topLeft()) * ratio).toPoint(),
                               (QSizeF(inWindow.size()) * ratio).toSize());
            const QRect inside = pixels.intersected(image.rect());
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    ++counts[image.pixel(x, y) | 0xFF000000u];
        }
        if (counts.isEmpty())
            continue;
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        double farthest = 1.0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            farthest = std::max(farthest, ui::contrastRatio(QColor(background), QColor(it.key())));
        if (farthest > 1.05 && farthest < minimum)
            poor << QStringLiteral("%1 (%2): %3:1")
                        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()))
                        .arg(farthest, 0, 'f', 2);
    }
    return poor;
}

} // namespace larkwell::testing
