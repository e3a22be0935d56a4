// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt label showing the time, updated by a single-shot timer aimed at each whole second: the
// yardstick of the idle benchmark (bench/ui/run-idle-bench). It is what a window that changes
// once a second costs at the least.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace {

void showTimeAndAimAtTheNextSecond(QLabel &label, QTimer &timer) {
    const QDateTime now = QDateTime::currentDateTime();
    label.setText(now.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")));
    timer.start(1001 - static_cast<int>(now.toMSecsSinceEpoch() % 1000));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("Larkwell clock baseline"));
    label.resize(632, 404);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &label,
                     [&label, &timer] { showTimeAndAimAtTheNextSecond(label, timer); });
    showTimeAndAimAtTheNextSecond(label, timer);
    label.show();
    return QApplication::exec();
}
