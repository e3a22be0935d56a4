// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"
#include "core/sync/PeopleMerge.h"

#include "ui/foundation/SecondaryWindow.h"

#include <QString>

#include <vector>

class QRadioButton;

namespace larkwell::ui {

// Where both computers changed the same person while apart: this computer's version and the
// other's side by side, field by field, the fields that differ marked, and one choice a person.
// Nothing is written until the person applies; Esc or Cancel leaves both files and the conflict
// copy as they are. Applying writes the choice and removes the copy in one folder transaction.
class PeopleChoiceWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // `from` names the other computer in the person's words.
    PeopleChoiceWindow(UiServices &ui, PeopleMergePlan plan, const QString &from,
                       QWidget *parent = nullptr);

    // Whether the choice was written (after Apply).
    [[nodiscard]] bool written() const noexcept { return written_; }

  private:
    void apply();

    UiServices &ui_;
    PeopleMergePlan plan_;
    std::vector<QRadioButton *> takeThere_; // one a choice, in the plan's order
    bool written_ = false;
};

// The window over the first people conflict copy of the data folder, planned without a base (so
// every differing row is offered), or one that says there is nothing to choose.
[[nodiscard]] QWidget *makePeopleChoiceWindow(UiServices &ui, QWidget *parent);

} // namespace larkwell::ui
