// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"
#include "core/progress/MilestoneNotifier.h"

#include <QComboBox>

class QLabel;

namespace larkwell::ui {

// The choice of which milestones are told: every one, the major ones or none. It shows the
// notifier's choice and stores a new one the moment the user makes it (a message says when it
// cannot be stored; it holds for the run all the same).
class NotificationChoiceBox : public QComboBox {
    Q_OBJECT
  public:
    NotificationChoiceBox(MilestoneNotifier &notifier, UiServices &ui, QWidget *parent = nullptr);

    // The label that goes before the box: it carries the mnemonic and names the box for a
    // screen reader.
    [[nodiscard]] QLabel *newLabel(QWidget *parent);

    [[nodiscard]] NotificationChoice choice() const;

  private:
    MilestoneNotifier &notifier_;
    UiServices &ui_;
};

} // namespace larkwell::ui
