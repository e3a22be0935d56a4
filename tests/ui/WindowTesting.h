#pragma once

#include "foundation/ProgramWindows.h"

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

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

} // namespace larkwell::testing
