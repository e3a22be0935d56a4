// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <QCheckBox>

namespace larkwell::ui {

// "Start Larkwell when I log in": checked when the user's autostart folder holds the program's
// entry; checking writes the entry (which starts the program in the tray), unchecking removes
// it, at once. A change that fails says why and leaves the box as the folder is.
class StartAtLoginBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit StartAtLoginBox(UiServices &ui, QWidget *parent = nullptr);

    // Shows what the autostart folder holds now (another program may have changed it).
    void refresh();

  private:
    void onToggled(bool on);

    UiServices &ui_;
};

} // namespace larkwell::ui
