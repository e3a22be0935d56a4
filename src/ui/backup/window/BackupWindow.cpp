// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/window/BackupWindow.h"

#include "core/backup/AutoBackup.h"
#include "core/backup/Export.h"
#include "core/backup/Restore.h"
#include "core/data/FolderAccess.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/ReplaceQuestion.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <utility>

namespace larkwell::ui {

namespace {

// Backs up, restores and exports the user's data, keeping dialogs and widgets on the window's
// thread and handing the slow work to a worker. A job goes through run(), which stores its
// follow-up in then_, marks the window busy and starts work_; onWorkFinished() ends the busy
// state, then shows the failure or calls the follow-up. Results reach the follow-up through shared
// objects that the worker fills. A restore chains two such jobs, a check and the restore itself,
// with a question between them. A folder watcher and a short timer keep the list of automatic
// backups current.
constexpr int groupLeft = 225;
constexpr int groupWidth = 6750;
constexpr int buttonWidth = 2010;
constexpr int buttonHeight = 375;
constexpr int buttonGap = 150;

// Well above 4.5 to 1: the style shades a button's face away from its palette colour, and a
// thin caption's strokes blend with it.
constexpr double disabledCaptionContrast = 6.5;

// A disabled button's caption stays dimmed but can still be read: a dark desktop's grey on its
// dark buttons reads at little more than 2 to 1.
void keepDisabledCaptionReadable(QPushButton *button) {
    QPalette palette = button->palette();
    // Only the Disabled colour group is changed, so an enabled button keeps the caption colour of
    // the desktop's palette.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     readableShadeOn(palette.color(QPalette::Disabled, QPalette::ButtonText),
                                     palette.color(QPalette::Disabled, QPalette::Button),
                                     disabledCaptionContrast));
    button->setPalette(palette);
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int slot, int top) {
    // Slots count from 0 at the left. Slot 2 starts at 120 + 2 * (2010 + 150) = 4440 twips and
    // ends at 6450, inside the group's 6750, so a row has no room for a fourth button.
    QPushButton *made = namedButton(
        parent, name, text, labelFont(),
        twipsRect(120 + slot * (buttonWidth + buttonGap), top, buttonWidth, buttonHeight));
    keepDisabledCaptionReadable(made);
    return made;
}

QGroupBox *group(QWidget *parent, const char *name, const QString &title, int top, int height) {
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(labelFont(true));
    box->setGeometry(twipsRect(groupLeft, top, groupWidth, height));
    return box;
}

// A path from the file dialogs, for a message.
std::string shownPath(const std::string &path) {
    // The dialog's path is in the local 8-bit encoding, while message texts use the program's own,
    // so it is decoded to a QString first and then converted.
    return fromQt(QString::fromLocal8Bit(path.c_str()));
}

} // namespace

BackupWindow::BackupWindow(AppState &state, UiServices &ui, const Clock &clock,
                           MainWindowLink &main, QWidget *parent)
    : SecondaryWindow("BackupWindow", tr("Larkwell - Backup & Export"), parent), state_(state),
      ui_(ui), clock_(clock), main_(main) {
    place({1200, 900, 7200, 5580});
    setWindowColor(QColor(0xC0, 0xC0, 0xC0));
    // Has to come before the connections and refreshList() below: they use the widgets created
    // here, whose pointers are null until then.
    buildControls();
    connect(&work_, &BackgroundWork::progressed, progressBar, &QProgressBar::setValue);
    connect(&work_, &BackgroundWork::finished, this, &BackupWindow::onWorkFinished);
    refreshSoon_.setSingleShot(true);
    // Each change restarts the timer, so the list is read 100 ms after the last one: changes at 0,
    // 40 and 90 ms give a single listing at about 190 ms.
    refreshSoon_.setInterval(100);
    connect(&refreshSoon_, &QTimer::timeout, this, [this] { guarded([&] { refreshList(); }); });
    // The folders are looked up again on each change, because the backup folder may just have been
    // created, and the watcher drops a folder that is deleted.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchFolder();
        refreshSoon_.start();
    });
    watchFolder();
    refreshList();
}

void BackupWindow::watchFolder() {
    // The data folder tells when the backup folder appears; the backup folder, what it holds.
    const QString folder = QDir::currentPath();
    // The program's current directory serves as the data folder. Folders already watched or not
    // yet there are skipped below, so this method can be called any number of times.
    const QString backups = QDir(folder).filePath(QString::fromLatin1(backupFolderName));
    for (const QString &path : {folder, backups})
        if (!watcher_.directories().contains(path) && QFileInfo(path).isDir())
            watcher_.addPath(path);
}

