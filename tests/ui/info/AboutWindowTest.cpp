// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/AboutWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "core/foundation/DateServices.h"
#include "core/info/About.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Twips.h"

#include <QLabel>
#include <QtTest>

#include <memory>
#include <string>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;
using larkwell::testing::TempWorkDir;
using larkwell::ui::AboutWindow;
using larkwell::ui::LinkLabel;

namespace {

// Checks the About window in two ways: built directly from a fixed clock, a program name and an
// address, and opened through the main window's link. In the direct tests a file in a temporary
// directory supplies the program's date, while the clock decides which notice follows it. The link
// tests drive the main window harness and look for the window among those on screen. QtTest calls
// init() and cleanup() around each test, so no window or directory is carried over to the next.
constexpr const char *home = "https://updates.larkwell.net/";

// A stand-in for the program whose file time is 12/20/2026 07:30:15 local time.
DateTime writeProgram(const TempWorkDir &dir) {
    const DateTime stamp = makeDateTime({2026, 12, 20}, {7, 30, 15});
    dir.write("brenvale", "program");
    // The time is set after the write, because writing the file would replace it with the current
    // time.
    dir.setModificationTime("brenvale", stamp);
    return stamp;
}

// Finds the window by object name among the visible top-level ones, so one that is closed but not
// yet deleted does not count. Returns null when there is none.
QWidget *aboutWindowOnScreen() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form5") && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<AboutWindow> form;

    QLabel *label(const char *name, const testing::CallSite where = {}) {
        return testing::findControl<QLabel>(form.get(), name, where);
    }

  private slots:
    void init() { dir = std::make_unique<TempWorkDir>(); }
    // Runs after a failed test too. The window goes before the directory that holds its program
    // file.
    void cleanup() {
        form.reset();
        dir.reset();
    }

    void showsTheVersionTextWithTheAgeNotice() {
        const DateTime updated = writeProgram(*dir);
        struct Case {
            DateTime now;
            const char *notice;
        };
        // Measured from this version's own release: its day and two months after.
        const DateTime released = parseDateTime(LARKWELL_RELEASE_DATE);
        const Case cases[] = {
            {released, "If you would like to help translate"},
            {dateAdd(DateUnit::Month, 2, released),
             "Note: This version is old. Free updates can be obtained at "
             "https://updates.larkwell.net/"},
        };
        for (const Case &c : cases) {
            const FixedClock clock(c.now);
            // Assigning the new window destroys the one from the previous case.
            form = std::make_unique<AboutWindow>(clock, "brenvale", home);
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            const QString text = label("Label4")->text();
            // The date comes from the file's time, so it is the same in both cases; only the
            // notice after the blank line changes with the clock.
            QVERIFY2(text.contains(QStringLiteral("Current version updated on ") +
                                   QString::fromStdString(dateText(updated)) +
                                   QStringLiteral("\n\n") + QString::fromLatin1(c.notice)),
                     qPrintable(text));
            QVERIFY(
                text.startsWith(QStringLiteral("\nOriginal version created March 22nd, 1998.")));
            QVERIFY(!text.contains(QChar(u'\r')));
            // The whole text fits in the box.
            QVERIFY(label("Label4")->heightForWidth(label("Label4")->width()) <=
                    label("Label4")->height());
        }
        // From here on the form is the one left by the last case, with the old-version notice in
        // its text.
        QCOMPARE(form->windowTitle(), QStringLiteral("About Larkwell"));
        QCOMPARE(label("Label2")->text(), QString::fromLatin1(aboutStatement));
        QCOMPARE(label("Label3")->text(), QString::fromLatin1(aboutDisclaimer));
        QVERIFY(label("Label3")->heightForWidth(label("Label3")->width()) <=
                label("Label3")->height());
        // Laid out as designed, and taller only by what the text needs.
        const int extra = label("Label4")->height() - ui::twips(2460);
        // Label4 may grow beyond its designed 2460 twips but not shrink. Whatever it gains must
        // show up unchanged in the position of Label2 below it and in the window's height.
        QVERIFY(extra >= 0);
        QCOMPARE(label("Label4")->geometry(),
                 ui::twipsRect(135, 135, 4380, 2460).adjusted(0, 0, 0, extra));
        QCOMPARE(label("Label2")->y(), ui::twips(2700) + extra);
        QCOMPARE(form->size(), ui::twipsSize(4680, 5115) + QSize(0, extra));
        // Only direct children are compared, as their geometry is in the form's own coordinates; a
        // deeper widget's is relative to its parent.
        for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(form->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    // Only the clock is passed, so the program and address take their defaults. The date is not
    // compared, since it depends on when the running program was built.
    void theRunningProgramsDateByDefault() {
        const FixedClock clock(makeDateTime({2026, 12, 20}, {7, 45, 12}));
        form = std::make_unique<AboutWindow>(clock);
        QVERIFY(label("Label4")->text().contains(QStringLiteral("Current version updated on ")));
        QVERIFY(label("Label4")->text().contains(QStringLiteral(LARKWELL_VERSION)));
    }

    // No program file is written here, so there is no date to show. The text must then be empty as
    // a whole, and the window must still open.
    void withoutTheProgramTheVersionTextIsEmpty() {
        const FixedClock clock(makeDateTime({2026, 12, 20}, {7, 45, 12}));
        form = std::make_unique<AboutWindow>(clock, "brenvale", home);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(label("Label4")->text(), QString());
        QVERIFY(form->isVisible());
    }

    void returnToLarkwellCloses() {
        const FixedClock clock(makeDateTime({2026, 12, 20}, {7, 45, 12}));
        form = std::make_unique<AboutWindow>(clock, "brenvale", home);
        form->show();
        // The signal is emitted directly, without a mouse event. The cast is unchecked, so Label1
        // has to be a LinkLabel. The window must be hidden by the time the emit returns.
        emit static_cast<LinkLabel *>(label("Label1"))->clicked();
        QVERIFY(!form->isVisible());
    }
};

// The main window's "About" and "References" links.
class AboutLinksTest : public QObject, public MainWindowHarness {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void aboutOpensTheAboutWindowUntilTheMainWindowIsActivated() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "", "20", "2", "Ann"}}));
        open();
        emit control<LinkLabel>(QStringLiteral("Label13"))->clicked();
        // A QPointer turns null when its widget is deleted, so the check at the end proves that
        // the window is gone and not merely hidden.
        QPointer<QWidget> about = aboutWindowOnScreen();
        QVERIFY(about != nullptr);
        QCOMPARE(form->aboutWindow(), about.data());
        // The About window must be active first; otherwise activating the main window might be no
        // change at all.
        QVERIFY(QTest::qWaitForWindowActive(about));
        form->activateWindow();
        QTRY_VERIFY(about.isNull());
        QVERIFY(services->messages.empty());
    }

    void referencesShowsOneMessage() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "", "20", "2", "Ann"}}));
        open();
        emit control<LinkLabel>(QStringLiteral("Label40"))->clicked();
        QCOMPARE(services->messages.size(), std::size_t{1});
        QCOMPARE(services->messages[0].text, referencesText());
        QCOMPARE(services->messages[0].title, Title{"Support and References"});
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(services->messages[0].kind, (MessageKind{Buttons::Ok, Icon::None, false}));
    }
};

// QTEST_MAIN takes a single class, so two classes need a main of their own. The results are
// combined with OR, so a failure in the first is kept when the second passes.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        AboutWindowTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        AboutLinksTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "AboutWindowTest.moc"
