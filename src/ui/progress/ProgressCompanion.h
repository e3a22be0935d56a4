// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/progress/DesktopNotifications.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/state/AppState.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace larkwell::ui {

class ProgressWindowFactory;

// What the main window hands over to the progress features that run while the program runs:
// the milestone notifications, the tray icon and the progress window, which it loads when it is
// first opened.
class ProgressCompanion : public QObject, private DesktopNotifications {
    Q_OBJECT
  public:
    // What the tray icon's menu, and a click on a notification, do.
    struct TrayActions {
        std::function<void()> showMainWindow;
        std::function<void()> copyToClipboard;
        std::function<void()> quit;         // asks the program's exit question
        std::function<void()> openCravings; // the cravings window of the selected row
        std::function<void()> openProgress; // the progress window of the selected row
        // The milestones window of a row, in front of the program.
        std::function<void(int row)> openMilestones;
    };

    // How long "Pause notifications for an hour" holds them back.
    static constexpr int pauseSeconds = 3600;

    ProgressCompanion(const AppState &state, UiServices &ui, const Clock &clock,
                      QObject *parent = nullptr);
    ~ProgressCompanion() override;

    // What the tray icon's menu does from now on; nothing until they are set.
    void setTrayActions(TrayActions actions);

    // Puts the program's icon in the tray where the desktop has one, and from then on looks
    // for a tray that starts later now and then. Not done at construction: the tray and the
    // bus behind it take a while, which the first frame should not wait for.
    void showTrayIcon();

    // Called after every tick that computed the figures: milestones reached, the end of a
    // pause, the tray's text.
    void afterTick();

    // The tray icon's menu, made when first asked for (also where there is no tray).
    [[nodiscard]] QMenu *trayMenu();
    // Pauses the notifications for an hour from now, or resumes them while they are paused.
    void togglePause();

    // What a click on a notification does: the milestones of the person it tells about, if
    // that person is still in the table, else the main window.
    void showSubject(const NotificationSubject &subject);

    // Opens the progress window afresh for the selected person; a message says why not when
    // the window cannot be loaded.
    void openProgressWindow(QWidget *parent);
    [[nodiscard]] QWidget *progressWindow() const { return window_.data(); }

    [[nodiscard]] MilestoneNotifier &notifier() { return notifier_; }
    // Where notifications go (the session bus's notification service unless a test sets one).
    void setDesktopNotifications(std::unique_ptr<DesktopNotifications> desktop);
    // Where the progress window's plugin is looked for, first to last.
    void setPluginSearchPath(QStringList directories);
    [[nodiscard]] QSystemTrayIcon *trayIcon() const { return tray_; }

    // The text of the tray icon's tooltip, which says until when notifications are paused.
    [[nodiscard]] static std::string trayToolTip(const AppState &state,
                                                 std::optional<DateTime> pausedUntil = {});

  private:
    void notify(std::string_view summary, std::string_view body,
                const NotificationSubject &subject) override;
    void makeTrayIconWhereThereIsATray();
    void showPauseState();
    [[nodiscard]] ProgressWindowFactory *loadFactory();

    const AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    TrayActions actions_;
    std::unique_ptr<DesktopNotifications> desktop_;
    MilestoneNotifier notifier_;

    QSystemTrayIcon *tray_ = nullptr;
    std::unique_ptr<QMenu> trayMenu_;
    QAction *pauseItem_ = nullptr; // "Pause notifications for an hour" or "Resume notifications"
    std::optional<DateTime> shownPause_; // the end of the pause the menu and tooltip show
    std::string shownToolTip_;
    QElapsedTimer sinceTrayLooked_; // a tray that appears later is looked for now and then

    QStringList pluginPath_;
    ProgressWindowFactory *factory_ = nullptr;
    bool factoryIsOtherBuild_ = false; // the plugin found is of another build of the program
    QPointer<QWidget> window_;
};

} // namespace larkwell::ui
