// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Pictures.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/main/LinkBlock.h"
#include "ui/main/PeopleGrid.h"
#include "ui/main/QuitInformationPanel.h"
#include "ui/main/TickTimer.h"
#include "ui/main/WindowRegistry.h"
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
#include <memory>
#include <string>
#include <utility>

class QSessionManager;

namespace larkwell::ui {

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

    // The window `id` while it is open and shown; the progress window while its companion
    // shows it.
    [[nodiscard]] QWidget *shownWindow(WindowId id) const;
    // The window `id` while it is in its slot: also when it was closed and waits to be deleted.
    [[nodiscard]] QWidget *windowInSlot(WindowId id) const {
        return slots_.at(static_cast<std::size_t>(id)).data();
    }

    // What the window's link does: the window's own rule where the registry names one, else the
    // window built afresh in its slot.
    void openWindow(WindowId id);

    // Opens the entry window, or brings it to the front when it is open already.
    void openEntryWindow();
    [[nodiscard]] QWidget *entryWindow() const { return shownWindow(WindowId::Entry); }
    // Opens the milestones window for the selected person, or explains why not.
    void openMilestones();
    // A click on a notification about the person of `row`: the program comes to the front with
    // that person's milestones, unless a question is waiting for an answer, which comes first.
    void openMilestonesFromOutside(int row);
    [[nodiscard]] QWidget *milestonesWindow() const { return shownWindow(WindowId::Milestones); }
    // The "Journal Entry" link: the selected row's journal window, or why not.
    void openJournal();
    [[nodiscard]] QWidget *journalWindow() const { return shownWindow(WindowId::Journal); }
    // Opens the clipboard settings window for the selected row, built afresh.
    void openClipboardSettings();
    [[nodiscard]] QWidget *clipboardWindow() const {
        return shownWindow(WindowId::ClipboardSettings);
    }
    // Open a fresh information or about window; one that is open already goes first.
    void openInformationWindow();
    void openAboutWindow();
    [[nodiscard]] QWidget *informationWindow() const { return windowInSlot(WindowId::Information); }
    [[nodiscard]] QWidget *aboutWindow() const { return windowInSlot(WindowId::About); }
    // The "Progress Charts" link: the progress window for the selected person, or why not.
    void openProgress();
    // The "Cravings & Slips" link (also in the tray menu and the progress window): the selected
    // row's cravings window, or why not.
    void openCravings();
    [[nodiscard]] QWidget *cravingsWindow() const { return shownWindow(WindowId::Cravings); }
    // The notifications, the tray icon and the progress window.
    [[nodiscard]] ProgressCompanion &progress() const { return progress_; }
    // The "Backup & Export" link: the backup window, built afresh.
    void openBackupWindow();
    [[nodiscard]] QWidget *backupWindow() const { return windowInSlot(WindowId::Backup); }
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

    // Data files replaced or changed from outside (the sync, an editor; names relative to the
    // data folder): what depends on them is read again, as after Accept. Windows with their own
    // copy of what they edit keep what was typed there.
    void reloadAfterOutsideChange(const QStringList &names);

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
    void buildHeading();
    void buildFooter();
    void connectLinks();
    void orderTabs();
    void startUp(std::future<LoadedPicture> picture);
    void loadPicture(std::future<LoadedPicture> picture);
    void applyBackgroundColor();
    // Builds the window `id` with its factory and shows it in its slot, the one there before
    // closing first; says so when it cannot be built.
    void openInSlot(WindowId id);

    void onTimer();
    void handleTickOutcome(TickOutcome outcome);
    void showTick();
    void showCaption();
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
    void placeNowLabel();

    UiServices &ui_;
    const Clock &clock_;
    AppState &state_;
    ProgressCompanion &progress_; // notifications, tray icon, progress window
    std::function<void()> ender_;

    QImage picture_; // clouds.bmp, drawn behind everything when it loads
    // The windows while they are open, one slot for each kind (the progress window lives in
    // its companion).
    std::array<QPointer<QWidget>, windowIdCount> slots_;
    QStringList backupPluginPath_ = programPluginDirectories();
    QElapsedTimer lastEntryRaise_; // raising the entry window is throttled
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

    // What the labels show, as the core's texts, so a label is only touched when its text
    // really changes.
    std::string shownNow_;
    // The grid and the clock's text in the window's language (see shownGrid).
    StatsGrid shownGrid_;
    std::string shownNowText_;
    const StatsGrid &shownGrid();
    const std::string &shownNowText();
    std::string shownCaption_;
    std::string shownTimeLifeSaved_;

    QLabel *bannerImage = nullptr;                 // Image1: the product-name banner
    QLabel *creditLabel = nullptr;                 // Label30: credit line under the banner
    std::unique_ptr<PeopleGrid> people_;           // the rows, their headers and the totals
    std::unique_ptr<QuitInformationPanel> person_; // the "Quit Information" box
    std::unique_ptr<LinkBlock> links_;             // the links below the grid
    QLabel *timeLifeSavedHolder = nullptr; // Label5: hidden holder of the time / life saved text
    QLabel *quitButtonFrame = nullptr;     // Label14: dark red frame behind the Quit button
    QPushButton *quitButton = nullptr;     // Command1: Quit: asks and ends the program
    QLabel *nowLabel = nullptr;            // Label24: the current date and time
    TickTimer *tickTimer =
        nullptr; // Timer1: runs the statistics tick each second and after any input
    QLineEdit *clipboardText = nullptr;      // Text1: hidden clipboard working text
    QLineEdit *groupClipboardText = nullptr; // Text2: hidden group clipboard working text
};

} // namespace larkwell::ui
