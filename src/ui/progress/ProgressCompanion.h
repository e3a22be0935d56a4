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
#include <string>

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
    // What the tray icon's menu does.
    struct TrayActions {
        std::function<void()> showMainWindow;
        std::function<void()> copyToClipboard;
        std::function<void()> quit; // asks the program's exit question
    };

    ProgressCompanion(const AppState &state, UiServices &ui, const Clock &clock,
                      QObject *parent = nullptr);
    ~ProgressCompanion() override;

    // What the tray icon's menu does from now on; nothing until they are set.
    void setTrayActions(TrayActions actions);

    // Called after every tick that computed the figures: milestones reached, the tray's text.
    void afterTick();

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

    // The text of the tray icon's tooltip.
    [[nodiscard]] static std::string trayToolTip(const AppState &state);

  private:
    void notify(std::string_view summary, std::string_view body) override;
    void makeTrayIconWhereThereIsATray();
    [[nodiscard]] ProgressWindowFactory *loadFactory();

    const AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    TrayActions actions_;
    std::unique_ptr<DesktopNotifications> desktop_;
    MilestoneNotifier notifier_;

    QSystemTrayIcon *tray_ = nullptr;
    std::unique_ptr<QMenu> trayMenu_;
    std::string shownToolTip_;
    QElapsedTimer sinceTrayLooked_; // a tray that appears later is looked for now and then

    QStringList pluginPath_;
    ProgressWindowFactory *factory_ = nullptr;
    QPointer<QWidget> window_;
};

} // namespace larkwell::ui
