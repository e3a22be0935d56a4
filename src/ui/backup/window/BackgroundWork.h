// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/BackupContents.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace larkwell::ui {

// Runs one piece of long work at a time on a thread of its own, so the windows keep drawing
// and the clocks keep ticking. The work gets a ProgressFunction whose reports arrive on the
// object's thread as progressed(); finished() follows there with the failure, if any. Work must
// touch no widget and no state that the windows change meanwhile.
class BackgroundWork : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundWork(QObject *parent = nullptr);
    ~BackgroundWork() override; // waits for work that still runs

    [[nodiscard]] bool busy() const noexcept { return thread_ != nullptr; }
    // Starts the work unless some is running; false then.
    bool start(std::function<void(const ProgressFunction &progress)> work);
    // Waits for the running work to end (for tests and for the end of the program).
    void wait();

  signals:
    void progressed(int permille);
    // `failure`: the exception the work ended with, or null.
    void finished(std::exception_ptr failure);

  private:
    void onThreadFinished();

    QThread *thread_ = nullptr;
    std::exception_ptr failure_;
    std::shared_ptr<std::atomic<int>> reported_;
};

} // namespace larkwell::ui
