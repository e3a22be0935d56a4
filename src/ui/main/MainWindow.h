// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Pictures.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/main/TickTimer.h"
#include "ui/services/ProgramPlugin.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <future>
#include <string>
#include <utility>

class QSessionManager;

namespace larkwell::ui {

class LabelGrid;
class ProgressCompanion;

// The main window: the live figures of up to ten people with the group totals, the selected
// person's quit data and the links to every other window. It works on the program's one
// AppState and its progress features, which its owner keeps alive longer than the window and
// every window it opens; closing it asks for confirmation and ends the program.
class MainWindow : public QWidget, public MainWindowLink {
    Q_OBJECT
  public:
    MainWindow(AppState &state, ProgressCompanion &progress, UiServices &ui, const Clock &clock,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] AppState &state() { return state_; }
    [[nodiscard]] const AppState &state() const { return state_; }

    // What a Yes to the exit question does; by default every window goes and the event loops
    // end. Tests put an observer here.
    void setProgramEnder(std::function<void()> ender);

    // The entry window while it is open.
    [[nodiscard]] QWidget *entryWindow() const {
        return entryWindow_.isNull() || entryWindow_->isHidden() ? nullptr : entryWindow_.data();
    }
    // Opens the entry window, or brings it to the front when it is open already.
    void openEntryWindow();
    // Opens the milestones window for the selected person, or explains why not.
    void openMilestones();
    // A click on a notification about the person of `row`: the program comes to the front with
    // that person's milestones, unless a question is waiting for an answer, which comes first.
    void openMilestonesFromOutside(int row);
    // The milestones window while it is open.
    [[nodiscard]] QWidget *milestonesWindow() const {
        return milestonesWindow_.isNull() || milestonesWindow_->isHidden()
                   ? nullptr
                   : milestonesWindow_.data();
    }
    // The journal window while it is open.
    [[nodiscard]] QWidget *journalWindow() const {
        return journalWindow_.isNull() || journalWindow_->isHidden() ? nullptr
                                                                     : journalWindow_.data();
    }
    // The "Journal Entry" link: the selected row's journal window, or why not.
    void openJournal();
    // The clipboard settings window while it is open.
    [[nodiscard]] QWidget *clipboardWindow() const {
        return clipboardWindow_.isNull() || clipboardWindow_->isHidden() ? nullptr
                                                                         : clipboardWindow_.data();
    }
    // Opens the clipboard settings window for the selected row, built afresh.
    void openClipboardSettings();
    // Open a fresh information or about window; one that is open already goes first.
    void openInformationWindow();
    void openAboutWindow();
    // The information window and the about window while they are open.
    [[nodiscard]] QWidget *informationWindow() const { return informationWindow_.data(); }
    [[nodiscard]] QWidget *aboutWindow() const { return aboutWindow_.data(); }
    // The "Progress Charts" link: the progress window for the selected person, or why not.
    void openProgress();
    // The "Cravings & Slips" link (also in the tray menu and the progress window): the selected
    // row's cravings window, or why not.
    void openCravings();
    // The cravings window while it is open.
    [[nodiscard]] QWidget *cravingsWindow() const {
        return cravingsWindow_.isNull() || cravingsWindow_->isHidden() ? nullptr
                                                                       : cravingsWindow_.data();
    }
    // The notifications, the tray icon and the progress window.
    [[nodiscard]] ProgressCompanion &progress() const { return progress_; }
    // The "Backup & Export" link: the backup window, built afresh.
    void openBackupWindow();
    [[nodiscard]] QWidget *backupWindow() const { return backupWindow_.data(); }
    // Where the backup window's plugin is looked for: the program's plugin directories unless a
    // test names others.
    void setBackupPluginPath(QStringList directories) {
        backupPluginPath_ = std::move(directories);
    }
    // Asks the exit question; true when the user wants to end the program.
    bool confirmExit();
    // A later start on this data folder: the main window comes forward, and with it the
    // secondary window or dialog open over it, which stays the active one (activating the main
    // window would close it, and what was typed there).
    void bringToFront();
    // The tray's "Progress Charts": the progress window in front of the program.
    void openProgressFromOutside();

