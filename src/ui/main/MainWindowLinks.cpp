// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's links do: the windows they open, each in its slot, the clipboard and
// the display options.
#include "ui/main/MainWindow.h"

#include "core/clipboard/ClipboardSettings.h"
#include "core/clipboard/GroupClipboard.h"
#include "core/cravings/CravingsModel.h"
#include "core/foundation/Translate.h"
#include "core/info/About.h"
#include "core/journal/JournalModel.h"
#include "core/stats/DisplayOptions.h"
#include "ui/backup/BackupWindowFactory.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/main/TimeLifeSavedDialog.h"
#include "ui/progress/ProgressCompanion.h"
#include "ui/services/ProgramPlugin.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>

#include <initializer_list>
#include <utility>

namespace larkwell::ui {

void MainWindow::connectLinks() {
    const LinkBlock &l = *links_;
    connect(l.changeQuitData, &LinkLabel::clicked, this, [this] {
        // Building the entry window fills long drop-down lists.
        WaitCursor wait;
        openEntryWindow();
    });
    for (const auto &[link, action] :
         std::initializer_list<std::pair<LinkLabel *, void (MainWindow::*)()>>{
             {l.decimals, &MainWindow::onDecimalLinkClicked},
             {l.backgroundColor, &MainWindow::onColorLinkClicked},
             {l.noClouds, &MainWindow::onCloudExplanationClicked},
             {l.timeLife, &MainWindow::onTimeLifeLinkClicked},
             {l.copy, &MainWindow::onCopyLinkClicked},
             {l.groupCopy, &MainWindow::onGroupCopyLinkClicked},
             {l.changeClipboard, &MainWindow::onChangeClipboardLinkClicked},
             {l.references, &MainWindow::onReferencesClicked}})
        connect(link, &LinkLabel::clicked, this, action);
    for (const WindowEntry &entry : windowRegistry()) {
        if (LinkLabel *link = l.windowLink(entry.id))
            connect(link, &LinkLabel::clicked, this, [this, id = entry.id] { openWindow(id); });
    }
}

void MainWindow::openWindow(WindowId id) {
    const WindowEntry &entry = windowEntry(id);
    if (entry.open != nullptr)
        (this->*entry.open)();
    else
        guarded([&] { openInSlot(id); });
}

QWidget *MainWindow::shownWindow(WindowId id) const {
    if (id == WindowId::Progress)
        return progress_.progressWindow();
    QWidget *window = windowInSlot(id);
    return window == nullptr || window->isHidden() ? nullptr : window;
}

void MainWindow::openInSlot(WindowId id) {
    const WindowEntry &entry = windowEntry(id);
    if (entry.make == nullptr)
        return; // built elsewhere: the progress window by its companion
    bool pluginOfOtherBuild = false;
    QWidget *window = entry.make({.state = state_,
                                  .ui = ui_,
                                  .clock = clock_,
                                  .main = *this,
                                  .parent = this,
                                  .pluginPath = backupPluginPath_,
                                  .pluginOfOtherBuild = &pluginOfOtherBuild});
    if (window == nullptr && pluginOfOtherBuild) {
        offerRestartAfterUpdate(ui_);
        return;
    }
    if (window == nullptr) {
        // Only a window from a plugin can be missing.
        ui_.messageBox(backupWindowMissingText);
        return;
    }
    showFreshWindow(slots_.at(static_cast<std::size_t>(id)), window);
}

void MainWindow::openEntryWindow() {
    // The entry window reports its own failures; nothing more can be done here.
    guarded([&] {
        QPointer<QWidget> &slot = slots_.at(static_cast<std::size_t>(WindowId::Entry));
        if (!slot.isNull() && slot->isHidden()) {
            // Closed and waiting to be deleted: it does not come back.
            slot = nullptr;
        }
        if (!slot.isNull()) {
            if (slot->isActiveWindow()) {
                return;
            }
            // Raising sets off window events that ask for another tick; the window system needs
            // a moment to follow before it is asked again.
            if (lastEntryRaise_.isValid() && lastEntryRaise_.elapsed() < 250) {
                return;
            }
            lastEntryRaise_.start();
            slot->raise();
            slot->activateWindow();
            return;
        }
        lastEntryRaise_.start();
        openInSlot(WindowId::Entry);
        if (!slot.isNull())
            connect(slot.data(), &QObject::destroyed, this, &MainWindow::onEntryWindowGone);
    });
}

void MainWindow::onEntryWindowGone() {
    const int back = rowBeforeFree_;
    if (!state_.selectedPerson.quitDate.empty()) {
        rowBeforeFree_ = -1; // Accept gave the row a person, or another row was chosen there
        entryOfferedForFree_ = false;
        return;
    }
    if (back < 0)
        return; // nowhere to go back to: without a person the entry window stays the way on
    if (back >= personCount || selectedPersonOf(state_.table[back]).quitDate.empty()) {
        rowBeforeFree_ = -1; // the row has no person any more: nowhere to go back to
        return;
    }
    // The focus was on the free row's button; it follows the selection back, so a keyboard
    // user hears where they are.
    bool focusOnRows = false;
    for (int r = 0; r < personCount; ++r)
        focusOnRows = focusOnRows || focusWidget() == people_->option(r);
    QRadioButton *option = people_->option(back);
    option->setChecked(true);
    if (focusOnRows)
        option->setFocus(Qt::OtherFocusReason);
}

void MainWindow::openMilestones() {
    guarded([&] {
        if (mayOpenPersonWindow(state_, people_->checkedRow(), PersonWindow::Milestones, ui_))
            openInSlot(WindowId::Milestones);
    });
}

bool MainWindow::comeForwardForAWindow() {
    if (QApplication::activeModalWidget() != nullptr) {
        bringToFront(); // the question open first; the window asked for waits for its answer
        return false;
    }
    // The window opens over the main window, which comes back from the task bar first.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    return true;
}

void MainWindow::openMilestonesFromOutside(int row) {
    if (comeForwardForAWindow()) {
        selectRowFromOtherWindow(row);
        openMilestones();
    }
}

void MainWindow::openProgressFromOutside() {
    if (comeForwardForAWindow())
        openProgress();
}

void MainWindow::openProgress() {
    guarded([&] {
        if (mayOpenPersonWindow(state_, people_->checkedRow(), PersonWindow::Progress, ui_))
            progress_.openProgressWindow(this);
    });
}

void MainWindow::openJournal() {
    // The journal reports its own failures; a window that cannot be built has nothing to say.
    guarded([&] {
        if (people_->checkedRow() < 0)
            people_->option(0)->setChecked(true); // runs the selection of row 0
        if (openJournalLink(state_, ui_) == JournalLink::Open)
            openInSlot(WindowId::Journal);
    });
}

void MainWindow::openCravings() {
    // The window reports its own failures; one that cannot be built has nothing to say.
    guarded([&] {
        if (people_->checkedRow() < 0)
            people_->option(0)->setChecked(true); // runs the selection of row 0
        if (state_.table[state_.selectedRow].isFree()) {
            ui_.messageBox(selectPersonText);
            return;
        }
        openInSlot(WindowId::Cravings);
    });
}

void MainWindow::openBackupWindow() {
    openWindow(WindowId::Backup);
}

void MainWindow::onTimeLifeLinkClicked() {
    showTimeLifeSavedDialog(state_, ui_, [this] { openMilestones(); });
}

void MainWindow::openInformationWindow() {
    openWindow(WindowId::Information);
}

void MainWindow::openAboutWindow() {
    openWindow(WindowId::About);
}

void MainWindow::onReferencesClicked() {
    guarded([&] { showReferences(ui_); });
}

void MainWindow::onDecimalLinkClicked() {
    links_->decimals->setText(toQt(translate("stats", toggleDecimalMode(state_))));
    links_->decimals->adjustSize();
}

void MainWindow::onColorLinkClicked() {
    const bool saved = guarded([&] { changeBackgroundColor(state_); });
    // The new colour shows even when it could not be stored.
    applyBackgroundColor();
    if (!saved) {
        guarded([&] { ui_.messageBox(fromQt(tr("Unable to save background color"))); });
    }
}

void MainWindow::onCloudExplanationClicked() {
    guarded([&] {
        ui_.messageBox(cloudExplanationText(fromQt(QDir::toNativeSeparators(QDir::currentPath()))),
                       MessageKind{}, Title{"Larkwell"});
    });
}

void MainWindow::onCopyLinkClicked() {
    // The copy reports its own failures.
    guarded([&] { copyToClipboard(state_, ui_, clock_); });
}

void MainWindow::onGroupCopyLinkClicked() {
    guarded([&] {
        // Each row is selected as a click on its option button selects it, so the grid shows
        // whose template is being filled in.
        const auto select = [this](int row) {
            QRadioButton *option = people_->option(row);
            if (option->isChecked()) {
                runSelection(row);
            } else {
                option->setChecked(true);
            }
        };
        const GroupCopyResult result = copyGroupClipboard(state_, ui_, clock_, select);
        if (result.outcome == GroupCopyResult::Outcome::TemplateUnusable) {
            openClipboardSettings();
        }
    });
}

void MainWindow::onChangeClipboardLinkClicked() {
    guarded([&] {
        if (state_.selectedPerson.name.empty()) {
            ui_.messageBox(translate("clipboard", nobodySelectedSettingsText), MessageKind{},
                           Title{""});
            return;
        }
        openClipboardSettings();
    });
}

void MainWindow::openClipboardSettings() {
    guarded([&] { openInSlot(WindowId::ClipboardSettings); });
}

void MainWindow::bringToFront() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    QWidget *front = QApplication::activeModalWidget();
    if (front == nullptr) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible() && isProgramWindow(window))
                front = window;
        }
    }
    if (front == nullptr) {
        activateWindow();
        return;
    }
    if (front->isMinimized())
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}

} // namespace larkwell::ui
