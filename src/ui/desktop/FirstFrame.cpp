// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/FirstFrame.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <utility>

namespace larkwell::ui {

namespace {

// Runs a piece of work once, after a window's first paint event. The watch filters the window's
// events, queues the work at the first paint and then deletes itself. As a child of the window it
// dies with it, and work not yet run is dropped.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWidget *window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            // Later paints must not queue the work again.
            watched->removeEventFilter(this);
            // Queued: it runs after the frame has been painted and handed to the screen.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Moved to a local, so the function outlives this object if the work destroys
                    // the window.
                    const std::function<void()> work = std::move(work_);
                    deleteLater();
                    if (work) {
                        work();
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> work_;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> work) {
    new FirstFrameWatch(window, std::move(work));
}

} // namespace larkwell::ui