    void selectRowFromOtherWindow(int row) override;
    [[nodiscard]] QColor currentBackgroundColor() const override;
    void endProgram() override;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The background picture, and what kept it from loading when it did not.
    using LoadedPicture = std::pair<QImage, PictureProblem>;

    // For a window asked for from outside (the tray, a notification): the main window comes
    // back from the task bar; false, with the question in front, while a question waits.
    bool comeForwardForAWindow();

    void buildControls();
    void layOutGrid();
    void startUp(std::future<LoadedPicture> picture);
    void loadPicture(std::future<LoadedPicture> picture);
    void applyBackgroundColor();

    void onTimer();
    void handleTickOutcome(TickOutcome outcome);
    void showTick();
    void showSelectedPerson();
    void runSelection(int row);
    void onDecimalLinkClicked();
    void onColorLinkClicked();
    void onCloudExplanationClicked();
    void onTimeLifeLinkClicked();
    void onCopyLinkClicked();
    void onGroupCopyLinkClicked();
    void onChangeClipboardLinkClicked();
    void onReferencesClicked();
    void onCommitDataRequest(QSessionManager &manager);
    void hoverAt(const QWidget *area);
    // The grid's label of cell (row, column).
    [[nodiscard]] QLabel *cellAt(int row, int column) const {
        return gridCells.at(static_cast<std::size_t>(statsCellIndex(row, column)));
    }
    void placeNowLabel();

    UiServices &ui_;
    const Clock &clock_;
    AppState &state_;
    ProgressCompanion &progress_; // notifications, tray icon, progress window
    std::function<void()> ender_;

    QImage picture_;                      // clouds.bmp, drawn behind everything when it loads
    QPointer<QWidget> entryWindow_;       // the entry window while it is open
    QPointer<QWidget> informationWindow_; // the information window while it is open
    QPointer<QWidget> aboutWindow_;       // the about window while it is open
    QElapsedTimer lastEntryRaise_;        // raising the entry window is throttled
    // A free row invites the person to enter data: the entry window opens once when one becomes
    // selected, and closing it without filling the row goes back to the row selected before.
    // Without this, the next tick would reopen it for ever and trap a keyboard user.
    int rowBeforeFree_ = -1;           // the last row with a person before the free one, or -1
    bool entryOfferedForFree_ = false; // the entry window has opened for this free row
    void onEntryWindowGone();
    bool ticking_ = false;    // a tick runs (its message may open a nested event loop)
    bool tickAgain_ = false;  // a tick was asked for while one ran
    bool askingExit_ = false; // the exit question is open
    bool ending_ = false;     // the program is ending: close without asking

    QPointer<QWidget> journalWindow_;  // the journal window while it is open
    QPointer<QWidget> cravingsWindow_; // the cravings window while it is open
    QPointer<QWidget> backupWindow_;   // the backup window while it is open
    QStringList backupPluginPath_ = programPluginDirectories();
    QPointer<QWidget> clipboardWindow_; // the clipboard settings window while it is open

    // The milestones window while it is open.
    QPointer<QWidget> milestonesWindow_;

    // What the labels show, as the core's Windows-1252 texts, so a label is only touched when
    // its text really changes (a repaint on every tick would cost a whole core).
    std::array<std::string, statsCellCount> shownCells_;
    std::array<std::string, 3> shownTotals_;
    std::array<std::string, 5> shownPerson_;
    std::string shownNow_;
    std::string shownCaption_;
    std::string shownTimeLifeSaved_;

