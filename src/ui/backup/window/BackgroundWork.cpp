// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/window/BackgroundWork.h"

#include <QMetaObject>

#include <algorithm>

namespace larkwell::ui {

BackgroundWork::BackgroundWork(QObject *parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork() {
    // Whoever listened may be half destroyed by now: the work ends without a word.
    blockSignals(true);
    wait();
}

bool BackgroundWork::start(std::function<void(const ProgressFunction &progress)> work) {
    if (thread_ != nullptr)
        return false;
    failure_ = nullptr;
    reported_ = std::make_shared<std::atomic<int>>(-1);
    // Reports are posted only when the whole per mille changes: a few hundred at most.
    const ProgressFunction progress = [this, reported = reported_](std::int64_t done,
                                                                   std::int64_t total) {
        const int permille =
            total <= 0 ? 0 : static_cast<int>(std::min<std::int64_t>(1000, done * 1000 / total));
        if (reported->exchange(permille) == permille)
            return;
        QMetaObject::invokeMethod(
            this, [this, permille] { emit progressed(permille); }, Qt::QueuedConnection);
    };
    thread_ = QThread::create([this, work = std::move(work), progress] {
        try {
            work(progress);
        } catch (...) {
            failure_ = std::current_exception();
        }
    });
    connect(thread_, &QThread::finished, this, &BackgroundWork::onThreadFinished);
    thread_->start();
    return true;
}

void BackgroundWork::wait() {
    if (thread_ != nullptr) {
        thread_->wait();
        onThreadFinished();
    }
}

void BackgroundWork::onThreadFinished() {
    if (thread_ == nullptr)
        return; // already handled by wait()
    thread_->deleteLater();
    thread_ = nullptr;
    emit finished(failure_);
}

} // namespace larkwell::ui
