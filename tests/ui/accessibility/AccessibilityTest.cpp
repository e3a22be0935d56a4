// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a screen reader meets it: each interactive object and list named, each link a
// link that can be pressed, and the events a key sends.
#include "ui/accessibility/Accessibility.h"
#include "AccessibleWalk.h"
#include "MainWindowHarness.h"
#include "People.h"
#include "WindowTesting.h"
#include "core/foundation/DateServices.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/ListBox.h"
#include "ui/cravings/CravingsWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/WindowRegistry.h"
#include "ui/progress/ProgressCompanion.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

#include <functional>

using namespace larkwell;
using larkwell::testing::AccessibleCensus;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;
using larkwell::testing::walkAccessibleTree;

class AccessibilityTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    void openWithPeople() {
        withClouds();
        // The file has to be written before open(). Ann, first in it, is the selected person in
        // the tests below; changing a date, time, count or price here changes the texts they
        // expect.
        dir->write("brenvale.dat",
                   peopleFileText({{"05/01/2024", "08:00:00", "20", "8.50", "Ann Quigley"},
                                   {"11/02/2026", "21:30:00", "15", "7.25", "Bert Olsen"}}));
        open();
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        // The caption stops being "Larkwell" once it shows a time not smoked, so this waits until
        // the people are on the form. A timeout returns from this helper only; the calling test
        // carries on with the failure recorded.
        QTRY_VERIFY(form->windowTitle() != QStringLiteral("Larkwell"));
    }

    // Emits the label's signal directly instead of sending a mouse click, so the label's position
    // and visibility play no part. If no label has that object name, QVERIFY leaves only this
    // helper and the caller continues.
    void click(QWidget *window, const char *link) {
        auto *label = window->findChild<ui::LinkLabel *>(QLatin1String(link));
        QVERIFY(label != nullptr);
        emit label->clicked();
    }

  private slots:
    // QtTest calls this once, ahead of the first test, so the installation is done before any
    // window is built or queried.
    void initTestCase() { ui::installAccessibility(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every window of the registry, and the journal's and the cravings window's other faces:
    // the one list that the all-window tests share.
    static void everyWindowData() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        for (const ui::WindowEntry &entry : ui::windowRegistry())
            QTest::newRow(entry.key) << QString::fromLatin1(entry.key);
        for (const char *name : {"journal new", "journal view", "cravings ride"})
            QTest::newRow(name) << QString::fromLatin1(name);
        // Opened from the entry window, so not in the registry.
        QTest::newRow("price history") << QStringLiteral("price history");
    }

    // Opens the window `window` names over the main window of openWithPeople().
    QWidget *openWindow(const QString &window) {
        if (window == QLatin1String("main"))
            return form.get();
        if (window == QLatin1String("price history")) {
            form->openWindow(ui::WindowId::Entry);
            QWidget *entry = form->shownWindow(ui::WindowId::Entry);
            if (entry == nullptr)
                return nullptr;
            click(entry, "PriceHistoryLink");
            return entry->findChild<QWidget *>(QStringLiteral("PriceHistoryWindow"));
        }
        form->setBackupPluginPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            if (!window.startsWith(QLatin1String(entry.key)))
                continue;
            form->openWindow(entry.id);
            QWidget *shown = form->shownWindow(entry.id);
            if (shown != nullptr && window.endsWith(QLatin1String("new")))
                click(shown, "Label6");
            if (shown != nullptr && window.endsWith(QLatin1String("view")))
                click(shown, "Label5");
            if (shown != nullptr && window.endsWith(QLatin1String("ride"))) {
                // Riding it out, with the closing question shown as well: every control the
                // form and the ride panel show at one time or another.
                shown->findChild<QPushButton *>(QStringLiteral("rideButton"))->click();
                shown->findChild<QWidget *>(QStringLiteral("passedQuestion"))->show();
            }
            return shown;
        }
        return nullptr;
    }

    void everyWindowNamesWhatItShows_data() { everyWindowData(); }

    void everyWindowNamesWhatItShows() {
        QFETCH(QString, window);
        openWithPeople();
        QWidget *shown = openWindow(window);
        QVERIFY(shown != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const AccessibleCensus census = walkAccessibleTree(shown);
        qInfo("%s: showing %d, interactive %d, without a name %d, links %d (%d pressable)",
              qPrintable(window), census.showing, census.interactive, census.unnamed, census.links,
              census.pressableLinks);
        QVERIFY2(census.faults.isEmpty(), qPrintable(census.faults.join(QLatin1Char('\n'))));
        QCOMPARE(census.pressableLinks, census.links);
    }

    void everyWindowAnswersItsKeys_data() { everyWindowData(); }

    // What a keyboard user relies on in every window: Return and Space press every button,
    // an access key reaches one control only, and Esc closes a secondary window.
    void everyWindowAnswersItsKeys() {
        QFETCH(QString, window);
        openWithPeople();
        QWidget *shown = openWindow(window);
        QVERIFY(shown != nullptr);
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));

        QMap<QString, QString> keyOwners;
        QStringList clashes;
        const auto claim = [&](const QString &text, const QString &owner) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                return;
            const QString name = key.toString();
            if (keyOwners.contains(name))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\"")
                               .arg(name, keyOwners.value(name), owner);
            else
                keyOwners.insert(name, owner);
        };
        for (QWidget *w : shown->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(shown))
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                claim(button->text(), button->text());
            else if (auto *label = qobject_cast<QLabel *>(w); label != nullptr && label->buddy())
                claim(label->text(), label->text());
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                claim(box->title(), box->title());
            else if (auto *tabs = qobject_cast<QTabBar *>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    claim(tabs->tabText(i), tabs->tabText(i));
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));

        int buttons = 0;
        for (QPushButton *button : shown->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(shown) || !button->isEnabled())
                continue;
            ++buttons;
            // The button's own action is left out: only the presses are counted.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            int presses = 0;
            connect(button, &QAbstractButton::clicked, this, [&presses] { ++presses; });
            button->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), button);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(presses == 1, qPrintable(QStringLiteral("Return on ") + button->text()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY2(presses == 2, qPrintable(QStringLiteral("Space on ") + button->text()));
            QCOMPARE(QApplication::focusWidget(), button);
        }
        qInfo("%s: %d buttons, %d access keys", qPrintable(window), buttons,
              static_cast<int>(keyOwners.size()));

        if (shown == form.get())
            return; // Esc there asks whether to end the program; the main window's tests see it
        // Keys go to the focused control, or to the window itself where none has the focus.
        const auto escape = [shown] {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr && focus->window() == shown ? focus : shown,
                            Qt::Key_Escape);
        };
        escape();
        if (window.endsWith(QLatin1String("ride"))) {
            // The first Esc ends the ride; the next closes the window.
            QVERIFY(shown->isVisible());
            escape();
        }
        QTRY_VERIFY(!shown->isVisible());
    }

    // At rest every figure ticks each second. A screen reader hears of a change only on the
    // object it follows, at most once a second, and of none while the window is minimised; it
    // reads the figures when it asks for them.
    void changeEventsAtRest_data() {
        QTest::addColumn<int>("people");
        QTest::addColumn<bool>("moreDecimals");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("2 people") << 2 << false << false;
        QTest::newRow("10 people") << 10 << false << false;
        QTest::newRow("10 people, more decimal points") << 10 << true << false;
        QTest::newRow("2 people, minimised") << 2 << false << true;
        QTest::newRow("10 people, minimised") << 10 << false << true;
    }

    void changeEventsAtRest() {
        QFETCH(int, people);
        QFETCH(bool, moreDecimals);
        QFETCH(bool, minimised);
        testing::AccessibleEventLog log;
        withClouds();
        std::string text;
        for (int i = 0; i < personCount; ++i) {
            const std::array<std::string, 5> fields = {"0" + std::to_string(1 + i % 9) + "/01/2024",
                                                       "08:00:00", "20", "8.50",
                                                       "Person " + std::to_string(i + 1)};
            for (const std::string &field : fields)
                text += (i < people ? field : std::string()) + "\r\n";
        }
        dir->write("brenvale.dat", text);
        open();
        if (moreDecimals)
            emit control<ui::LinkLabel>(QStringLiteral("Label25"))->clicked();
        QWidget *row = control<QRadioButton>(QStringLiteral("Option1(0)"));
        row->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), row);
        if (minimised) {
            form->showMinimized();
            QTRY_VERIFY(form->isMinimized());
        }
        // The first ticks fill the grid; a few seconds later it is at rest.
        for (int s = 13; s < 16; ++s)
            secondPasses(parseDateTime(QStringLiteral("12/20/2026 07:45:%1").arg(s).toStdString()));
        QCoreApplication::processEvents();
        log.clear();
        constexpr int seconds = 20;
        for (int s = 16; s < 16 + seconds; ++s)
            secondPasses(parseDateTime(QStringLiteral("12/20/2026 07:45:%1").arg(s).toStdString()));
        QCoreApplication::processEvents();
        int changes = 0;
        int ofFocused = 0;
        for (const QAccessible::Event type :
             {QAccessible::NameChanged, QAccessible::DescriptionChanged, QAccessible::ValueChanged,
              QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved,
              QAccessible::TableModelChanged}) {
            for (const testing::AccessibleEventLog::Entry &entry : log.of(type)) {
                ++changes;
                ofFocused += entry.object == row->objectName() ? 1 : 0;
            }
        }
        qInfo("%d people%s%s: %.2f change events a tick, %.2f of them for the focused row", people,
              moreDecimals ? ", more decimal points" : "", minimised ? ", minimised" : "",
              changes / double(seconds), ofFocused / double(seconds));
        QCOMPARE(changes - ofFocused, 0);
        QVERIFY(ofFocused <= seconds);
        if (minimised)
            QCOMPARE(changes, 0);
    }

    // The cravings window for a person who cannot see it: each group of options is named by
    // its question, each result and error is said once, and a ride is told at its start and its
    // end, never at every second, with the focus on the first answer to its question.
    void theCravingsWindowTellsWhatHappens() {
        openWithPeople();
        testing::AccessibleEventLog log;
        auto *cravings = static_cast<ui::CravingsWindow *>(openWindow(QStringLiteral("cravings")));
        QVERIFY(cravings != nullptr);
        cravings->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cravings));
        auto *firstIntensity = testing::findControl<QRadioButton>(cravings, "intensity1");
        firstIntensity->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), firstIntensity);
        const auto said = [&log] {
            QStringList texts;
            for (const testing::AccessibleEventLog::Entry &entry : log.of(QAccessible::ObjectShow))
                if (entry.object == QLatin1String("announcer"))
                    texts << entry.name;
            log.clear();
            return texts;
        };
        const auto group = [](QWidget *option) {
            QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(option)->parent();
            return QStringLiteral("%1 (%2)").arg(parent->text(QAccessible::Name),
                                                 parent->role() == QAccessible::Grouping
                                                     ? QStringLiteral("group")
                                                     : QString::number(parent->role()));
        };
        // Loose text, tied to no control, is what a screen reader reads as a dialog's
        // description with every announcement of it: the window has none of a few words or
        // more, and the scale beside the intensities is said once, in the group's name.
        const auto looseTexts = [](QAccessibleInterface *root) {
            QStringList texts;
            QList<QAccessibleInterface *> pending{root};
            while (!pending.isEmpty()) {
                QAccessibleInterface *iface = pending.takeLast();
                for (int i = 0; i < iface->childCount(); ++i)
                    if (QAccessibleInterface *child = iface->child(i);
                        child != nullptr && !child->state().invisible)
                        pending.append(child);
                const QString name = iface->text(QAccessible::Name);
                if ((iface->role() == QAccessible::StaticText ||
                     iface->role() == QAccessible::Heading) &&
                    iface->relations().isEmpty() && name.split(QLatin1Char(' ')).size() >= 3)
                    texts << name;
            }
            return texts.join(QLatin1Char('|'));
        };
        QCOMPARE(looseTexts(QAccessible::queryAccessibleInterface(cravings)), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(
                     cravings->findChild<QWidget *>(QStringLiteral("intensityGroup")))
                     ->childCount(),
                 5);
        QVERIFY(
            QAccessible::queryAccessibleInterface(testing::findControl<QLabel>(cravings, "summary"))
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("This attempt: ")));
        QCOMPARE(group(testing::findControl<QRadioButton>(cravings, "intensity3")),
                 QStringLiteral("Intensity, 1 mild to 5 very strong (group)"));
        QCOMPARE(group(testing::findControl<QRadioButton>(cravings, "trigger-stress")),
                 QStringLiteral("Trigger (group)"));

        const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        };
        press(Qt::Key_Return);
        QCOMPARE(said(), QStringList{QStringLiteral("Choose how strong the craving is: 1 to 5.")});

        // Every arrow moves the choice, in the group's order and round at its ends, and a
        // screen reader hears of each move once: by the focus where it moves, by an
        // announcement where an access key chose the option that had the focus.
        const auto focusedSince = [&log] {
            QStringList names;
            for (const testing::AccessibleEventLog::Entry &entry : log.of(QAccessible::Focus))
                names << entry.object;
            return names;
        };
        struct Move {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char *chosen;
            const char *announced;
        };
        for (const Move &move :
             {Move{Qt::Key_Down, Qt::NoModifier, "intensity2", nullptr},
              Move{Qt::Key_Up, Qt::NoModifier, "intensity1", nullptr},
              Move{Qt::Key_Up, Qt::NoModifier, "intensity5", nullptr},
              Move{Qt::Key_Right, Qt::NoModifier, "intensity1", nullptr},
              Move{Qt::Key_W, Qt::AltModifier, "trigger-waking-up", nullptr},
              Move{Qt::Key_W, Qt::AltModifier, "trigger-waking-up", "Waking up selected."},
              Move{Qt::Key_Down, Qt::NoModifier, "trigger-coffee-or-tea", nullptr},
              Move{Qt::Key_Up, Qt::NoModifier, "trigger-waking-up", nullptr}}) {
            const QString where = QApplication::focusWidget()->objectName();
            press(move.key, move.modifiers);
            auto *chosen = testing::findControl<QRadioButton>(cravings, move.chosen);
            QVERIFY2(chosen->isChecked() && chosen->hasFocus(),
                     qPrintable(QStringLiteral("from %1 to %2").arg(where, move.chosen)));
            const QStringList focus = focusedSince();
            const QStringList announced = said();
            if (move.announced == nullptr) {
                QCOMPARE(focus, QStringList{QString::fromLatin1(move.chosen)});
                QCOMPARE(announced, QStringList());
            } else {
                QCOMPARE(focus, QStringList());
                QCOMPARE(announced, QStringList{QString::fromLatin1(move.announced)});
            }
        }
        press(Qt::Key_3);
        press(Qt::Key_O);
        press(Qt::Key_Return);
        QCOMPARE(said(), QStringList{QStringLiteral("Logged at 07:45:12.")});
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("intensity1"));

        cravings->setCountdownSeconds(2);
        press(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(cravings->countdownRunning());
        auto *passed = testing::findControl<QPushButton>(cravings, "passedButton");
        QTRY_VERIFY_WITH_TIMEOUT(passed->isVisible(), 5000);
        QCoreApplication::processEvents();
        // On the way to the answer the focus touched nothing else.
        QStringList focused;
        for (const testing::AccessibleEventLog::Entry &entry : log.of(QAccessible::Focus))
            focused << entry.object;
        QCOMPARE(focused,
                 QStringList({QStringLiteral("stopButton"), QStringLiteral("passedButton")}));
        // "2 seconds" once the English plural forms are loaded.
        const QString length = ui::CravingsWindow::tr("%n second(s)", nullptr, 2);
        QCOMPARE(
            said(),
            QStringList({QStringLiteral("Ride it out: %1. Breathe with the circle.").arg(length),
                         QStringLiteral("The ride is over.")}));
        QCOMPARE(QApplication::focusWidget(), passed);
        QCOMPARE(group(passed), QStringLiteral("Did the craving pass? (group)"));

        // Answered on a fresh form, the answer says in one sentence what logs it, after the
        // focus has gone to the intensities, so that the new focus does not cut it short.
        log.clear();
        press(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("intensity1"));
        QStringList order;
        for (const testing::AccessibleEventLog::Entry &entry : log.of(QAccessible::Focus))
            order << entry.object;
        const QStringList answered = said();
        QCOMPARE(order, QStringList{QStringLiteral("intensity1")});
        QCOMPARE(answered, QStringList{QStringLiteral(
                               "To log the craving with your answer, choose how strong it was, "
                               "1 to 5, and what set it off, then press Enter.")});

        // Stopped by Esc, the ride says so, and the focus goes back to where it started.
        press(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(cravings->countdownRunning());
        said();
        press(Qt::Key_Escape);
        QCOMPARE(said(), QStringList{QStringLiteral("Ride it out stopped.")});
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rideButton"));
    }

    // The figures of the progress window's headline are read as they are shown, second by
    // second, and the headline is the window's summary, spoken when it opens.
    void theProgressHeadlineIsReadAsItIsShown() {
        openWithPeople();
        form->openProgress();
        QWidget *progressWindow = form->progress().progressWindow();
        QVERIFY(progressWindow != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(progressWindow));
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(progressWindow);
        QVERIFY2(window->text(QAccessible::Description)
                     .startsWith(QStringLiteral("Ann Quigley has not smoked for: 2 Years")),
                 qPrintable(window->text(QAccessible::Description)));
        auto *time = testing::findControl<QLabel>(progressWindow, "headlineTime");
        testing::AccessibleEventLog log;
        for (const char *moment : {"12/20/2026 07:45:13", "12/20/2026 07:45:14"}) {
            clock->set(parseDateTime(moment));
            // The window lives in a plugin: its timer is found by name, its signal by name.
            QObject *timer = progressWindow->findChild<QObject *>(QStringLiteral("secondTimer"));
            QVERIFY(timer != nullptr);
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            QCOMPARE(QAccessible::queryAccessibleInterface(time)->text(QAccessible::Name),
                     QStringLiteral("Ann Quigley has not smoked for: %1").arg(time->text()));
            const AccessibleCensus census = walkAccessibleTree(progressWindow);
            QVERIFY2(census.faults.isEmpty(), qPrintable(census.faults.join(QLatin1Char('\n'))));
        }
        // Nothing in the window has the focus that a screen reader would follow second by second.
        QStringList told;
        for (const QAccessible::Event type :
             {QAccessible::NameChanged, QAccessible::DescriptionChanged, QAccessible::ValueChanged})
            for (const testing::AccessibleEventLog::Entry &entry : log.of(type))
                told << entry.object;
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char(' '))));
    }

    // The main window's other figures: the Quit Information captions read with their values,
    // the banner by the program's name, and the hidden caption of Quit not read again.
    void theMainWindowReadsEachCaptionWithItsValue() {
        openWithPeople();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
        QStringList read;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            if (child->role() == QAccessible::StaticText || child->role() == QAccessible::Graphic ||
                child->role() == QAccessible::PushButton)
                read << child->text(QAccessible::Name);
        }
        QVERIFY2(read.contains(QStringLiteral("Name: Ann Quigley")), qPrintable(read.join('|')));
        QVERIFY(read.contains(QStringLiteral("Quit Date: 05/01/2024")));
        QVERIFY(read.contains(QStringLiteral("Cost per pack of 20: 8.50")));
        QVERIFY(!read.contains(QStringLiteral("Name:")));
        QVERIFY(read.contains(QStringLiteral("Larkwell")));
        QCOMPARE(read.count(QStringLiteral("Quit")), 1);
    }

    void aLinkPressedThroughItsActionOpensItsWindow() {
        openWithPeople();
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(
            control<ui::LinkLabel>(QStringLiteral("Label41")));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Quitting 101 (Info)"));
        QAccessibleActionInterface *actions = link->actionInterface();
        QVERIFY(actions != nullptr);
        // The first action name is the default one, which an assistive technology triggers when it
        // offers just one; walkAccessibleTree applies the same test to links.
        QCOMPARE(actions->actionNames().constFirst(), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_VERIFY keeps the event loop running while it waits, so the window may open during
        // the action or some time after it.
        QTRY_VERIFY(form->informationWindow() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(form->informationWindow()));
    }

    // The rows are a table of the people, the group totals its last row: free rows are left
    // out, and each option button is named after its row, following the people, with the row's
    // figures as its description.
    void theMainGridIsATableOfThePeople() {
        // A screen reader that is there while the window is built sees the same table.
        testing::AccessibleEventLog screenReader;
        openWithPeople();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
        QAccessibleInterface *table = nullptr;
        for (int i = 0; i < window->childCount() && table == nullptr; ++i)
            if (window->child(i)->role() == QAccessible::Table)
                table = window->child(i);
        if (table == nullptr) // QFAIL rather than QVERIFY, so the analyzer sees the test end here
            QFAIL("the main window has no table");
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("People"));
        QAccessibleTableInterface *cells = table->tableInterface();
        QCOMPARE(cells->columnCount(), 4);
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(table->childCount(), 12);
        QStringList headers;
        for (int c = 0; c < 4; ++c)
            headers << cells->columnDescription(c);
        QCOMPARE(
            headers,
            QStringList({QStringLiteral("Name"), QStringLiteral("Cigarettes not smoked"),
                         QStringLiteral("Money Saved"), QStringLiteral("Has not smoked for")}));
        QAccessibleInterface *money = cells->cellAt(1, 2);
        QCOMPARE(money->role(), QAccessible::Cell);
        QCOMPARE(money->parent(), table);
        QCOMPARE(table->indexOfChild(money), 6);
        QCOMPARE(money->text(QAccessible::Name), control(QStringLiteral("Label33(6)"))->text());
        QAccessibleTableCellInterface *place = money->tableCellInterface();
        QCOMPARE(place->rowIndex(), 1);
        QCOMPARE(place->columnIndex(), 2);
        QCOMPARE(place->columnHeaderCells().constFirst()->text(QAccessible::Name),
                 QStringLiteral("Money Saved"));
        QCOMPARE(place->rowHeaderCells().constFirst()->object(),
                 control<QRadioButton>(QStringLiteral("Option1(1)")));

        const auto names = [this] {
            QStringList list;
            for (int r = 0; r < 4; ++r)
                list << QAccessible::queryAccessibleInterface(
                            control<QRadioButton>(QStringLiteral("Option1(%1)").arg(r)))
                            ->text(QAccessible::Name);
            return list;
        };
        // The checked state says which row is selected; the name does not say it again.
        QCOMPARE(names(),
                 QStringList({QStringLiteral("Ann Quigley"), QStringLiteral("Bert Olsen"),
                              QStringLiteral("Row 3, free"), QStringLiteral("Row 4, free")}));
        QVERIFY(cells->isRowSelected(0));
        QAccessibleInterface *ann = QAccessible::queryAccessibleInterface(
            control<QRadioButton>(QStringLiteral("Option1(0)")));
        QVERIFY(ann->state().checked);
        QCOMPARE(
            ann->text(QAccessible::Description),
            QStringLiteral("Cigarettes not smoked: %1, Money Saved: %2, Has not smoked for: %3")
                .arg(control(QStringLiteral("Label33(1)"))->text(),
                     control(QStringLiteral("Label33(2)"))->text(),
                     control(QStringLiteral("Label33(3)"))->text()));

        // The totals: the last row, under the same headers, not selectable.
        QCOMPARE(cells->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("Group Totals"));
        QCOMPARE(cells->cellAt(2, 2)->text(QAccessible::Name),
                 control(QStringLiteral("Label35"))->text());
        QCOMPARE(cells->cellAt(2, 2)->tableCellInterface()->columnHeaderCells().constFirst()->text(
                     QAccessible::Name),
                 QStringLiteral("Money Saved"));
        QVERIFY(cells->cellAt(2, 2)->tableCellInterface()->rowHeaderCells().isEmpty());
        QVERIFY(!cells->selectRow(2));

        // Selecting Bert as a screen reader does, through the table.
        QVERIFY(cells->selectRow(1));
        QVERIFY(cells->isRowSelected(1));
        QVERIFY(!cells->isRowSelected(0));
        // Somebody new in row 4 comes into the table at the next tick.
        form->state().table[3] =
            testing::person("Cleo Park", "12/01/2026", "09:00:00", "10", "9.00");
        secondPasses(parseDateTime("12/20/2026 07:45:13"));
        QCOMPARE(cells->rowCount(), 4);
        QCOMPARE(cells->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("Cleo Park"));
        QCOMPARE(cells->cellAt(3, 0)->text(QAccessible::Name), QStringLiteral("Group Totals"));
        QCOMPARE(names().at(3), QStringLiteral("Cleo Park"));
    }

    // A screen reader cannot see the curves: each chart tells its latest figures.
    void theChartsTellTheirLatestFigures() {
        openWithPeople();
        form->openProgress();
        QWidget *progressWindow = form->progress().progressWindow();
        QVERIFY(progressWindow != nullptr);
        const auto chart = [progressWindow](const char *name) {
            return QAccessible::queryAccessibleInterface(
                progressWindow->findChild<QWidget *>(QLatin1String(name)));
        };
        // Looks the chart up again at each call by its object name; a misspelt name gives a null
        // interface, which is dereferenced here without a check.
        const auto text = [&chart](const char *name, QAccessible::Text which) {
            return chart(name)->text(which);
        };
        QVERIFY(text("personChart", QAccessible::Name).startsWith(QStringLiteral("Ann Quigley")));
        // From 05/01/2024 08:00:00 to 12/20/2026 07:45:12 is 963 days less 14 min 48 s, or about
        // 962.99 days. Times 20 that is 19259.79, shown cut to 19259, and times $8.50 it is
        // $8,185.41.
        QCOMPARE(text("personChart", QAccessible::Description),
                 QStringLiteral("Since 05/01/2024: 19259 cigarettes not smoked, $8,185.41 saved; "
                                "rising 20 cigarettes and $8.50 a day"));
        QCOMPARE(text("groupChart", QAccessible::Name), QStringLiteral("Group totals"));
        // Bert adds about 47.43 days × 15 = 711.41. The sum 19971.20 is cut only at the end;
        // adding the two cut figures, 19259 + 711, would give 19970.
        QVERIFY(
            text("groupChart", QAccessible::Description)
                .startsWith(QStringLiteral("12/20/2026 07:45:12: 19971 cigarettes not smoked")));
        // Only the part before the first semicolon is compared. The amount equals Ann's $8.50 ×
        // 365.25 / 12 = $258.72 a month, paid for 480 months at 0.25 % a month, a factor of about
        // 926.06.
        QCOMPARE(text("pensionChart", QAccessible::Description).section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("12/20/2066, after 40 years at 3 % a year: $239,588.96"));
    }

    // What a screen reader says on the way through the first three rows: Tab reaches the row
    // that is set, as in any group of option buttons, the arrow keys move from row to row (and
    // select it), and Tab goes on to the links.
    void theRowsAreHeardByThePeopleInThem() {
        openWithPeople();
        control<QRadioButton>(QStringLiteral("Option1(0)"))->setFocus(Qt::TabFocusReason);
        const auto heard = [] {
            QAccessibleInterface *focused =
                QAccessible::queryAccessibleInterface(QApplication::focusWidget());
            return QStringLiteral("%1 (%2)").arg(focused->text(QAccessible::Name),
                                                 focused->role() == QAccessible::RadioButton
                                                     ? QStringLiteral("radio button")
                                                     : QString::number(focused->role()));
        };
        QStringList stops = {heard()};
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            stops << heard();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                     ->text(QAccessible::Name);
        QCOMPARE(stops, QStringList({QStringLiteral("Ann Quigley (radio button)"),
                                     QStringLiteral("Bert Olsen (radio button)"),
                                     QStringLiteral("Row 3, free (radio button)"),
                                     QStringLiteral("Change Quit Data")}));
    }

    // The caption counts the seconds; the window's name stays, and its description follows the
    // time not smoked only when the hours change.
    void theMainWindowIsAFrameNamedLarkwellWithTheTimeInItsDescription() {
        openWithPeople();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Larkwell"));
        // Two years and seven months from 05/01/2024 08:00 reach 12/01/2026 08:00. From there to
        // 12/20 07:45:12 is 18 days and 23 hours, hence 2 weeks 4 days 23 hours; minutes and
        // seconds are left out.
        QCOMPARE(window->text(QAccessible::Description),
                 QStringLiteral("Ann Quigley has not smoked for 2 Years 7 Months 2 Weeks 4 Days "
                                "23 Hours"));
        testing::AccessibleEventLog log;
        // The first three moments are still within the 23rd hour. At 08:00:00 the hours wrap to 0
        // and the days rise to 19, read as 2 weeks 5 days with the zero hours dropped, so just one
        // description change is due.
        for (const char *moment : {"12/20/2026 07:45:13", "12/20/2026 07:46:00",
                                   "12/20/2026 07:59:59", "12/20/2026 08:00:00"})
            secondPasses(parseDateTime(moment));
        QCOMPARE(form->windowTitle(), QStringLiteral("2 Years 7 Months 2 Weeks 5 Days"));
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Larkwell"));
        // Counts only events about the main window, since other objects may send the same types
        // during these ticks.
        const auto ofWindow = [&log](QAccessible::Event type) {
            int count = 0;
            for (const testing::AccessibleEventLog::Entry &entry : log.of(type))
                count += entry.object == QStringLiteral("Form1") ? 1 : 0;
            return count;
        };
        QCOMPARE(ofWindow(QAccessible::NameChanged), 0);
        QCOMPARE(ofWindow(QAccessible::DescriptionChanged), 1);
        QCOMPARE(window->text(QAccessible::Description),
                 QStringLiteral("Ann Quigley has not smoked for 2 Years 7 Months 2 Weeks 5 Days"));
    }

    // The entry window's lists and fields are named by their headings and captions, which a
    // screen reader finds as their labels; a drop-down is named by its caption, not its value.
    void listsAndFieldsAreNamedByTheirHeadings() {
        openWithPeople();
        form->openEntryWindow();
        QWidget *entry = form->entryWindow();
        QVERIFY(entry != nullptr);
        // Pairs each list with the label that names it, the name expected from that label and the
        // first row's text, which is Ann's.
        const struct {
            const char *list;
            const char *heading;
            const char *name;
            QString firstRow;
        } lists[] = {{"List1", "Label12", "Name", QStringLiteral("Ann Quigley")},
                     {"List2", "Label18", "Date Quit", QStringLiteral("05/01/2024")},
                     {"List6", "Label24", "Currency", QStringLiteral("$")}};
        for (const auto &expected : lists) {
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(
                testing::findControl<QWidget>(entry, expected.list));
            QCOMPARE(list->role(), QAccessible::List);
            QCOMPARE(list->text(QAccessible::Name), QLatin1String(expected.name));
            // The name alone could be set by hand; the relation proves that it comes with a link
            // to the heading, and that there is exactly one such label.
            const auto labels = list->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.constFirst().first->object()->objectName(),
                     QLatin1String(expected.heading));
            // The list has ten rows with only two people on file, so empty rows are children too,
            // unlike in the main window's table.
            QCOMPARE(list->childCount(), 10);
            QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
            QCOMPARE(list->child(0)->text(QAccessible::Name), expected.firstRow);
            QCOMPARE(list->indexOfChild(list->child(0)), 0);
            QCOMPARE(list->child(0)->parent(), list);
        }
        QAccessibleInterface *date = QAccessible::queryAccessibleInterface(
            testing::findControl<QWidget>(entry, "Combo1(0)"));
        QCOMPARE(date->role(), QAccessible::ComboBox);
        QCOMPARE(date->text(QAccessible::Name), QStringLiteral("Date Quit"));
        // Name and value must stay apart: walkAccessibleTree reports a drop-down whose name equals
        // its value.
        QCOMPARE(date->text(QAccessible::Value), QStringLiteral("05/01/2024"));
        // Child 1 is the field one types in. It takes the focus itself, so it needs the caption as
        // its name as well.
        QCOMPARE(date->child(1)->role(), QAccessible::EditableText);
        QCOMPARE(date->child(1)->text(QAccessible::Name), QStringLiteral("Date Quit"));
    }

    // A list that keeps the focus is heard on the row it moves to, once per key.
    void aListThatKeepsTheFocusReportsItsNewRow() {
        QWidget window;
        // The window owns the list and deletes it when it goes out of scope at the end of the
        // test.
        auto *list = new ui::ListBox(&window);
        list->addItems({QStringLiteral("01/05/2024"), QStringLiteral("02/05/2024")});
        list->setCurrentRow(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus(Qt::TabFocusReason);
        // Created after the row and the focus are set, so neither of those is counted and the one
        // event expected below belongs to the key.
        testing::AccessibleEventLog log;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
        const QList<testing::AccessibleEventLog::Entry> focus = log.of(QAccessible::Focus);
        QCOMPARE(focus.size(), 1);
        // The event is about the list, and the child index, counted from 0, says which row: 1 is
        // the second date.
        QCOMPARE(focus.constFirst().child, 1);
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list)->child(1);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("02/05/2024"));
        QVERIFY(row->state().focused);
    }

    // A Down arrow in the names list moves every list to the next row and the focus to the name
    // field; a screen reader hears of the name field only.
    void aRowChosenInTheEntryListsIsOneFocusChange() {
        openWithPeople();
        form->openEntryWindow();
        QWidget *entry = form->entryWindow();
        QVERIFY(QTest::qWaitForWindowActive(entry));
        auto *names = entry->findChild<QWidget *>(QStringLiteral("List1"));
        names->setFocus(Qt::TabFocusReason);
        // Qt reports a focus widget only in the active window, so the entry window must be active
        // before the next comparison and the key.
        QTRY_COMPARE(QApplication::activeWindow(), entry);
        QCOMPARE(QApplication::focusWidget(), names);
        testing::AccessibleEventLog log;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1(0)"));
        QCoreApplication::processEvents(); // a report held back until the key is handled
        // A report for the list's new row, or a second one for the field, would make this more
        // than 1.
        QCOMPARE(log.of(QAccessible::Focus).size(), 1);
        QCOMPARE(log.of(QAccessible::Focus).constFirst().object, QStringLiteral("Text1(0)"));
    }
};

// Generates main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
