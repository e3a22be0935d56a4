// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/milestones/MilestonesModel.h"
#include "core/state/AppState.h"
#include "ui/foundation/SecondaryWindow.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace larkwell::ui {

class EntryComboBox;
class LinkLabel;
class SecondTimer;

// The milestones window: for the person selected in the main window, the schedule of milestones
// with the next one picked out, the current and the old smoking stats, the pension projection,
// the nine target calculators and the two settings that feed them (minutes of time / life per
// cigarette and an interest rate). Everything it shows comes from a MilestonesModel.
//
// Built afresh each time it opens and closed as soon as another window of the program becomes
// active: the main window creates it with Qt::WA_DeleteOnClose and calls show().
class MilestonesWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    MilestonesWindow(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
                     QWidget *parent = nullptr);
    ~MilestonesWindow() override;

    [[nodiscard]] const MilestonesModel &model() const noexcept { return model_; }
    // Whether the activation has built the lists.
    [[nodiscard]] bool activated() const noexcept { return activated_; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private slots:
    // The "Time / Life Saved" Explained... link.
    void showTimeLifeExplanation();

  private:
    void buildControls();
    void activate();

    // Shows what the model holds; a list is refilled only when its revision changed.
    void render();
    void nameListsAfterHeadings();
    void showSchedule();
    void showStartDateButton();
    void fitTargetIntroduction();

    void onReminderTick();
    void onRateTyped(const QString &text);
    void onRatePicked(const QString &text);
    void onMinutesPicked(const QString &text);
    // Stores what was typed into the minutes field (Enter, or the focus leaving it for another
    // control); true when it was taken.
    bool commitTypedMinutes();
    void onSchedulePressed();
    void onTarget(TargetKind kind);
    void onChangeStartDate();
    void onPrint();
    void onCopy();
    // Saves the coming milestones as an iCalendar file where the person chooses.
    void onAddToCalendar();

    AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    MainWindowLink &main_;
    MilestonesModel model_;
    bool minutesTyped_ = false; // the minutes field holds typing not yet stored
    bool activationQueued_ = false;
    bool activated_ = false;
    MilestonesModel::Revisions shown_{~0U, ~0U, ~0U, ~0U}; // nothing shown yet

    QLabel *scheduleHeading = nullptr;          // Label16: heading of the schedule
    QListWidget *scheduleList = nullptr;        // List3: the schedule
    QPushButton *calendarButton = nullptr;      // "Add to calendar…": the coming milestones
    QLabel *targetIntroductionLabel = nullptr;  // Label10: introduces the target links
    std::array<LinkLabel *, 9> targetLinks{};   // Label1 to Label9: the target calculators
    QLabel *minutesCaption = nullptr;           // Label20: "Time / Life Saved Per Minute"
    EntryComboBox *minutesField = nullptr;      // Combo2: minutes per cigarette
    LinkLabel *timeLifeExplainedLink = nullptr; // Label15: "Time / Life Saved" Explained...
    QLabel *oldStatsHeading = nullptr;          // Label19: "Old Smoking Stats"
    QListWidget *oldStatsList = nullptr;        // List2: old smoking stats
    QPushButton *startDateButton = nullptr;     // Command4: "Change Start Date"
    QLabel *currentStatsHeading = nullptr;      // Label18: "Current Quit Stats"
    QListWidget *currentStatsList = nullptr;    // List5: current quit stats
    QLabel *pensionHeading = nullptr;           // Label17: "Your Pension for Quitting"
    QListWidget *pensionList = nullptr;         // List4: pension report
    QLabel *rateCaption = nullptr;              // Label13: "Interest Rate"
    EntryComboBox *rateField = nullptr;         // Combo1: interest rate in percent
    QLabel *percentLabel = nullptr;             // Label14: "%"
    QPushButton *printButton = nullptr;         // Command2: "Print"
    QPushButton *copyButton = nullptr;          // Command3: "Copy To Clipboard"
    QPushButton *returnButton = nullptr;        // Command1: "Return"
    SecondTimer *reminderTimer = nullptr;       // Timer1: the start-date reminder
};

} // namespace larkwell::ui