    QLabel *bannerImage = nullptr;      // Image1: the product-name banner
    QLabel *creditLabel = nullptr;      // Label30: credit line under the banner
    QLabel *nameHeader = nullptr;       // Label28: column header "Name"
    QLabel *cigarettesHeader = nullptr; // Label6: column header "Cigarettes not smoked"
    QLabel *moneyHeader = nullptr;      // Label7: column header "Money Saved"
    QLabel *timeHeader = nullptr;       // Label26: column header "Has not smoked for:"
    QLabel *headerRule = nullptr;       // Label29: rule under the headers
    std::array<QRadioButton *, personCount>
        rowOptions{};                     // Option1(0..9): one per grid row: selects the row
    QButtonGroup *optionGroup_ = nullptr; // makes the ten option buttons one group
    LabelGrid *grid_ = nullptr;           // the rows as a screen reader's table
    std::array<QLabel *, statsCellCount> gridCells{}; // Label33(0..39): the grid, by statsCellIndex
    QLabel *totalsCaption = nullptr;                  // Label38: caption of the totals row
    QLabel *totalCigarettesLabel = nullptr;    // Label34: group total of cigarettes not smoked
    QLabel *totalMoneyLabel = nullptr;         // Label35: group total of money saved
    QLabel *totalTimeLabel = nullptr;          // Label36: group total of time not smoked
    QLabel *quitInformationBox = nullptr;      // Label17: "Quit Information" box
    QLabel *nameCaption = nullptr;             // Label16: caption "Name:"
    QLabel *quitDateCaption = nullptr;         // Label1: caption "Quit Date:"
    QLabel *quitTimeCaption = nullptr;         // Label2: caption "Quit Time:"
    QLabel *cigarettesPerDayCaption = nullptr; // Label3: caption "Cigarettes per day:"
    QLabel *costPerPackCaption = nullptr;      // Label4: caption "Cost per pack of 20:"
    QLabel *selectedNameLabel = nullptr;       // Label18: selected person's name (20 characters)
    QLabel *selectedQuitDateLabel = nullptr;   // Label19: selected person's quit date
    QLabel *selectedQuitTimeLabel = nullptr;   // Label20: selected person's quit time
    QLabel *selectedCigarettesLabel = nullptr; // Label21: selected person's cigarettes per day
    QLabel *selectedCostLabel = nullptr;       // Label27: selected person's cost per pack
    LinkLabel *changeQuitDataLink = nullptr;   // Label12: link: open the entry window
    LinkLabel *copyLink = nullptr;             // Label10: link: copy to clipboard
    LinkLabel *groupCopyLink = nullptr;        // Label37: link: copy the group clipboard
    LinkLabel *changeClipboardLink = nullptr;  // Label11: link: clipboard settings
    LinkLabel *decimalsLink = nullptr;         // Label25: link: more or fewer decimal places
    LinkLabel *milestonesLink = nullptr;       // Label9: link: personal milestones
    LinkLabel *backgroundColorLink = nullptr;  // Label15: link: next background colour
    LinkLabel *noCloudsLink = nullptr;         // Label32: link: why there is no cloud picture
    LinkLabel *informationLink = nullptr;      // Label41: link: information window
    LinkLabel *timeLifeLink = nullptr;         // Label42: link: time / life saved
    LinkLabel *progressLink = nullptr;         // Label43: link: progress charts
    LinkLabel *cravingsLink = nullptr;         // Label44: link: cravings and slips
    LinkLabel *backupLink = nullptr;           // link: backup and export
    QLabel *timeLifeSavedHolder = nullptr; // Label5: hidden holder of the time / life saved text
    LinkLabel *journalLink = nullptr;      // Label31: link: journal entry
    LinkLabel *aboutLink = nullptr;        // Label13: link: about window
    LinkLabel *referencesLink = nullptr;   // Label40: link: references
    QLabel *quitButtonFrame = nullptr;     // Label14: dark red frame behind the Quit button
    QPushButton *quitButton = nullptr;     // Command1: Quit: asks and ends the program
    QLabel *nowLabel = nullptr;            // Label24: the current date and time
    TickTimer *tickTimer =
        nullptr; // Timer1: runs the statistics tick each second and after any input
    QLineEdit *clipboardText = nullptr;      // Text1: hidden clipboard working text
    QLineEdit *groupClipboardText = nullptr; // Text2: hidden group clipboard working text
};

} // namespace larkwell::ui
