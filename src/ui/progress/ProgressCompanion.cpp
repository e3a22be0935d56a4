// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ProgressCompanion.h"

#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/progress/NotificationSetting.h"
#include "ui/desktop/ProgramIcon.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/progress/DBusNotifications.h"
#include "ui/progress/ProgressWindowFactory.h"
#include "ui/services/ProgramPlugin.h"

#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include <utility>

namespace larkwell::ui {

namespace {

// A desktop whose tray starts after the program is looked at again this often.
constexpr qint64 trayLookInterval = qint64{60} * 1000;

constexpr const char *windowMissingText = QT_TRANSLATE_NOOP(
    "larkwell::ui::ProgressCompanion",
    "The progress charts cannot be shown: a part of the program is missing or damaged. "
    "Installing the program again puts it back.");

} // namespace

// The notifier is handed this object as its DesktopNotifications, so a milestone it tells arrives
// in notify() and goes on to whatever desktop_ holds at that moment.
ProgressCompanion::ProgressCompanion(const AppState &state, UiServices &ui, const Clock &clock,
                                     QObject *parent)
    : QObject(parent), state_(state), ui_(ui), clock_(clock), notifier_(*this) {
    // The concrete type is kept until the signal is connected, because desktop_ only knows the
    // DesktopNotifications interface, which has no activated(). The object gets no parent, since
    // the unique_ptr owns it.
    auto desktop = std::make_unique<DBusNotifications>();
    connect(desktop.get(), &DBusNotifications::activated, this, &ProgressCompanion::showSubject);
    desktop_ = std::move(desktop);
    notifier_.setChoice(readNotificationChoice());
    pluginPath_ = programPluginDirectories();
}

// The window holds references to notifier_ and the other services, so it goes before the members
// do. Its QPointer is null if it was already destroyed, which makes the delete harmless. The tray
// icon has no parent and does not own its context menu, so it is deleted here, while trayMenu_
// still exists.
ProgressCompanion::~ProgressCompanion() {
    delete window_.data();
    delete tray_;
}

// May be called after the menu was made: the items look into actions_ when they are chosen.
void ProgressCompanion::setTrayActions(TrayActions actions) {
    actions_ = std::move(actions);
}

// The former object is destroyed along with its connection to showSubject(); clicks on the new one
// are not connected here.
void ProgressCompanion::setDesktopNotifications(std::unique_ptr<DesktopNotifications> desktop) {
    desktop_ = std::move(desktop);
}

// Has an effect only until the plugin has been loaded, since loadFactory() keeps the factory it
// found.
void ProgressCompanion::setPluginSearchPath(QStringList directories) {
    pluginPath_ = std::move(directories);
}

void ProgressCompanion::notify(std::string_view summary, std::string_view body,
                               const NotificationSubject &subject) {
    if (desktop_) {
        desktop_->notify(summary, body, subject);
    }
}

// Tries the remembered row first, then searches the table by name. If the subject was in row 2 and
// the same name now stands in row 5, row 5 is opened. A subject without a row, or whose name is
// gone, leads to the main window.
void ProgressCompanion::showSubject(const NotificationSubject &subject) {
    // Rows may have been freed or refilled since: the name tells whether it is still the one.
    const auto isSubject = [&](int row) {
        const PersonRow &person = state_.table[row];
        return !person.isFree() && person.name == subject.name;
    };
    std::optional<int> row;
    // The range is checked before isSubject() indexes the table with the row.
    if (subject.row && *subject.row >= 0 && *subject.row < personCount && isSubject(*subject.row)) {
        row = subject.row;
    } else if (subject.row) {
        // The search ends at the first match, so the lowest row wins where two people share a
        // name.
        for (int r = 0; r < personCount && !row; ++r) {
            if (isSubject(r)) {
                row = r;
            }
        }
    }
    // A row that was found still falls through to the main window while openMilestones is not set.
    if (row && actions_.openMilestones) {
        actions_.openMilestones(*row);
    } else if (actions_.showMainWindow) {
        actions_.showMainWindow();
    }
}

std::string ProgressCompanion::trayToolTip(const AppState &state,
                                           std::optional<DateTime> pausedUntil) {
    const PersonRow &row = state.table[state.selectedRow];
    std::string tip = row.isFree() || row.timeNotSmokedText.empty()
                          ? std::string(applicationTitle)
                          : row.name + ": " + row.timeNotSmokedText;
    if (pausedUntil) {
        tip += '\n';
        // 24-hour hh:mm in every language.
        tip += fromQt(tr("Notifications paused until %1")
                          .arg(toQt(formatValue(*pausedUntil, "hh:mm:ss").substr(0, 5))));
    }
    return tip;
}

void ProgressCompanion::togglePause() {
    if (notifier_.pausedUntil()) {
        notifier_.resume();
    } else {
        // The clock and the date arithmetic run guarded. If they fail no pause begins, and
        // showPauseState() below still shows what the notifier really holds.
        guarded([&] {
            const DateTime now = clock_.now();
            notifier_.pause(now, dateAdd(DateUnit::Second, pauseSeconds, now));
        });
    }
    showPauseState();
}

void ProgressCompanion::showPauseState() {
    shownPause_ = notifier_.pausedUntil();
    if (pauseItem_ != nullptr) {
        pauseItem_->setText(shownPause_ ? tr("Resume notifications")
                                        : tr("Pause notifications for an hour"));
        // Nothing to pause while no milestone is told.
        pauseItem_->setEnabled(shownPause_ || notifier_.choice() != NotificationChoice::None);
    }
    if (tray_ != nullptr) {
        shownToolTip_ = trayToolTip(state_, shownPause_);
        tray_->setToolTip(toQt(shownToolTip_));
    }
}

void ProgressCompanion::afterTick() {
    // A notification is a courtesy; it never stops the tick.
    guarded([&] { notifier_.check(state_.table, clock_.now()); });
    if (notifier_.pausedUntil() != shownPause_) {
        showPauseState(); // the pause ended by itself
    }
    // The timer is invalid until showTrayIcon() has looked once, so ticks before that never create
    // the icon.
    if (tray_ == nullptr && sinceTrayLooked_.isValid() &&
        sinceTrayLooked_.hasExpired(trayLookInterval)) {
        makeTrayIconWhereThereIsATray();
    }
    if (tray_ != nullptr) {
        const std::string tip = trayToolTip(state_, shownPause_);
        // The text is handed to the desktop only when it differs from the one shown, not on every
        // tick.
        if (tip != shownToolTip_) {
            shownToolTip_ = tip;
            tray_->setToolTip(toQt(tip));
        }
    }
}

void ProgressCompanion::showTrayIcon() {
    if (tray_ == nullptr) {
        makeTrayIconWhereThereIsATray();
    }
}

void ProgressCompanion::makeTrayIconWhereThereIsATray() {
    // Restarted on a failed look too, so the next one comes a full interval later.
    sinceTrayLooked_.start();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return; // no tray on this desktop (or none yet)
    }
    tray_ = new QSystemTrayIcon(programIcon());
    tray_->setObjectName(QStringLiteral("trayIcon"));
    // tray_ is already set here, so making the menu also sets the tooltip through
    // showPauseState(). A menu made earlier skips that, which is why the tooltip is set again
    // below.
    tray_->setContextMenu(trayMenu());
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a plain click raises the main window; the context menu opens by itself.
                if (reason == QSystemTrayIcon::Trigger && actions_.showMainWindow) {
                    actions_.showMainWindow();
                }
            });
    shownToolTip_ = trayToolTip(state_, shownPause_);
    tray_->setToolTip(toQt(shownToolTip_));
    tray_->show();
}

