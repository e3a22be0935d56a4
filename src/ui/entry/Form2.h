#pragma once

#include "foundation/Clock.h"
#include "foundation/ProgramWindows.h"
#include "foundation/UiServices.h"
#include "state/AppState.h"

#include <QWidget>

namespace larkwell::ui {

// The entry window, where people are added, changed and deleted. It edits a working copy of
// the ten rows; Accept writes the people and currency files, reloads the table and makes the
// main window follow the row selected here.
//
// Built afresh from the shared state each time it opens: the main window creates it with
// Qt::WA_DeleteOnClose, calls show() and, when it is open already, only raises it.
class Form2 : public QWidget {
    Q_OBJECT
  public:
    Form2(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
          QWidget *parent = nullptr);
    ~Form2() override;
};

} // namespace larkwell::ui
