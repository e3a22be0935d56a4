// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cravings/CravingRecord.h"
#include "core/cravings/CravingsModel.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/OutsideChanges.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/SecondaryWindow.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace larkwell::ui {

class BreathingCircle;
class CravingsChart;

// The cravings diary of the selected row: logs a craving (a digit for the intensity, a letter
// for the trigger and Enter), lists the cravings newest first, summarises the current attempt
// with a chart of cravings per day, lists the earlier attempts, and rides a craving out with a
// three-minute countdown and a breathing guide. A slip asks whether to keep the quit date or to
// start a new attempt; the new quit date goes to the people file, and the main window follows.
// Built afresh each time it opens; it closes as soon as another window of the program becomes
// active, and the countdown stops with it.
class CravingsWindow : public SecondaryWindow, public OutsideChangeListener {
    Q_OBJECT
  public:
    CravingsWindow(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
                   QWidget *parent = nullptr);
    ~CravingsWindow() override;

    [[nodiscard]] const CravingsModel &model() const noexcept { return model_; }
    [[nodiscard]] bool countdownRunning() const { return countdown_.isActive(); }
    // The length of "Ride it out", three minutes unless a test or a demonstration sets another.
    void setCountdownSeconds(int seconds) { countdownSeconds_ = seconds; }

    // The row's diary or attempts replaced from outside: the lists and figures show the files
    // anew; the form keeps what was entered.
    void dataFilesChangedOutside(const QStringList &names) override;

  protected:
    // Esc ends a countdown first, then closes the window.
    void escapePressed() override;
    void keyPressEvent(QKeyEvent *event) override;
    // Arrows and access keys on the intensity and trigger options choose through choose().
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void buildControls();
    QWidget *buildForm();
    QWidget *buildRidePanel();
    void reload();
    void showModel();
    // The figures that move with the clock: the summaries again at this moment, then shown.
    void showFigures();
    // The summaries, the chart and the current attempt as the model holds them.
    void showSummaries();
    void onSecond();
    void setStatus(const QString &text, bool failure);

    // The form's craving; nothing (and the status says why) while it is incomplete. `prompt`:
    // what is missing is the next step the person was led to, not a mistake.
    std::optional<CravingRecord> formRecord(bool prompt = false);
    void onLog();
    void clearForm();
    void onSlipToggled(bool on);
    // Checks `option` and gives it the focus. A screen reader speaks a radio button that gains
    // the focus, but not one that was checked where the focus already was: that choice is
    // announced.
    void choose(QAbstractButton *option);

    void onRideItOut();
    void onCountdownTick();
    void stopCountdown();
    // The person stops the ride: the countdown ends, and the focus goes back to Ride it out.
    void stopRide();
    void onRideAnswered(bool passed);

    AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    MainWindowLink &main_;
    int row_ = 0;
    CravingsModel model_;

    int countdownSeconds_;
    SecondTimer *secondTimer = nullptr;
    QTimer countdown_; // single shot, aimed at the next whole second of the countdown
    QElapsedTimer countdownElapsed_;
    int announcedMinutes_ = 0; // the whole minutes left that a screen reader was last told of

    QGroupBox *form = nullptr;
    QButtonGroup *intensityGroup = nullptr;
    std::array<QRadioButton *, 5> intensityOptions{};
    QButtonGroup *triggerGroup = nullptr;
    std::array<QRadioButton *, triggerNames.size()> triggerOptions{};
    QLineEdit *triggerDetails = nullptr;
    QLineEdit *noteField = nullptr;
    QCheckBox *slipOption = nullptr;
    QWidget *slipQuestion = nullptr;
    QRadioButton *keepQuitDateOption = nullptr;
    QRadioButton *newAttemptOption = nullptr;
    QPushButton *logButton = nullptr;
    QPushButton *rideButton = nullptr;
    QLabel *statusLabel = nullptr;

    class CravingListModel;
    CravingListModel *cravingRows_ = nullptr;
    QListView *cravingsList = nullptr;
    QLabel *paneHeading = nullptr; // what the pane beside the lists shows
    QStackedWidget *rightPane = nullptr;
    QLabel *summaryLabel = nullptr;
    CravingsChart *chart = nullptr;
    QListWidget *attemptsList = nullptr;
    QListWidgetItem *currentAttemptItem = nullptr; // the last row of attemptsList, if any

    QLabel *countdownLabel = nullptr;
    QLabel *breathLabel = nullptr;
    BreathingCircle *circle = nullptr;
    QPushButton *stopButton = nullptr;
    QWidget *passedQuestion = nullptr;
    QPushButton *passedButton = nullptr;
    QPushButton *notPassedButton = nullptr;
    QPushButton *closeButton = nullptr;
};

} // namespace larkwell::ui
