// A bare Qt window of the main window's size with an idle timer of 1 ms: the yardstick of the
// window benchmark (bench/ui/run-window-bench).

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Larkwell baseline"));
    window.resize(632, 404);
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &window, [] {});
    timer.start();
    window.show();
    return QApplication::exec();
}
