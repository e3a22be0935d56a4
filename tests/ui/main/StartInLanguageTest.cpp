// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start in a language, as main() makes it: the command line's language reaches the
// dates and money of the main window, not only its texts.
#include "app/CommandLine.h"
#include "ui/main/MainWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "core/foundation/DisplayStyle.h"
#include "core/info/Information.h"

#include <QLabel>
#include <QtTest>

#include <string>

using larkwell::testing::crlfLines;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

namespace larkwell {
namespace {

class StartInLanguageTest : public QObject, public MainWindowHarness {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() {
        applyDisplayLanguage("en");
        showInformationInLanguage({}, {});
        tearDown();
    }

    void theCommandLinesLanguageShowsInTheMainWindowsDatesAndMoney() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"04/05/1998", "08:30:00", "20", "45682.46", "Ann"}}));
        dir->write("bv$.dat", crlfLines({"\x80", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));
        const app::CommandLine line = app::parseCommandLine({"--language", "de"});
        QCOMPARE(app::startInLanguage(line), std::string("de"));
        open();
        QCOMPARE(control("Label19")->text(), QStringLiteral("05.04.1998"));
        QCOMPARE(control("Label24")->text(), QStringLiteral("20.12.2026 07:45:12"));
        QCOMPARE(control("Label35")->text(), QStringLiteral("479.024.854,33\u00A0\u20AC"));
    }
};

} // namespace
} // namespace larkwell

QTEST_MAIN(larkwell::StartInLanguageTest)
#include "StartInLanguageTest.moc"
