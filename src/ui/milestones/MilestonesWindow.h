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
    void showSchedule();
    void showStartDateButton();
    void fitTargetIntroduction();

    void onReminderTick();
    void onRateTyped(const QString &text);
    void onRatePicked(const QString &text);
    void onMinutesPicked(const QString &text);
    void onMinutesKey(const QKeyEvent *event);
    void onSchedulePressed();
    void onTarget(TargetKind kind);
    void onChangeStartDate();
    void onPrint();
    void onCopy();

    AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    MainWindowLink &main_;
    MilestonesModel model_;
    bool activationQueued_ = false;
    bool activated_ = false;
    MilestonesModel::Revisions shown_{~0U, ~0U, ~0U, ~0U}; // nothing shown yet

    QLabel *Label16 = nullptr;                 // heading of the schedule
    QListWidget *List3 = nullptr;              // the schedule
    QLabel *Label10 = nullptr;                 // introduces the target links
    std::array<LinkLabel *, 9> targetLinks_{}; // Label1 to Label9
    QLabel *Label20 = nullptr;                 // "Time / Life Saved Per Minute"
    EntryComboBox *Combo2 = nullptr;           // minutes per cigarette
    LinkLabel *Label15 = nullptr;              // "Time / Life Saved" Explained...
    QLabel *Label19 = nullptr;                 // "Old Smoking Stats"
    QListWidget *List2 = nullptr;              // old smoking stats
    QPushButton *Command4 = nullptr;           // "Change Start Date"
    QLabel *Label18 = nullptr;                 // "Current Quit Stats"
    QListWidget *List5 = nullptr;              // current quit stats
    QLabel *Label17 = nullptr;                 // "Your Pension for Quitting"
    QListWidget *List4 = nullptr;              // pension report
    QLabel *Label13 = nullptr;                 // "Interest Rate"
    EntryComboBox *Combo1 = nullptr;           // interest rate in percent
    QLabel *Label14 = nullptr;                 // "%"
    QPushButton *Command2 = nullptr;           // "Print"
    QPushButton *Command3 = nullptr;           // "Copy To Clipboard"
    QPushButton *Command1 = nullptr;           // "Return"
    SecondTimer *Timer1 = nullptr;             // the start-date reminder
};

} // namespace larkwell::ui
