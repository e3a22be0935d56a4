// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on the screens people have: small netbooks, laptops at fractional scales, a large
// desktop text size and the program's own zoom. Each window must lie wholly inside the screen's
// available geometry, with the button that closes it in reach, and no text of it may be cut off.
// The screen, scale and zoom come from the run (the offscreen platform's configuration file,
// QT_SCALE_FACTOR and LARKWELL_TEST_ZOOM), and so does the language (LARKWELL_TEST_LANGUAGE: de,
// fr, es or nl, from the build's translations; English without it); with LARKWELL_SHOTS_DIR set,
// each window is also saved there as a picture.

#include "MainWindowHarness.h"
#include "People.h"
#include "TextFit.h"
#include "WindowTesting.h"
#include "core/state/ZoomSetting.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Translation.h"
#include "ui/foundation/Zoom.h"
#include "ui/main/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

class ScreensTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    static QWidget *shownWindow(const char *form) {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(form) && window->isVisible())
                return window;
        return nullptr;
    }

    static QString runName() {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QString language = qEnvironmentVariable("LARKWELL_TEST_LANGUAGE");
        return QStringLiteral("%1x%2-scale%3-zoom%4%5")
            .arg(screen.width())
            .arg(screen.height())
            .arg(QGuiApplication::primaryScreen()->devicePixelRatio())
            .arg(qRound(ui::windowZoom() * 100))
            .arg(language.isEmpty() ? QString() : QLatin1Char('-') + language);
    }

    static void keep(QWidget *window, const QString &name) {
        const QString shots = qEnvironmentVariable("LARKWELL_SHOTS_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        window->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(name, runName())));
    }

  private slots:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        bool ok = false;
        const int zoom = qEnvironmentVariableIntValue("LARKWELL_TEST_ZOOM", &ok);
        if (ok)
            ui::setUserZoom(zoom / 100.0);
        // A desktop font of this many points, as the program reads the desktop's at start.
        const double points = qEnvironmentVariable("LARKWELL_TEST_DESKTOP_POINTS").toDouble(&ok);
        if (ok)
            ui::setDesktopTextFactor(desktopTextFactor(points));
        ui::applyZoom();
        QApplication::setFont(ui::labelFont());
        if (const QString language = qEnvironmentVariable("LARKWELL_TEST_LANGUAGE");
            !language.isEmpty()) {
            // The toolkit's own translations may be missing here; the program's must not.
            const QStringList problems =
                ui::showInLanguage(language, {QStringLiteral(LARKWELL_TRANSLATIONS_BUILD_DIR)});
            const QStringList own = problems.filter(QStringLiteral("larkwell_"));
            QVERIFY2(own.isEmpty(), qPrintable(own.join(QLatin1Char('\n'))));
        }
        qInfo("%s", qPrintable(runName()));
    }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void everyWindowFitsItsScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            if (entry.id != ui::WindowId::Journal)
                QTest::newRow(entry.key) << QString::fromLatin1(entry.key);
        }
        for (const char *name : {"journal-writing", "journal-reading"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyWindowFitsItsScreen() {
        QFETCH(QString, window);
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "11.00", "Ann"},
                                   {"03/14/2019", "08:30:00", "15", "6.10", "Sam Lee"}}));
        dir->write("bvj0.txt", "Date: 12/19/2026 09:00:00\r\nA first day.\r\n\r\n");
        open();
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        form->setBackupPluginPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        services->messages.clear();
        QWidget *shown = nullptr;
        if (window == QLatin1String("main"))
            shown = shownWindow("Form1");
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            const bool journal =
                entry.id == ui::WindowId::Journal && window.startsWith(QLatin1String("journal-"));
            if (window != QLatin1String(entry.key) && !journal)
                continue;
            form->openWindow(entry.id);
            if (journal)
                emit shownWindow(entry.objectName)
                    ->findChild<ui::LinkLabel *>(window.endsWith(QLatin1String("writing"))
                                                     ? QStringLiteral("Label6")
                                                     : QStringLiteral("Label5"))
                    ->clicked();
            shown = shownWindow(entry.objectName);
        }
        QVERIFY2(shown != nullptr, qPrintable(window));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCoreApplication::processEvents();
        keep(shown, window);
        const QStringList off = testing::offScreenParts(shown);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
        const QStringList clipped = testing::clippedTexts(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        const QStringList overlaps = testing::overlappingTexts(shown);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral("; "))));
        if (window == QLatin1String("progress")) {
            // The charts are what the window is for: with their tabs they keep at least half of
            // it.
            const QWidget *chart = shown->findChild<QTabWidget *>(QStringLiteral("charts"));
            const double share = double(chart->width()) * chart->height() /
                                 (double(shown->width()) * shown->height());
            QVERIFY2(share >= 0.5, qPrintable(QString::number(share)));
        }
    }
};

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
