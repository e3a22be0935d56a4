// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Zoom.h"

#include "core/foundation/CalcError.h"
#include "core/state/ZoomSetting.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace larkwell::ui {

namespace {

double desktopFactor = 1.0;
double personFactor = 1.0;

// The scale factor the desktop asked for itself (QT_SCALE_FACTOR), which the zoom multiplies.
double environmentFactor() {
    static const double factor = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && value > 0 ? value : 1.0;
    }();
    return factor;
}

// Reaches QWidget::destroy, which drops a window's native window so that the next show makes a
// new one at the current scale.
struct NativeWindowAccess : QWidget {
    static void drop(QWidget *window) {
        const auto destroy = &NativeWindowAccess::destroy;
        (window->*destroy)(true, true);
    }
};

// Keeps a window's frame on its screen after the screen's logical size shrank.
void keepOnScreen(QWidget *window) {
    const QScreen *screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize margins = frame.size() - window->size();
    if (window->minimumSize() != window->maximumSize()) {
        const QSize fits = window->size().boundedTo(available.size() - margins);
        if (fits != window->size())
            window->resize(fits.expandedTo(window->minimumSize()));
    }
    QRect moved = window->frameGeometry();
    moved.moveRight(std::min(moved.right(), available.right()));
    moved.moveBottom(std::min(moved.bottom(), available.bottom()));
    moved.moveLeft(std::max(moved.left(), available.left()));
    moved.moveTop(std::max(moved.top(), available.top()));
    if (moved.topLeft() != window->frameGeometry().topLeft())
        window->move(moved.topLeft());
}

// The zoom a key asks for, from `percent`; -1 for a key that is none of the zoom keys.
int zoomAfterKey(int key, int percent) {
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return nextZoomStep(percent, 1);
    case Qt::Key_Minus:
        return nextZoomStep(percent, -1);
    case Qt::Key_0:
        return smallestZoom;
    default:
        return -1;
    }
}

class ZoomKeys final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        // A dialog waiting for its answer is left alone: hiding it would answer it.
        if (modifiers != Qt::ControlModifier || QApplication::activeModalWidget() != nullptr)
            return QObject::eventFilter(watched, event);
        const int percent = static_cast<int>(std::lround(personFactor * 100));
        const int next = zoomAfterKey(key->key(), percent);
        if (next < 0)
            return QObject::eventFilter(watched, event);
        if (next != percent) {
            setUserZoom(next / 100.0);
            // Drawn again after the key's own event has ended, never inside it.
            QMetaObject::invokeMethod(
                this, [] { applyZoom(); }, Qt::QueuedConnection);
            try {
                writeZoomPercent(next);
            } catch (const CalcError &) {
                // The zoom holds for this run; the next start begins at the last one stored.
            }
        }
        return true;
    }
};

} // namespace

void setDesktopTextFactor(double factor) {
    desktopFactor = std::clamp(factor, 1.0, 3.0);
}

void setUserZoom(double factor) {
    personFactor = std::clamp(factor, smallestZoom / 100.0, largestZoom / 100.0);
}

double userZoom() {
    return personFactor;
}

double windowZoom() {
    return desktopFactor * personFactor;
}

void applyZoom() {
    const double factor = environmentFactor() * windowZoom();
    struct Shown {
        QPointer<QWidget> window;
        bool active;
    };
    std::vector<Shown> shown;
    std::vector<QPointer<QWidget>> created;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->testAttribute(Qt::WA_WState_Created))
            continue;
        created.emplace_back(window);
        if (window->isVisible())
            shown.push_back({window, window->isActiveWindow()});
    }
    if (created.empty()) {
        QHighDpiScaling::setGlobalFactor(factor);
        return;
    }
    // A window keeps the scale of its native window: every one is made again at the new scale,
    // in the same place and order, the active one active again.
    for (const Shown &window : shown)
        window.window->hide();
    for (const QPointer<QWidget> &window : created)
        if (window)
            NativeWindowAccess::drop(window);
    QHighDpiScaling::setGlobalFactor(factor);
    QWidget *active = nullptr;
    for (const Shown &window : shown) {
        if (!window.window)
            continue;
        window.window->show();
        keepOnScreen(window.window);
        if (window.active)
            active = window.window;
    }
    if (active != nullptr)
        active->activateWindow();
}

QObject *installZoomKeys(QObject *application) {
    auto *keys = new ZoomKeys(application);
    application->installEventFilter(keys);
    return keys;
}

} // namespace larkwell::ui
