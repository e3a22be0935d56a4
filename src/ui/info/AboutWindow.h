// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"

#include "ui/foundation/SecondaryWindow.h"

#include <string>

class QLabel;

namespace larkwell::ui {

class LinkLabel;

// The about window: where the program comes from, when the installed copy was updated and
// whether it is old.
//
// Built afresh at each opening: the main window creates it with Qt::WA_DeleteOnClose. It
// closes itself when another window of the program becomes active.
class AboutWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    // `executablePath` is the program whose date the window reports; empty: the running one.
    explicit AboutWindow(const Clock &clock, std::string executablePath = {},
                         std::string homePage = LARKWELL_HOME_PAGE, QWidget *parent = nullptr);
    ~AboutWindow() override;

  private:
    void buildControls();
    void makeRoomForVersionText();

    QLabel *versionBox = nullptr;    // Label4: the version text
    QLabel *statementBox = nullptr;  // Label2: who wrote the program and how it may be passed on
    QLabel *emptyBox = nullptr;      // Label3: left empty
    LinkLabel *returnLink = nullptr; // Label1: "Return to Larkwell": closes the window
};

} // namespace larkwell::ui
