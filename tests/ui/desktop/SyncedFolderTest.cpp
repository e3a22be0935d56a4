// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program in a folder that Syncthing keeps in step with another computer: its files
// of one computer are kept out of the sync, with a word the first time, and conflict copies are
// merged with a message that names the other computer.
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "ui/desktop/ConflictMerger.h"
#include "ui/desktop/SyncFolderNotice.h"

#include <QSignalSpy>
#include <QtTest>

#include <filesystem>

namespace larkwell {

using testing::crlfLines;
namespace fs = std::filesystem;

class SyncedFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void theIgnoreLinesAreAddedOnceAndSaidOnce() {
        const testing::TempWorkDir dir;
        fs::create_directory(dir.path() / ".stfolder");
        ui::SyncFolderNotice notice;
        notice.apply();
        QVERIFY(notice.message().has_value());
        QVERIFY(notice.message()->contains(QString::fromStdString(dir.path().string())));
        QVERIFY(dir.read(".stignore").find("/brenvale.lock\n") != std::string::npos);
        notice.apply();
        QVERIFY(!notice.message().has_value());
    }

    void mergesNameTheComputerAndWhatCameIn() {
        const testing::TempWorkDir dir;
        fs::create_directories(dir.path() / "state" / "syncthing");
        dir.write("state/syncthing/config.xml",
                  "<configuration><device id=\"ABCDEF7-BBBBBBB-CCCCCCC\" name=\"desk\">"
                  "</device></configuration>");
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString((dir.path() / "state").string()));
        const std::string a = crlfLines({"Date: 12/01/2026 08:00:00", "mine", ""});
        const std::string b = crlfLines({"Date: 12/02/2026 08:00:00", "theirs", ""});
        const std::string c = crlfLines({"Date: 12/03/2026 08:00:00", "also theirs", ""});
        dir.write("bvj0.txt", a);
        dir.write("bvj0.sync-conflict-20270104-101500-ABCDEF7.txt", b + c);
        dir.write("bvcravings1.sync-conflict-20270104-101500-QQQQQQ2.txt", "garbage\r\n");

        testing::ScriptedUiServices services;
        ui::ConflictMerger merger(services);
        QSignalSpy merged(&merger, &ui::ConflictMerger::filesMerged);
        merger.mergeNow();
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(dir.read("bvj0.txt"), a + b + c);
        QCOMPARE(merged.count(), 1);
        QCOMPARE(merged.first().first().toStringList(), QStringList{QStringLiteral("bvj0.txt")});
        QCOMPARE(services.messageTexts().size(), std::size_t{1});
        const std::string message = services.messageTexts().front();
        QVERIFY2(message.starts_with("The conflict copy "
                                     "bvcravings1.sync-conflict-20270104-101500-QQQQQQ2.txt cannot "
                                     "be read ("),
                 message.c_str());
        QVERIFY2(message.ends_with("\n2 journal entries from the computer 'desk' were added to "
                                   "bvj0.txt."),
                 message.c_str());
        // The copy that cannot be read stays, and is not named again at the next look.
        QVERIFY(dir.exists("bvcravings1.sync-conflict-20270104-101500-QQQQQQ2.txt"));
        merger.mergeNow();
        QCOMPARE(services.messageTexts().size(), std::size_t{1});
    }
};

} // namespace larkwell

QTEST_MAIN(larkwell::SyncedFolderTest)
#include "SyncedFolderTest.moc"
