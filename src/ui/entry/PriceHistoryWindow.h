// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/SecondaryWindow.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace larkwell::ui {

inline constexpr const char *priceHistoryNeedsPersonText =
    "Please accept this person first: earlier prices are kept for saved people only.";

// A saved person's earlier costs per pack: the periods as larkwell lists them, and adding,
// changing and removing them. Each change is written to the row's price file at once; a change
// the history refuses is a one-line message and writes nothing. The money saved before and
// after the last change shows under the list, so a person sees what the change did.
//
// Opened from the entry window as its child window, so that it counts as part of the entry
// window and neither closes the other.
class PriceHistoryWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    // `row` must be a saved person of `state`.
    PriceHistoryWindow(AppState &state, UiServices &ui, const Clock &clock, int row,
                       QWidget *parent);

  private:
    void buildControls();
    void showPeriods();
    void showMoney(const std::optional<QString> &before);
    void onPeriodPicked(int line);
    void onAdd();
    void onChange();
    void onRemove();
    // Writes `changed` as the row's history and shows the result; nothing changes when the
    // history refuses or the file cannot be written.
    void apply(const std::function<void(PriceHistory &)> &change);
    [[nodiscard]] DateTime typedMoment() const;
    // The entry of the picked line; throws a CalcError when the line is not an entry.
    [[nodiscard]] DateTime pickedEntry() const;
    void refuse(const std::string &message);

    AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    const int row_;

    QLabel *periodsCaption = nullptr;
    QListWidget *periodsList = nullptr; // one line a period; the last is the current cost
    QLabel *dateCaption = nullptr;
    QLineEdit *dateField = nullptr; // the moment until which the cost applied: its date
    QLabel *timeCaption = nullptr;
    QLineEdit *timeField = nullptr; // ... and its time
    QLabel *costCaption = nullptr;
    QLineEdit *costField = nullptr; // the cost per pack of 20 in that period
    QPushButton *addButton = nullptr;
    QPushButton *changeButton = nullptr; // the picked entry takes the fields' moment and cost
    QPushButton *removeButton = nullptr; // removes the picked entry
    QPushButton *closeButton = nullptr;
    QLabel *moneyLabel = nullptr; // the money saved before and after the last change
};

} // namespace larkwell::ui