void BackupWindow::setStatus(const QString &text) {
    const QFontMetrics metrics(statusLabel->font());
    // The label has a fixed geometry from buildControls(), so its width is known even before the
    // window is shown. Cutting in the middle keeps both the start of a path and its file name.
    statusLabel->setText(metrics.elidedText(text, Qt::ElideMiddle, statusLabel->width()));
    // The tip is emptied when the text fits, or it would still show an earlier, longer status.
    statusLabel->setToolTip(statusLabel->text() == text ? QString() : text);
    statusLabel->setAccessibleDescription(text);
}

BackupWindow::~BackupWindow() = default;

void BackupWindow::buildControls() {
    // The last two numbers are top and height in twips. The groups stack with 120 between them:
    // 120 + 840 = 960 and the next starts at 1080; the list's group ends at 2040 + 2460 = 4500,
    // above the progress bar at 4680.
    QGroupBox *backupBox = group(this, "backupGroup", tr("Back up and restore"), 120, 840);
    backUpButton = button(backupBox, "backUpButton", tr("&Back Up Now..."), 0, 330);
    restoreButton = button(backupBox, "restoreButton", tr("&Restore From File..."), 1, 330);
    importButton = button(backupBox, "importButton", tr("&Import JSON..."), 2, 330);

    QGroupBox *exportBox = group(this, "exportGroup", tr("Export"), 1080, 840);
    exportJsonButton = button(exportBox, "exportJsonButton", tr("&JSON..."), 0, 330);
    exportCsvButton = button(exportBox, "exportCsvButton", tr("&CSV (spreadsheet)..."), 1, 330);
    exportTextButton = button(exportBox, "exportTextButton", tr("&Text (journals)..."), 2, 330);

    QGroupBox *listBox =
        group(this, "automaticGroup", tr("Automatic backups (one a day)"), 2040, 2460);
    backupList = new QTreeWidget(listBox);
    backupList->setObjectName(QStringLiteral("backupList"));
    backupList->setAccessibleName(tr("Automatic backups"));
    backupList->setFont(labelFont());
    backupList->setGeometry(twipsRect(120, 300, groupWidth - 240, 1560));
    backupList->setColumnCount(3);
    backupList->setHeaderLabels({tr("Date"), tr("Kind"), tr("Size")});
    backupList->setRootIsDecorated(false);
    backupList->setAllColumnsShowFocus(true);
    backupList->header()->setSectionResizeMode(QHeaderView::Stretch);
    restoreSelectedButton =
        button(listBox, "restoreSelectedButton", tr("Restore &Selected"), 0, 1950);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setAccessibleName(tr("Progress"));
    // The worker's progressed signal is connected straight to setValue, so its values are read on
    // this scale: 500 fills half the bar.
    progressBar->setRange(0, 1000);
    progressBar->setTextVisible(false);
    progressBar->setGeometry(twipsRect(groupLeft, 4680, 5100, 300));
    progressBar->hide();
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setFont(labelFont());
    statusLabel->setGeometry(twipsRect(groupLeft, 5040, 5100, 300));
    // Lines up with the right edge of the groups: 225 + 6750 - 1275 = 5700, clear of the progress
    // bar, which ends at 225 + 5100 = 5325.
    closeButton = namedButton(this, "closeButton", tr("Close"), labelFont(),
                              twipsRect(groupLeft + groupWidth - 1275, 4680, 1275, buttonHeight));

    // Qt does not support exceptions leaving a slot, so the handlers that can throw run inside
    // guarded().
    connect(backUpButton, &QPushButton::clicked, this, [this] { guarded([&] { backUpNow(); }); });
    connect(restoreButton, &QPushButton::clicked, this, [this] {
        guarded([&] {
            const std::string path = ui_.openFileName(fromQt(tr("Restore a backup")));
            if (!path.empty())
                restoreFrom(path, Source::Backup);
        });
    });
    // An import takes the same route as a backup; the Source value alone decides which check and
    // which restore function the worker calls.
    connect(importButton, &QPushButton::clicked, this, [this] {
        guarded([&] {
            const std::string path = ui_.openFileName(fromQt(tr("Import a JSON export")));
            if (!path.empty())
                restoreFrom(path, Source::Import);
        });
    });
    connect(exportJsonButton, &QPushButton::clicked, this,
            [this] { guarded([&] { exportAs("json"); }); });
    connect(exportCsvButton, &QPushButton::clicked, this,
            [this] { guarded([&] { exportAs("csv"); }); });
    connect(exportTextButton, &QPushButton::clicked, this,
            [this] { guarded([&] { exportAs("text"); }); });
    connect(restoreSelectedButton, &QPushButton::clicked, this,
            [this] { guarded([&] { restoreSelected(); }); });
    connect(backupList, &QTreeWidget::itemActivated, this,
            [this] { guarded([&] { restoreSelected(); }); });
    // The list stays usable while work runs, so a new selection must not enable the button before
    // that work ends.
    connect(backupList, &QTreeWidget::itemSelectionChanged, this, [this] {
        restoreSelectedButton->setEnabled(!work_.busy() && !backupList->selectedItems().isEmpty());
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void BackupWindow::refreshList() {
    // The selection stays on the backup it was on, when that one is still there.
    const QTreeWidgetItem *current = backupList->currentItem();
    // Copied out before clear(), which deletes the items and leaves current dangling. Backups are
    // matched by path, since the new items are different objects.
    const QString selected =
        current != nullptr ? current->data(0, Qt::UserRole).toString() : QString();
    backupList->clear();
    const QLocale locale;
    QTreeWidgetItem *reselect = nullptr;
    for (const AutomaticBackup &backup : listAutomaticBackups()) {
        // Constructing the item with the list as parent appends it and gives the list ownership.
        auto *item = new QTreeWidgetItem(backupList);
        // Two copies of one day are told apart by their times.
        item->setText(0, toQt(shownValue(backup.moment, "mm/dd/yyyy hh:mm:ss")));
        item->setText(1,
                      backup.kind == AutomaticKind::Daily ? tr("Daily") : tr("Before a restore"));
        item->setText(2, locale.formattedDataSize(backup.size));
        // The path kept here is what the reselection compares and what restoreSelected() later
        // opens, so it must stay in column 0 under this role.
        item->setData(0, Qt::UserRole, QString::fromStdString(backup.path()));
        if (item->data(0, Qt::UserRole).toString() == selected)
            reselect = item;
    }
    // When the earlier backup is gone, or nothing was selected, the first row is taken. An empty
    // list is left without a current item.
    if (reselect != nullptr)
        backupList->setCurrentItem(reselect);
    else if (backupList->topLevelItemCount() > 0)
        backupList->setCurrentItem(backupList->topLevelItem(0));
    // The timer can bring a refresh in the middle of a job, hence the test for busy: without it
    // the button would come back to life too early.
    restoreSelectedButton->setEnabled(!work_.busy() && backupList->topLevelItemCount() > 0);
}

void BackupWindow::setBusy(bool busy, const QString &status) {
    progressBar->setValue(0);
    setStatus(status);
    if (busy) {
        // Disabling the focused button would send the focus through every control after it;
        // it waits on the progress bar instead and comes back to the button afterwards.
        progressBar->setVisible(true);
        if (focusWidget() != progressBar) // work that follows work keeps the first button
            focusBeforeWork_ = focusWidget();
        progressBar->setFocus(Qt::OtherFocusReason);
    }
    // Comes after the focus has moved to the progress bar when work starts, and before the focus
    // is given back when it ends, since a disabled button cannot take it.
    for (QPushButton *control :
         {backUpButton, restoreButton, importButton, exportJsonButton, exportCsvButton,
          exportTextButton, restoreSelectedButton, closeButton})
        control->setEnabled(!busy);
    if (!busy) {
        // The loop above has just enabled this button along with the others; it must be off again
        // when the list has no current item.
        restoreSelectedButton->setEnabled(backupList->currentItem() != nullptr);
        // A QPointer turns null if its widget was deleted during the work, so this is either a
        // live widget or null.
        QWidget *back = focusBeforeWork_.data();
        focusBeforeWork_ = nullptr;
        // The remembered button may be unusable now, such as Restore Selected over a list that has
        // become empty. The list itself is never disabled here, so it takes the focus instead.
        if (back == nullptr || !back->isEnabled() || !back->isVisible())
            back = backupList;
        // If the user moved the focus during the work, for example into the list, it is left where
        // they put it.
        if (focusWidget() == progressBar || focusWidget() == nullptr)
            back->setFocus(Qt::OtherFocusReason);
        progressBar->setVisible(false); // only now: hiding it with the focus moves the focus
    }
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void BackupWindow::run(const QString &status, std::function<void(const ProgressFunction &)> work,
                       std::function<void()> then) {
    // Stored before the worker starts, so that onWorkFinished() finds it. There is room for one
    // follow-up only: calling run() while work is under way would overwrite the one still waiting.
    then_ = std::move(then);
    setBusy(true, status);
    work_.start(std::move(work));
}

void BackupWindow::onWorkFinished(const std::exception_ptr &failure) {
    // Goes first, so that the message or follow-up below meets a usable window. It also blanks the
    // status line, which is why follow-ups can set their own text afterwards.
    setBusy(false);
    // Emptied before the call because a follow-up may itself call run() and fill then_ again, as
    // the restore does after its question. On failure the follow-up is dropped unrun.
    std::function<void()> then = std::exchange(then_, {});
    if (failure) {
        guarded([&] {
            try {
                // The exception was caught on the worker's thread and is rethrown on this one to
                // get at its message. Anything not derived from std::exception passes on to
                // guarded().
                std::rethrow_exception(failure);
            } catch (const std::exception &error) {
                ui_.messageBox(error.what(), {Buttons::Ok, Icon::Exclamation});
            }
        });
        return;
    }
    // run() lets the follow-up be left out, and calling an empty std::function would throw.
    if (then)
        guarded(then);
}

void BackupWindow::closeEvent(QCloseEvent *event) {
    // The work in hand finishes first: it takes seconds at most, and a half-done restore is
    // what it exists to prevent.
    if (work_.busy()) {
        // The request is not remembered: once the work has ended, the user has to close the window
        // again.
        event->ignore();
        return;
    }
    SecondaryWindow::closeEvent(event);
}

void BackupWindow::showProblem(const std::string &text) {
    ui_.messageBox(text, {Buttons::Ok, Icon::Exclamation});
}

void BackupWindow::backUpNow() {
    const std::string path =
        ui_.saveFileName(fromQt(tr("Back up all data to")), suggestedBackupName(clock_.now()));
    // A cancelled dialog gives an empty path, which is tested first so that no question about
    // replacing a file follows it.
    if (path.empty() || !mayReplaceFile(ui_, path, shownPath(path)))
        return;
    // Shared, because the lambda that reads it is stored in a std::function, which needs copyable
    // captures. The snapshot lives until the last copy of that lambda is gone.
    std::shared_ptr<const FolderSnapshot> snapshot;
    // Returns false when opening threw; showProblem() has then told the user, and no job is
    // started.
    const bool opened = guarded(
        [&] {
            // Opened here, so the files are taken as they are at this moment; the worker reads
            // them a piece at a time, and what the program writes meanwhile never reaches it.
            const WaitCursor wait;
            snapshot = std::make_shared<const FolderSnapshot>(openDataFiles(clock_));
        },
        [this](const std::string &problem) { showProblem(problem); });
    if (!opened)
        return;
    // The worker writes the text and the follow-up reads it. No lock is needed, since the
    // follow-up runs only after the work has finished.
    const auto summary = std::make_shared<std::string>();
    run(
        tr("Backing up..."),
        [path, snapshot, summary](const ProgressFunction &progress) {
            // Checked as it is written: what is read back is what the message shows.
            *summary = summaryText(writeBackupFile(path, *snapshot, progress));
        },
        [this, path, summary] {
            statusLabel->setText(tr("Backed up and checked."));
            ui_.messageBox(fromQt(tr("The backup was written to %1 and checked.\r\r%2")
                                      .arg(toQt(shownPath(path)), toQt(utf8ToCp1252(*summary)))),
                           {Buttons::Ok, Icon::Information});
        });
}

void BackupWindow::restoreFrom(const std::string &path, Source source) {
    // A backup or an import is checked through here and again as it is restored, a piece at a
    // time: neither is ever held whole.
    auto checked = std::make_shared<Checked>();
    // The worker fills the object through its own pointer, and the follow-up collects the same
    // object through this member.
    checked_ = checked;
    run(
        tr("Checking..."),
        [path, source, checked](const ProgressFunction &progress) {
            checked->summary = source == Source::Backup ? checkBackupFile(path, progress)
                                                        : checkImportFile(path, progress);
        },
        [this, path, source] {
            // Takes the result and empties the member in one step, so nothing is held over once
            // the question is answered.
            const std::shared_ptr<Checked> done = std::exchange(checked_, {});
            statusLabel->clear();
            // Up to this point the file has only been checked. Any answer but Yes ends here, and
            // the restore job is never started.
            if (ui_.messageBox(restoreQuestion(done->summary),
                               {Buttons::YesNo, Icon::Question, true}) != Answer::Yes)
                return;
            // The copy of the files it replaced: the message names the file it really is.
            const auto kept = std::make_shared<std::string>();
            // A second job can start from inside the first one's follow-up because
            // onWorkFinished() has already emptied then_ and ended the busy state. The worker is
            // given the clock by reference, not the window, so the clock must outlive the work.
            run(
                tr("Restoring..."),
                [path, source, kept, &clock = clock_](const ProgressFunction &progress) {
                    *kept = source == Source::Backup ? restoreBackupFile(path, clock, progress)
                                                     : restoreImportFile(path, clock, progress);
                },
                [this, kept] {
                    // The reload comes first: the main window is then told the selected row as it
                    // stands in the restored state, not the one from before.
                    reloadRestoredState(state_);
                    main_.selectRowFromOtherWindow(state_.selectedRow);
                    // Called directly, so the list is up to date before the message box opens
                    // instead of waiting for the watcher and its timer.
                    refreshList();
                    statusLabel->setText(tr("Restored."));
                    ui_.messageBox(fromQt(tr("The backup was restored. Your files as they "
                                             "were before are kept in %1.")
                                              .arg(toQt(dataFilePathText(*kept)))),
                                   {Buttons::Ok, Icon::Information});
                });
        });
}

void BackupWindow::restoreSelected() {
    const QTreeWidgetItem *item = backupList->currentItem();
    // Double-clicking or pressing Enter in the list gets here even while its button is disabled,
    // so a running job has to be ruled out again.
    if (item == nullptr || work_.busy())
        return;
    // toStdString() gives UTF-8, the reverse of the fromStdString() with which refreshList()
    // stored the path.
    restoreFrom(item->data(0, Qt::UserRole).toString().toStdString(), Source::Backup);
}

void BackupWindow::exportAs(const char *format) {
    // An owned copy, which the worker's lambda can capture by value instead of holding on to the
    // caller's pointer.
    const std::string kind = format;
    const std::string date = isoMoment(clock_.now()).substr(0, 10);
    // Any format other than "json" or "csv" is treated as text, here and in the worker below; a
    // new format needs its own case in both places.
    const std::string suggested = kind == "json"  ? "larkwell-export-" + date + ".json"
                                  : kind == "csv" ? "larkwell-people-" + date + ".csv"
                                                  : "larkwell-journals-" + date + ".txt";
    const std::string path = ui_.saveFileName(fromQt(tr("Export to")), suggested);
    if (path.empty() || !mayReplaceFile(ui_, path, shownPath(path)))
        return;
    // Opened here, at this moment; read by the worker a file at a time.
    std::shared_ptr<const FolderSnapshot> snapshot;
    const bool opened = guarded(
        [&] {
            const WaitCursor wait;
            snapshot = std::make_shared<const FolderSnapshot>(openDataFiles(clock_));
        },
        [this](const std::string &problem) { showProblem(problem); });
    if (!opened)
        return;
    // The worker gets a copy of the figures: the window's tick goes on changing them.
    auto figures = std::make_shared<const AppState>(state_);
    run(
        tr("Exporting..."),
        [path, kind, snapshot, figures](const ProgressFunction &progress) {
            // JSON is written straight from the snapshot with no steps to report in between, so
            // the bar goes to full in one move.
            if (kind == "json") {
                writeJsonExport(path, *snapshot, *figures);
                progress(1, 1);
                return;
            }
            // CSV needs only the copied figures, while the text export also reads the snapshot's
            // files. Building the text counts as the first of two steps and writing it as the
            // second.
            const std::string text =
                kind == "csv" ? exportCsv(*figures) : exportText(readSnapshot(*snapshot), *figures);
            progress(1, 2);
            writeExportFile(path, text);
            progress(2, 2);
        },
        [this, path] {
            // The status line says it, without a box to dismiss after each export; a screen
            // reader is told it once, as the focus stays on the button.
            const QString done = tr("Exported to %1.").arg(QString::fromLocal8Bit(path.c_str()));
            // Goes through setStatus(), not the label itself, because a long path may have to be
            // shortened with the whole text in the tip.
            setStatus(done);
            announce(this, done);
        });
}

} // namespace larkwell::ui
