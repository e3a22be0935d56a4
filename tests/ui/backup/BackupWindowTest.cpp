// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/window/BackupWindow.h"

#include "HostileArchives.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "core/backup/AutoBackup.h"
#include "core/backup/Backup.h"
#include "core/data/FolderAccess.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/ReplaceQuestion.h"
#include "ui/accessibility/Accessibility.h"

#include <QAccessible>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace larkwell;
using larkwell::testing::peopleFileText;
using larkwell::ui::BackupWindow;

class BackupWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

  private:
    // Null until open() runs, so code that may run before it has to test the pointer first.
    std::unique_ptr<BackupWindow> form;

    void open() {
        form = std::make_unique<BackupWindow>(*state, *services, *clock, *main);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // A button pressed as a keyboard does: focus on it, then Space to the focused widget.
    void press(QPushButton *button) {
        // The key goes to whichever widget has focus, so the press waits until focus has really
        // arrived at the button.
        button->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }

    // Keeps the event loop running for up to a minute, and returns at once when nothing is
    // running.
    void waitForWork() { QTRY_VERIFY_WITH_TIMEOUT(!form->work().busy(), 60000); }

    [[nodiscard]] std::string file(const std::string &name) const { return dir->read(name); }

  private slots:
    // The program's own accessible interfaces, as the program installs them.
    void initTestCase() { ui::installAccessibility(); }
    void init() {
        setUpFixture(parseDateTime("12/20/2026 07:45:12"));
        dir->write("brenvale.dat", peopleFileText({{"12/01/2026", "07:00:00", "20", "10", "Ann"}}));
        dir->write("bvj0.txt", "Date: 12/19/2026 07:00:00\r\nA good day.\r\n\r\n");
        loadPersonTable(state->table);
        selectRow(*state, 0);
    }
    void cleanup() {
        if (form)
            form->work().wait();
        form.reset();
        tearDownFixture();
    }

    // A ten-person folder with a 60 MB journal: the window shows progress, its events go on
    // while the work runs, and the backup written is one that restores.
    void backUpNowShowsProgressAndNeverFreezes() {
        std::string journal;
        // The running size makes the entries differ, so the journal is not one repeated text.
        while (journal.size() < 60'000'000)
            journal += "Date: 12/19/2026 07:00:00\r\nWalked instead, " +
                       std::to_string(journal.size()) + " steps.\r\n\r\n";
        dir->write("bvj1.txt", journal);
        const std::string path = (dir->path() / "now.tar.zst").string();
        services->savePaths.push_back(path);
        open();
        press(form->backUpButton);
        QCOMPARE(services->saveDialogs.back(), std::string("larkwell-backup-2026-12-20.tar.zst"));
        // The press returns while the work still runs, which is what lets the next checks see the
        // busy window.
        QVERIFY(form->work().busy());
        QVERIFY(form->progressBar->isVisible());
        QVERIFY(!form->backUpButton->isEnabled());
        QVERIFY(!form->close()); // the work finishes first

        int ticks = 0;
        QTimer timer;
        // The ticks arrive only if the window's thread gets back to its event loop. A backup made
        // on that thread would leave the count near zero.
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start(20);
        int highest = 0;
        while (form->work().busy()) {
            QTest::qWait(20);
            // The value is sampled during the work and its highest kept, since the bar is hidden
            // again at the end.
            highest = std::max(highest, form->progressBar->value());
        }
        QVERIFY2(ticks >= 3, "the event loop stood still while the work ran");
        QVERIFY(highest > 0);
        QVERIFY(!form->progressBar->isVisible());
        QVERIFY(form->backUpButton->isEnabled());
        QVERIFY(services->messageTexts().back().starts_with("The backup was written to "));
        QCOMPARE(readBackupFile(path).find("bvj1.txt")->bytes, journal);
    }

    // Neither a backup nor an export replaces a file unasked: No leaves it, Yes replaces it.
    void anExistingFileIsReplacedOnlyAfterYes() {
        open();
        for (QPushButton *button : {form->backUpButton, form->exportCsvButton}) {
            const std::string name = button == form->backUpButton ? "taken.tar.zst" : "taken.csv";
            const std::string path = (dir->path() / name).string();
            dir->write(name, "mine");
            services->savePaths.push_back(path);
            services->answers.push_back(Answer::No);
            press(button);
            waitForWork();
            QCOMPARE(services->messages.back().text, replaceQuestionText(path));
            QCOMPARE(file(name), std::string("mine"));
            services->savePaths.push_back(path);
            services->answers.push_back(Answer::Yes);
            // While the work runs the focus waits on the progress bar, and then comes back to
            // the pressed button, without running through the other controls.
            QStringList visited;
            const QMetaObject::Connection moves = connect(qApp, &QApplication::focusChanged, this,
                                                          [&visited](QWidget *, QWidget *now) {
                                                              if (now != nullptr)
                                                                  visited << now->objectName();
                                                          });
            press(button);
            waitForWork();
            QVERIFY(file(name) != "mine");
            QTRY_COMPARE(QApplication::focusWidget(), button);
            disconnect(moves);
            visited.removeAll(button->objectName());
            visited.removeAll(form->progressBar->objectName());
            QVERIFY2(visited.isEmpty(), qPrintable(visited.join(QLatin1Char(' '))));
        }
    }

    void restoreSelectedAsksFirstAndBringsTheFilesBack() {
        // Written as the backup writer writes the daily backup.
        writeDailyBackup("backups/larkwell-2026-12-20.tar.zst", collectDataFiles(*clock));
        const std::string journal = file("bvj0.txt");
        std::filesystem::remove(dir->path() / "bvj0.txt");
        dir->write("brenvale.dat", peopleFileText({{"12/01/2026", "07:00:00", "20", "10", "Bo"}}));
        open();
        QCOMPARE(form->backupList->topLevelItemCount(), 1);

        services->answers.push_back(Answer::No); // first: not after all
        press(form->restoreSelectedButton);
        waitForWork();
        QVERIFY(services->messageTexts().back().find("People: Ann") != std::string::npos);
        QVERIFY(!dir->exists("bvj0.txt"));

        services->answers.push_back(Answer::Yes);
        press(form->restoreSelectedButton);
        waitForWork(); // the check
        waitForWork(); // the restore
        QCOMPARE(file("bvj0.txt"), journal);
        QCOMPARE(state->table[0].name, std::string("Ann"));
        QCOMPARE(main->selectedRows.back(), 0);
        QCOMPARE(form->backupList->topLevelItemCount(), 2); // and the files it replaced
        const std::string kept = "backups/larkwell-2026-12-20-074512-before-restore.tar.zst";
        QVERIFY(dir->exists(kept));
        QVERIFY2(
            services->messageTexts().back().ends_with("kept in " + dataFilePathText(kept) + "."),
            services->messageTexts().back().c_str());
    }

    // Opened before the first automatic backup is written, the list fills in when it is, and
    // two copies of one day show their times.
    void theListFollowsTheBackupFolder() {
        open();
        QCOMPARE(form->backupList->topLevelItemCount(), 0);
        // Written as the backup writer writes the daily backup, after the window opened.
        writeDailyBackup("backups/larkwell-2026-12-20.tar.zst", collectDataFiles(*clock));
        QTRY_COMPARE(form->backupList->topLevelItemCount(), 1);
        dir->write("backups/larkwell-2026-12-20-093000-before-restore.tar.zst", "copy");
        QTRY_COMPARE(form->backupList->topLevelItemCount(), 2);
        const QTreeWidgetItem *newest = form->backupList->topLevelItem(0);
        QCOMPARE(newest->text(0), QStringLiteral("12/20/2026 09:30:00"));
        QCOMPARE(newest->text(1), QStringLiteral("Before a restore"));
        QCOMPARE(form->backupList->topLevelItem(1)->text(1), QStringLiteral("Daily"));
        QVERIFY(
            form->backupList->topLevelItem(1)->text(0).startsWith(QStringLiteral("12/20/2026 ")));
        // The selection stays where the user put it while the folder changes.
        form->backupList->setCurrentItem(form->backupList->topLevelItem(1));
        dir->write("backups/larkwell-2026-12-20-110000-before-restore.tar.zst", "copy");
        QTRY_COMPARE(form->backupList->topLevelItemCount(), 3);
        QCOMPARE(form->backupList->currentItem()->text(1), QStringLiteral("Daily"));
    }

    // An export says where it went in the status line, with no box to dismiss.
    void anExportIsReportedInTheStatusLineAlone() {
        const std::string path = (dir->path() / "people.csv").string();
        services->savePaths.push_back(path);
        open();
        const std::size_t shown = services->messages.size();
        press(form->exportCsvButton);
        waitForWork();
        QCOMPARE(services->messages.size(), shown);
        QCOMPARE(form->statusLabel->accessibleDescription(),
                 QStringLiteral("Exported to %1.").arg(QString::fromStdString(path)));
        // The focus stays on the button: a screen reader is told the result once.
        auto *announcer = form->findChild<QWidget *>(QStringLiteral("announcer"));
        QVERIFY(announcer != nullptr && announcer->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
                 form->statusLabel->accessibleDescription());
        QVERIFY(dir->exists("people.csv"));
    }

    void aHostileBackupIsRefusedAndNothingChanges() {
        const std::string before = file("brenvale.dat");
        for (const testing::HostileInput &input : testing::hostileBackups()) {
            // Inputs above 1,048,576 bytes are skipped; one of exactly that size still runs.
            if (input.bytes.size() > (1 << 20))
                continue; // the table of the core suite has them all
            const std::string path = (dir->path() / input.name).string();
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the window reads it.
            std::ofstream(path, std::ios::binary) << input.bytes;
            services->openPaths.push_back(path);
            // One window serves all the inputs, so a refusal must also leave it ready for the
            // next.
            if (!form)
                open();
            const std::size_t shown = services->messages.size();
            press(form->restoreButton);
            waitForWork();
            QCOMPARE(services->messages.size(), shown + 1); // no question, only the refusal
            QVERIFY2(services->messageTexts().back().find(input.message) != std::string::npos,
                     input.name.c_str());
            QCOMPARE(file("brenvale.dat"), before);
            // A restore keeps a copy of the files it replaces, so a missing folder shows that it
            // never got that far.
            QVERIFY(!dir->exists("backups"));
        }
    }
};

// The class with Q_OBJECT stands in a source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(BackupWindowTest)
#include "BackupWindowTest.moc"
