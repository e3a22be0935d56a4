// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on a dark desktop, and on a light one: the desktop's palette gives light text on
// dark grounds, and wherever the program fixes a background of its own, its texts must still read.
// Judged from the pixels, at a contrast of at least 4.5 to 1. With LARKWELL_SHOTS_DIR set, each
// window is also saved there as a picture.

#include "MainWindowHarness.h"
#include "People.h"
#include "WindowTesting.h"
#include "ui/foundation/Palette.h"
#include "ui/main/WindowRegistry.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLegend>
#include <QStyleFactory>
#include <QtTest>

#include <functional>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

class DarkDesktopTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    // The top-level window of the program named `form` ("Form3"), once it shows.
    static QWidget *shownWindow(const char *form) {
        // Hidden windows stay in the list of top-level windows, so the name alone is not enough.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(form) && window->isVisible())
                return window;
        return nullptr;
    }

    static void checkAndKeep(QWidget *window, const QString &name) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList poor = testing::poorlyContrastedTexts(window);
        QVERIFY2(poor.isEmpty(),
                 qPrintable(name + QStringLiteral(": ") + poor.join(QStringLiteral("; "))));
        const QString shots = qEnvironmentVariable("LARKWELL_SHOTS_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window->grab().save(QDir(shots).filePath(
                QStringLiteral("%1-scale%2.png")
                    .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'))
                    .arg(window->devicePixelRatio())));
        }
    }

    // Every text of every chart against the chart's own ground: its title, its legend and each
    // axis's labels and title.
    static void checkCharts(QWidget *window) {
        for (const QChartView *view : window->findChildren<QChartView *>()) {
            const QChart *chart = view->chart();
            const QColor ground = chart->backgroundBrush().color();
            QVERIFY2(ground.lightnessF() < 0.5, qPrintable(view->objectName()));
            QList<std::pair<QString, QColor>> texts = {
                {QStringLiteral("title"), chart->titleBrush().color()},
                {QStringLiteral("legend"), chart->legend()->labelColor()}};
            for (const QAbstractAxis *axis : chart->axes()) {
                texts.append({axis->titleText() + QStringLiteral(" labels"), axis->labelsColor()});
                texts.append(
                    {axis->titleText() + QStringLiteral(" title"), axis->titleBrush().color()});
            }
            for (const auto &[what, color] : texts)
                QVERIFY2(ui::contrastRatio(color, ground) >= 4.5,
                         qPrintable(view->objectName() + QStringLiteral(": ") + what));
        }
    }

  private slots:
    void initTestCase() {
        // Fusion draws its controls from the palette, while a native style may use colours of its
        // own. Style and palette are set before any window exists, so all of them start out dark.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(ui::darkDesktopPalette());
    }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every window of the registry; the journal both while writing and while reading. Each on
    // the dark desktop and on the light one.
    void everyTextReadsOnADarkDesktop_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dark");
        QStringList windows = {QStringLiteral("main")};
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            if (entry.id != ui::WindowId::Journal)
                windows << QString::fromLatin1(entry.key);
        }
        windows << QStringLiteral("journal-writing") << QStringLiteral("journal-reading");
        // Opened from the entry window, so not in the registry.
        windows << QStringLiteral("price-history");
        for (const bool dark : {true, false})
            for (const QString &window : windows)
                QTest::newRow(qPrintable((dark ? QString() : QStringLiteral("light ")) + window))
                    << window << dark;
    }

    void everyTextReadsOnADarkDesktop() {
        QFETCH(QString, window);
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? ui::darkDesktopPalette()
                                      : QApplication::style()->standardPalette());
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"},
                                   {"03/14/2019", "08:30:00", "15", "6.10", "Sam Lee"}}));
        dir->write("bvj0.txt", "Date: 12/19/2026 09:00:00\r\nA first day.\r\n\r\n");
        open();
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        // Without the cloud picture every window shows its own colours, the ones to judge.
        services->messages.clear();
        form->setBackupPluginPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        const auto show = [&](const ui::WindowEntry &entry) {
            form->openWindow(entry.id);
            if (window.startsWith(QLatin1String("journal-"))) {
                emit shownWindow(entry.objectName)
                    ->findChild<ui::LinkLabel *>(window.endsWith(QLatin1String("writing"))
                                                     ? QStringLiteral("Label6")
                                                     : QStringLiteral("Label5"))
                    ->clicked();
                if (window.endsWith(QLatin1String("writing")))
                    testing::typeKeys(QStringLiteral("Still going."));
            }
            QWidget *shown = shownWindow(entry.objectName);
            QVERIFY2(shown != nullptr, entry.objectName);
            QCoreApplication::processEvents();
            checkAndKeep(shown, window);
            if (dark)
                checkCharts(shown);
        };
        if (window == QLatin1String("price-history")) {
            form->openWindow(ui::WindowId::Entry);
            QWidget *entry = shownWindow("Form2");
            QVERIFY(entry != nullptr);
            emit entry->findChild<ui::LinkLabel *>(QStringLiteral("PriceHistoryLink"))->clicked();
            QWidget *shown = shownWindow("PriceHistoryWindow");
            QVERIFY(shown != nullptr);
            QCoreApplication::processEvents();
            checkAndKeep(shown, window);
            return;
        }
        if (window == QLatin1String("main")) {
            QWidget *shown = shownWindow("Form1");
            QVERIFY(shown != nullptr);
            QCoreApplication::processEvents();
            checkAndKeep(shown, window);
            return;
        }
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            if (window == QLatin1String(entry.key) ||
                (entry.id == ui::WindowId::Journal && window.startsWith(QLatin1String("journal-"))))
                show(entry);
        }
    }
};

// QTEST_MAIN creates the QApplication before initTestCase() runs, so the style and palette can be
// set there.
QTEST_MAIN(DarkDesktopTest)
#include "DarkDesktopTest.moc"
