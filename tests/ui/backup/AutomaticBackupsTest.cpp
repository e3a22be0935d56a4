// SPDX-License-Identifier: GPL-3.0-or-later
// The daily backup written by the writer process of the build, and the backup window opened
// from the main window through its plugin.
#include "ui/backup/AutomaticBackups.h"

#include "MainWindowHarness.h"
#include "OtherBuildPlugin.h"
#include "People.h"
#include "core/backup/Backup.h"
#include "core/backup/ContentsStream.h"
#include "core/foundation/TextFile.h"
#include "ui/backup/BackupWindowFactory.h"
#include "ui/controls/LinkLabel.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;
using larkwell::ui::AutomaticBackups;

namespace {

using Files = std::map<std::string, std::string>;

const QString writerPath = QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR "/larkwell-backup-writer");
const std::string todaysBackup = "backups/larkwell-2026-12-20.tar.zst";

Files filesOf(const BackupContents &contents) {
    Files files;
    for (const ArchiveMember &file : contents.files)
        files[file.name] = file.bytes;
    return files;
}

// The writer run by hand: its exit code and what it said.
struct WriterRun {
    int exitCode = -1;
    QString complaint;
};

WriterRun runWriter(const QStringList &arguments, const std::string &input) {
    QProcess writer;
    writer.start(writerPath, arguments);
    writer.write(input.data(), static_cast<qint64>(input.size()));
    writer.closeWriteChannel();
    if (!writer.waitForFinished(60000))
        return {};
    return {writer.exitStatus() == QProcess::NormalExit ? writer.exitCode() : -1,
            QString::fromLocal8Bit(writer.readAllStandardError())};
}

} // namespace

class AutomaticBackupsTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    std::unique_ptr<AutomaticBackups> backups;

    void makeBackups(const QStringList &writerDirectories = {LARKWELL_PLUGIN_BUILD_DIR}) {
        backups = std::make_unique<AutomaticBackups>(*clock);
        backups->setWriterSearchPath(writerDirectories);
    }

    void waitUntilDone() const { QTRY_VERIFY_WITH_TIMEOUT(!backups->busy(), 60000); }

  private slots:
    void init() {
        setUp();
        dir->write("brenvale.dat", peopleFileText({{"12/01/2026", "07:00:00", "20", "10", "Ann"}}));
        dir->write("bvj0.txt", "Date: 12/19/2026 07:00:00\r\nA good day.\r\n\r\n");
    }
    void cleanup() {
        backups.reset();
        tearDown();
    }

    // The files as they were when the backup was due, even when the folder changes while the
    // writer runs; then nothing more is due that day.
    void theWriterBacksUpExactlyWhatWasRead() {
        std::string journal;
        while (journal.size() < 3'000'000) // several pieces through the pipe
            journal += "Date: 12/19/2026 07:00:00\r\nWalked " + std::to_string(journal.size()) +
                       " steps instead.\r\n\r\n";
        dir->write("bvj1.txt", journal);
        const BackupContents expected = collectDataFiles(*clock);
        makeBackups();
        QSignalSpy written(backups.get(), &AutomaticBackups::written);
        QSignalSpy failed(backups.get(), &AutomaticBackups::failed);
        backups->backUpIfDue();
        QVERIFY(backups->busy());
        // As the program writes: a new file renamed over the old one, and an entry appended.
        TextFile changed = TextFile::openOutput("bvj0.txt");
        changed.write("Date: 12/20/2026 07:00:00\r\nChanged meanwhile.\r\n\r\n");
        changed.commit();
        TextFile appended = TextFile::openAppend("bvj1.txt");
        appended.write("Date: 12/20/2026 07:00:00\r\nAppended meanwhile.\r\n\r\n");
        appended.commit();
        backups->backUpIfDue(); // no second writer while one runs
        waitUntilDone();

        QCOMPARE(failed.count(), 0);
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first().first().toString(), QString::fromStdString(todaysBackup));
        const BackupContents read = readBackupFile(todaysBackup);
        QVERIFY(filesOf(read) == filesOf(expected));
        QCOMPARE(read.created, std::string("2026-12-20T07:45:12"));
        const auto backupFolder = std::filesystem::directory_iterator(dir->path() / "backups");
        QCOMPARE(std::distance(begin(backupFolder), end(backupFolder)), 1); // no temporary file

        backups->backUpIfDue();
        QVERIFY(!backups->busy());
    }

    // Whatever fails, no backup file appears, the reason goes out in one line, and the backup
    // stays due, for a change an hour later: the changes within the hour try nothing.
    void aFailureLeavesNoFileAndTheBackupDue_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reason");
        // The backup folder cannot be made (as a full or read-only disk would refuse it; the
        // tests run as root, whom permissions do not stop).
        QTest::newRow("cannot write") << "built"
                                      << "Cannot use the folder backups";
        QTest::newRow("no writer") << "missing"
                                   << "larkwell-backup-writer, is missing";
        QTest::newRow("crash") << "crashing"
                               << "larkwell-backup-writer crashed";
    }
    void aFailureLeavesNoFileAndTheBackupDue() {
        QFETCH(QString, writer);
        QFETCH(QString, reason);
        dir->write("backups", "a file where the folder belongs");
        const std::filesystem::path elsewhere = dir->path() / "elsewhere";
        std::filesystem::create_directory(elsewhere);
        if (writer == QStringLiteral("crashing")) {
            const std::filesystem::path script = elsewhere / "larkwell-backup-writer";
            dir->write("elsewhere/larkwell-backup-writer", "#!/bin/sh\nkill -SEGV $$\n");
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        makeBackups(writer == QStringLiteral("built")
                        ? QStringList{LARKWELL_PLUGIN_BUILD_DIR}
                        : QStringList{QString::fromStdString(elsewhere.string())});
        QSignalSpy written(backups.get(), &AutomaticBackups::written);
        QSignalSpy failed(backups.get(), &AutomaticBackups::failed);
        backups->backUpIfDue();
        waitUntilDone();
        QCOMPARE(written.count(), 0);
        QCOMPARE(failed.count(), 1);
        const QString message = failed.first().first().toString();
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY(!message.contains(QLatin1Char('\n')));
        QCOMPARE(dir->read("backups"), std::string("a file where the folder belongs"));

        // Once the folder can be made, the next change an hour later backs up.
        std::filesystem::remove(dir->path() / "backups");
        backups->setWriterSearchPath({LARKWELL_PLUGIN_BUILD_DIR});
        clock->set(makeDateTime({2026, 12, 20}, {8, 45, 11}));
        backups->backUpIfDue();
        QVERIFY(!backups->busy());
        QCOMPARE(failed.count(), 1);
        clock->set(makeDateTime({2026, 12, 20}, {8, 45, 12}));
        backups->backUpIfDue();
        waitUntilDone();
        QCOMPARE(written.count(), 1);
        QVERIFY(dir->exists(todaysBackup));
    }

    // A backup that failed is told when the main window is in front, with its reason: once a
    // day, and no more once one was written.
    void aFailureIsToldOnceADayWhenTheWindowIsInFront() {
        open();
        makeBackups({QString::fromStdString((dir->path() / "nowhere").string())});
        backups->tellFailuresIn(form.get(), *services);
        const std::size_t before = services->messages.size();
        backups->backUpIfDue(); // the writer is missing
        QTRY_COMPARE(services->messages.size(), before + 1);
        const std::string text = services->messageTexts().back();
        QVERIFY2(text.starts_with("Today's automatic backup could not be made: ") &&
                     text.find("larkwell-backup-writer") != std::string::npos &&
                     text.find("Your earlier backups are kept.") != std::string::npos,
                 text.c_str());
        QCOMPARE(services->messages.back().kind.icon, Icon::Exclamation);

        // Another failure the same day, and the window in front again: nothing more is said.
        backups->backUpIfDue();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::qWait(50);
        QCOMPARE(services->messages.size(), before + 1);

        // The next day, the next time the window comes to the front.
        clock->set(makeDateTime({2026, 12, 21}, {8, 0, 0}));
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(services->messages.size(), before + 2);

        // Once a backup is written, a failure of earlier is no longer news.
        backups->setWriterSearchPath({LARKWELL_PLUGIN_BUILD_DIR});
        backups->backUpIfDue();
        waitUntilDone();
        QVERIFY(dir->exists("backups/larkwell-2026-12-21.tar.zst"));
        clock->set(makeDateTime({2026, 12, 22}, {8, 0, 0}));
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::qWait(50);
        QCOMPARE(services->messages.size(), before + 2);
    }

    // A new user's folder holds nobody at start-up: no empty backup takes the day, and the
    // first Accept's people file is backed up that same day.
    void aNewUsersFirstBackupFollowsTheFirstAccept() {
        std::filesystem::remove(dir->path() / "brenvale.dat");
        std::filesystem::remove(dir->path() / "bvj0.txt");
        makeBackups();
        QSignalSpy written(backups.get(), &AutomaticBackups::written);
        QSignalSpy failed(backups.get(), &AutomaticBackups::failed);
        backups->backUpIfDue();
        QVERIFY(!backups->busy());
        QVERIFY(!dir->exists(todaysBackup));
        dir->write("brenvale.dat", peopleFileText({{"12/20/2026", "07:00:00", "20", "10", "Ann"}}));
        backups->backUpIfDue();
        waitUntilDone();
        QCOMPARE(failed.count(), 0);
        QCOMPARE(written.count(), 1);
        QVERIFY(filesOf(readBackupFile(todaysBackup)).contains("brenvale.dat"));
    }

    // The program ending while the writer runs neither waits long nor leaves a part of a backup.
    void quittingWhileTheWriterRunsLeavesNoHalfFile() {
        makeBackups();
        backups->backUpIfDue();
        QVERIFY(backups->busy());
        backups.reset();
        if (dir->exists(todaysBackup))
            QVERIFY(filesOf(readBackupFile(todaysBackup)) == filesOf(collectDataFiles(*clock)));
    }

    // A list of files cut short or damaged, a file not handed over open, or a call with a name
    // that is not a daily backup's, is refused with exit code 2 and one line, and nothing is
    // written.
    void theWriterRefusesWhatIsNotAWholeStream_data() {
        const std::string head =
            "larkwell-backup-files 1\ncreated 2026-12-20T07:45:12\nprogram 0.2.0\n";
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        const QStringList daily{QString::fromStdString("larkwell-2026-12-20.tar.zst")};
        const auto row = [](const char *name, const QStringList &arguments,
                            const std::string &input, const char *message) {
            QTest::newRow(name) << arguments
                                << QByteArray(input.data(), static_cast<qsizetype>(input.size()))
                                << QString::fromLatin1(message);
        };
        row("nothing", daily, "", "incomplete: the text ends before the format line");
        row("within the header", daily, head.substr(0, 30), "incomplete: the text ends before");
        row("without the end line", daily, head, "incomplete: the text ends before the end line");
        // The writer has no such descriptor: only what the program opened and handed over is
        // read.
        row("not handed over", daily, head + "file 987654 12 0 brenvale.dat\nend\n",
            "damaged: brenvale.dat was not handed over as an open file");
        row("not a data file", daily, head + "file 987654 12 0 ../x.txt\nend\n",
            "damaged: \"../x.txt\" is not a data file");
        const std::string whole = head + "end\n";
        row("another name", {QStringLiteral("../larkwell-2026-12-20.tar.zst")}, whole, "usage:");
        row("no name", {}, whole, "usage:");
    }
    void theWriterRefusesWhatIsNotAWholeStream() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        const WriterRun run = runWriter(arguments, input.toStdString());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.complaint.startsWith(QStringLiteral("larkwell-backup-writer: ")),
                 qPrintable(run.complaint));
        QVERIFY2(run.complaint.contains(message), qPrintable(run.complaint));
        QCOMPARE(run.complaint.count(QLatin1Char('\n')), 1);
        QVERIFY(!dir->exists("backups"));
    }

    // "Backup & Export" loads the window's plugin; without the plugin it says what is wrong.
    void theLinkOpensTheWindowFromItsPlugin() {
        open();
        auto *link = control<ui::LinkLabel>(QStringLiteral("backupLink"));
        form->setBackupPluginPath({QString::fromStdString(dir->path().string())});
        const std::size_t shown = services->messages.size();
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(services->messages.size(), shown + 1);
        QCOMPARE(services->messageTexts().back(), std::string(ui::backupWindowMissingText));
        QVERIFY(form->backupWindow() == nullptr);
        // The plugin of another build, as an upgrade leaves it: not loaded, a restart offered.
        dir->write(LARKWELL_BACKUP_PLUGIN,
                   testing::pluginOfAnotherBuild(
                       QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR "/" LARKWELL_BACKUP_PLUGIN))
                       .toStdString());
        services->answers.push_back(Answer::No);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(services->messageTexts().back(),
                 std::string("Larkwell has been updated. Restart it to open this window.\r\r"
                             "Restart Larkwell now?"));
        QCOMPARE(services->restarts, 0);
        QVERIFY(form->backupWindow() == nullptr);
        std::filesystem::remove(dir->path() / LARKWELL_BACKUP_PLUGIN);

        form->setBackupPluginPath({LARKWELL_PLUGIN_BUILD_DIR});
        QTest::mouseClick(link, Qt::LeftButton);
        QWidget *window = form->backupWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("BackupWindow"));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(services->messages.size(), shown + 2);
    }
};

QTEST_MAIN(AutomaticBackupsTest)
#include "AutomaticBackupsTest.moc"
