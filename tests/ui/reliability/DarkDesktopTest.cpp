// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on a dark desktop: the desktop's palette gives light text on dark grounds, and
// wherever the program fixes a background of its own, its texts must still read. Judged from the
// pixels, at a contrast of at least 4.5 to 1. With LARKWELL_SHOTS_DIR set, each window is also
// saved there as a picture.

#include "MainWindowHarness.h"
#include "People.h"
#include "WindowTesting.h"
#include "ui/foundation/Palette.h"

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
                QStringLiteral("%1-dark-scale%2.png").arg(name).arg(window->devicePixelRatio())));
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
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(ui::darkDesktopPalette());
    }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void everyTextReadsOnADarkDesktop_data() {
        QTest::addColumn<QString>("window");
        for (const char *name : {"main", "entry", "milestones", "clipboard", "journal-writing",
                                 "journal-reading", "information", "about", "cravings", "progress"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyTextReadsOnADarkDesktop() {
        QFETCH(QString, window);
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"},
                                   {"03/14/2019", "08:30:00", "15", "6.10", "Sam Lee"}}));
        dir->write("bvj0.txt", "Date: 12/19/2026 09:00:00\r\nA first day.\r\n\r\n");
        open();
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        // Without the cloud picture every window shows its own colours, the ones to judge.
        services->messages.clear();
        const struct {
            const char *name;
            const char *form;
            std::function<void()> open;
        } windows[] = {
            {"main", "Form1", [] {}},
            {"entry", "Form2", [this] { form->openEntryWindow(); }},
            {"milestones", "Form3", [this] { form->openMilestones(); }},
            {"clipboard", "Form4", [this] { form->openClipboardSettings(); }},
            {"journal-writing", "Form6",
             [this] {
                 form->openJournal();
                 emit shownWindow("Form6")
                     ->findChild<ui::LinkLabel *>(QStringLiteral("Label6"))
                     ->clicked();
                 testing::typeKeys(QStringLiteral("Still going."));
             }},
            {"journal-reading", "Form6",
             [this] {
                 form->openJournal();
                 emit shownWindow("Form6")
                     ->findChild<ui::LinkLabel *>(QStringLiteral("Label5"))
                     ->clicked();
             }},
            {"information", "Form7", [this] { form->openInformationWindow(); }},
            {"about", "Form5", [this] { form->openAboutWindow(); }},
            {"cravings", "CravingsWindow", [this] { form->openCravings(); }},
            {"progress", "ProgressWindow", [this] { form->openProgress(); }},
        };
        for (const auto &w : windows) {
            if (window != QLatin1String(w.name))
                continue;
            w.open();
            QWidget *shown = shownWindow(w.form);
            QVERIFY2(shown != nullptr, w.form);
            QCoreApplication::processEvents();
            checkAndKeep(shown, window);
            checkCharts(shown);
        }
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "DarkDesktopTest.moc"