QMenu *ProgressCompanion::trayMenu() {
    if (trayMenu_) {
        return trayMenu_.get();
    }
    trayMenu_ = std::make_unique<QMenu>();
    trayMenu_->setObjectName(QStringLiteral("trayMenu"));
    // Each item runs the action set when it is chosen, not when the menu was made.
    using Action = std::function<void()> TrayActions::*;
    const auto add = [this](const QString &text, const char *name, Action action) {
        QAction *item = trayMenu_->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, action] {
            if (actions_.*action) {
                (actions_.*action)();
            }
        });
    };
    add(tr("Show Larkwell"), "showItem", &TrayActions::showMainWindow);
    add(tr("Progress Charts"), "progressItem", &TrayActions::openProgress);
    add(tr("Copy to clipboard"), "copyItem", &TrayActions::copyToClipboard);
    // On Wayland a program may set the clipboard only while one of its windows has the
    // keyboard, and the tray's menu belongs to the desktop's shell: the copy would be lost
    // there, so it is not offered (the main window's link copies).
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        trayMenu_->actions().constLast()->setVisible(false);
    add(tr("Cravings && Slips"), "cravingsItem", &TrayActions::openCravings);
    trayMenu_->addSeparator();
    pauseItem_ = trayMenu_->addAction(QString());
    pauseItem_->setObjectName(QStringLiteral("pauseItem"));
    connect(pauseItem_, &QAction::triggered, this, &ProgressCompanion::togglePause);
    // The choice may have changed in the progress window since the menu was last shown.
    connect(trayMenu_.get(), &QMenu::aboutToShow, this, &ProgressCompanion::showPauseState);
    trayMenu_->addSeparator();
    add(tr("Quit"), "quitItem", &TrayActions::quit);
    showPauseState();
    return trayMenu_.get();
}

ProgressWindowFactory *ProgressCompanion::loadFactory() {
    if (factory_ == nullptr) {
        const ProgramPluginLoad load =
            loadProgramPlugin(pluginPath_, QStringLiteral(LARKWELL_PROGRESS_PLUGIN),
                              LarkwellProgressWindowFactory_iid);
        factoryIsOtherBuild_ = load.outcome == ProgramPluginLoad::Outcome::OtherBuild;
        factory_ = qobject_cast<ProgressWindowFactory *>(load.root);
    }
    return factory_;
}

void ProgressCompanion::openProgressWindow(QWidget *parent) {
    // The window reports its own failures; one that cannot be built has nothing to say.
    guarded([&] {
        QWidget *window = nullptr;
        {
            // Loading the charts the first time and building the curves takes a moment.
            WaitCursor wait;
            ProgressWindowFactory *factory = loadFactory();
            if (factory != nullptr) {
                window = factory->createProgressWindow({state_, ui_, clock_, notifier_,
                                                        actions_.openCravings,
                                                        std::string(shownStyle().code)},
                                                       parent);
            }
        }
        if (window == nullptr && factoryIsOtherBuild_) {
            offerRestartAfterUpdate(ui_);
            return;
        }
        if (window == nullptr) {
            ui_.messageBox(fromQt(tr(windowMissingText)));
            return;
        }
        showFreshWindow(window_, window);
    });
}

} // namespace larkwell::ui
