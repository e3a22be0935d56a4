// SPDX-License-Identifier: GPL-3.0-or-later
// English says "1 minute" and "3 minutes": the counted texts of the windows have English forms,
// and the core's counts keep the English wording that their code builds.
#include "core/foundation/Translate.h"
#include "ui/cravings/CravingsWindow.h"
#include "ui/desktop/ConflictMerger.h"

#include <QtTest>

namespace larkwell {
namespace {

class EnglishPluralsTest : public QObject {
    Q_OBJECT

  private slots:
    void countedWindowTextsTakeTheEnglishForm_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one minute")
            << ui::CravingsWindow::tr("%n minute(s)", nullptr, 1) << QStringLiteral("1 minute");
        QTest::newRow("minutes") << ui::CravingsWindow::tr("%n minute(s)", nullptr, 3)
                                 << QStringLiteral("3 minutes");
        QTest::newRow("seconds") << ui::CravingsWindow::tr("%n second(s)", nullptr, 90)
                                 << QStringLiteral("90 seconds");
        QTest::newRow("minutes left") << ui::CravingsWindow::tr("%n minute(s) left.", nullptr, 2)
                                      << QStringLiteral("2 minutes left.");
        QTest::newRow("entries merged")
            << ui::ConflictMerger::tr("%n journal entries from %1 were added to %2.", nullptr, 4)
            << QStringLiteral("4 journal entries from %1 were added to %2.");
    }
    void countedWindowTextsTakeTheEnglishForm() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void theCoresCountsStayWithTheirOwnEnglish() {
        // No hook: the English plural forms are no translation of the core's texts.
        QVERIFY(!hasTranslationHook());
    }
};

} // namespace
} // namespace larkwell

QTEST_MAIN(larkwell::EnglishPluralsTest)
#include "EnglishPluralsTest.moc"
