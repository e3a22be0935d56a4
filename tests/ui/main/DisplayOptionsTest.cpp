// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "core/stats/DisplayOptions.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;
using larkwell::ui::LinkLabel;

namespace {

// The start-up message names the picture as it lies on disk and the folder it belongs in.
std::string pictureMessage() {
    // The path comes from the process's current directory, not from dir->path(), and is turned
    // into the platform's separators. The two carriage returns without line feeds are part of the
    // expected text, which is compared in full.
    return "The file 'clouds.bmp' was not found in the data folder:\r\r" +
           QDir::toNativeSeparators(QDir::currentPath()).toStdString();
}

// Turns a colour number into an opaque colour, so that it compares equal to the palette colours,
// alpha included.
QColor basic(int n) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | colorOf(n)));
}

} // namespace

// Runs the real main window over a scratch folder and checks its colours, captions, links and
// messages. The window is built in open(), so a test writes its colour file or picture first.
// Messages pile up for the length of a test: without the cloud picture, entry 0 is the start-up
// message and whatever a click reports begins at entry 1.
class DisplayOptionsTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    void clickLink(const char *name) { emit control<LinkLabel>(name)->clicked(); }

    QColor background() const { return form->palette().color(QPalette::Window); }
    // Reads the palette only, so it shows which colour was set, not what gets painted;
    // theOptionButtonsArePaintedInTheBackgroundColour checks the pixels.
    QColor optionBackground(int r) {
        return control<QRadioButton>(qPrintable(QStringLiteral("Option1(%1)").arg(r)))
            ->palette()
            .color(QPalette::Window);
    }
    QColor textColor(const char *name) {
        return control(name)->palette().color(QPalette::WindowText);
    }

    // A pointer move over `widget`, as the window system delivers it (moves over controls
    // that do not follow the mouse reach the window itself).
    void moveOver(QWidget *widget, std::optional<QPoint> point = std::nullopt) {
        const QPoint at = point.value_or(widget->rect().center());
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent runs the handlers before it returns, so a test can read the new colours on its
        // next line.
        QApplication::sendEvent(widget, &move);
    }

  private slots:
    // Opens no window, which leaves each test free to add files before the start.
    void init() {
        setUp();
        // One person who quit exactly one day before the test's clock.
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"}}));
    }
    // Runs after a failed test too, where QCOMPARE has left the slot early, so no window or folder
    // reaches the next test.
    void cleanup() { tearDown(); }

    void sixClicksOnTheColourLinkRunTheCycleAndStoreEachColour() {
        open();
        QCOMPARE(services->messageTexts(), std::vector<std::string>{pictureMessage()});
        QVERIFY(control("Label15")->isVisible());
        QVERIFY(control("Label32")->isVisible());
        QCOMPARE(background(), basic(7));
        // Starting from 7, the sixth click comes back to 7, which closes the cycle. The first and
        // last option buttons are checked along with the window on each step.
        for (const int number : {8, 11, 15, 3, 6, 7}) {
            clickLink("Label15");
            QCOMPARE(form->state().backgroundColorNumber, number);
            QCOMPARE(background(), basic(number));
            QCOMPARE(optionBackground(0), basic(number));
            QCOMPARE(optionBackground(9), basic(number));
            QCOMPARE(form->currentBackgroundColor(), basic(number));
            // The file holds one line, the number with a space on either side, and is rewritten on
            // each click.
            QCOMPARE(dir->read(colorFileName), crlfLines({" " + std::to_string(number) + " "}));
        }
        // Still just the start-up message: none of the six saves reported anything.
        QCOMPARE(services->messages.size(), std::size_t{1});
    }

    void theStoredColourAppliesAtStartAndAnOddOneRestartsTheCycle() {
        dir->write(colorFileName, crlfLines({" 12 "}));
        open();
        QCOMPARE(background(), basic(12));
        // 12 is shown although it is not one of the cycle's colours; the click then goes to 8, the
        // same step that follows 7.
        clickLink("Label15");
        QCOMPARE(background(), basic(8));
        QCOMPARE(dir->read(colorFileName), crlfLines({" 8 "}));
    }

    void theOptionButtonsArePaintedInTheBackgroundColour() {
        dir->write(colorFileName, crlfLines({" 8 "}));
        open();
        auto *option = control<QRadioButton>("Option1(3)");
        // The sample point is taken from the image's own size, since a grab on a scaled screen has
        // more pixels than the widget has units.
        const QImage grab = option->grab().toImage();
        // Right of the indicator, where only the button's own background shows.
        const QColor painted = grab.pixelColor(grab.width() - 2, grab.height() / 2);
        QCOMPARE(painted.rgb(), basic(8).rgb());
        clickLink("Label15");
        const QImage after = option->grab().toImage();
        QCOMPARE(after.pixelColor(after.width() - 2, after.height() / 2).rgb(), basic(11).rgb());
    }

    // Unlike 12, the number 17 is not shown at all: the window falls back to 7, and the click
    // moves on from there to 8.
    void aColourNumberWithoutAColourStartsLightGrey() {
        dir->write(colorFileName, crlfLines({" 17 "}));
        open();
        QCOMPARE(background(), basic(7));
        clickLink("Label15");
        QCOMPARE(background(), basic(8));
    }

    void anUnwritableColourFileIsReportedAndTheColourStillChanges() {
        dir->blockFile(colorFileName);
        open();
        clickLink("Label15");
        QCOMPARE(background(), basic(8));
        // The picture message from the start, then the failed save.
        QCOMPARE(services->messages.size(), std::size_t{2});
        QCOMPARE(services->messages[1].text, std::string("Unable to save background color"));
        QCOMPARE(services->messages[1].kind, MessageKind{});
        QCOMPARE(services->messages[1].title, Title{});
    }

    void theCloudExplanation() {
        open();
        clickLink("Label32");
        QCOMPARE(services->messages.size(), std::size_t{2});
        // Where the program looks: the data folder, by its full path.
        QCOMPARE(services->messages[1].text, cloudExplanationText(dir->path().string()));
        // The comparison above takes its text from the program's own function; this one checks
        // separately that the path stands on a line by itself.
        QVERIFY(services->messages[1].text.find("\r" + dir->path().string() + "\r") !=
                std::string::npos);
        QCOMPARE(services->messages[1].title, Title{"Larkwell"});
        QCOMPARE(control("Label32")->cursor().shape(), Qt::ArrowCursor);
    }

    void aPictureThatIsThereButCannotBeUsedSaysWhy() {
        const struct {
            const char *make;
            PictureRefusal why;
        } cases[] = {{"folder", PictureRefusal::NotAFile}, {"text", PictureRefusal::Unreadable}};
        for (const auto &c : cases) {
            // The old window goes before its folder changes, and open() then builds one that looks
            // for the picture anew.
            form.reset();
            // Removes the folder left by the first case, so that the second can write a file under
            // the same name; finding nothing there is no error.
            std::filesystem::remove_all(dir->path() / "clouds.bmp");
            // Compares the characters; two plain char pointers would compare addresses.
            if (std::string_view(c.make) == "folder")
                std::filesystem::create_directory(dir->path() / "clouds.bmp");
            else
                dir->write("clouds.bmp", "not a picture\r\n");
            // The services outlive the window, so the first case's message would otherwise still
            // be counted.
            services->messages.clear();
            open();
            QCOMPARE(services->messageTexts(), std::vector<std::string>{pictureRefusedText(c.why)});
            QCOMPARE(services->messages[0].title, Title{pictureRefusedTitle});
            QVERIFY(control("Label32")->isVisible());
        }
    }

    void withTheCloudPictureNeitherLinkIsThere() {
        withClouds();
        open();
        QVERIFY(services->messages.empty());
        QVERIFY(control("Label15")->isHidden());
        QVERIFY(control("Label32")->isHidden());
        // The picture covers the background colour from the top left corner.
        const QImage shot = form->grab().toImage();
        // The relative name works because the current directory is the test's work folder, where
        // withClouds() put the picture.
        const QImage picture(QStringLiteral("clouds.bmp"));
        const QColor shown = shot.pixelColor(3, 300);
        const QColor stored = picture.pixelColor(3, 300);
        // Each channel may differ by 15 from the stored pixel: a stored 100 accepts 85 to 115. The
        // last check rules out the plain grey background, which could otherwise pass near a grey
        // pixel.
        QVERIFY(std::abs(shown.red() - stored.red()) <= 15);
        QVERIFY(std::abs(shown.green() - stored.green()) <= 15);
        QVERIFY(std::abs(shown.blue() - stored.blue()) <= 15);
        QVERIFY(shown != QColor(0xC0, 0xC0, 0xC0));
    }

    void twoClicksOnTheDecimalLinkGiveTheFiguresBack() {
        open();
        // One day at 20 a day makes 20 cigarettes, and at 2.15 for 20 that is $2.15. The figures
        // come with a tick, hence the wait.
        QTRY_COMPARE(control("Label33(1)")->text(), QStringLiteral("20"));
        QCOMPARE(control("Label33(2)")->text(), QStringLiteral("$2.15"));
        clickLink("Label25");
        QCOMPARE(control("Label25")->text(), QStringLiteral("Less Decimal Points"));
        QTRY_COMPARE(control("Label33(1)")->text(), QStringLiteral("20.0000"));
        QCOMPARE(control("Label33(2)")->text(), QStringLiteral("$2.15000"));
        // With one person the total equals that person's own figure.
        QCOMPARE(control("Label35")->text(), QStringLiteral("$2.15000"));
        clickLink("Label25");
        // The caption comes back without the exclamation mark it has at the start.
        QCOMPARE(control("Label25")->text(),
                 QStringLiteral("Feeling Desperate? More Decimal Points"));
        QTRY_COMPARE(control("Label33(1)")->text(), QStringLiteral("20"));
        QCOMPARE(control("Label33(2)")->text(), QStringLiteral("$2.15"));
        // The link's size follows its caption, so all of it can be clicked.
        QCOMPARE(control("Label25")->width(), control("Label25")->sizeHint().width());
    }

    void hoverColoursFollowTheFourAreas() {
        open();
        // Remembered rather than spelled out, since the check below is only that a move elsewhere
        // leaves it alone.
        const QColor startCredit = textColor("Label30");
        QCOMPARE(textColor("Label24"), QColor(Qt::black));
        moveOver(control("Label33(5)")); // other controls change nothing
        QCOMPARE(textColor("Label30"), startCredit);
        moveOver(control("Label24"));
        QCOMPARE(textColor("Label24"), basic(9));
        moveOver(control("Image1"));
        QCOMPARE(textColor("Label30"), basic(9));
        // Moving on to the picture does not undo the highlight of Label24; only the window's own
        // background does.
        QCOMPARE(textColor("Label24"), basic(9));
        moveOver(control("Label30"));
        QCOMPARE(textColor("Label30"), basic(1));
        // Sets Label30 back to colour 9, so that the 1 found below must come from the move over
        // the background and not from the earlier one.
        moveOver(control("Image1"));
        // The window's own background, left of the quit information box.
        moveOver(form.get(), QPoint(3, 300));
        QCOMPARE(textColor("Label24"), QColor(Qt::black));
        QCOMPARE(textColor("Label30"), basic(1));
        // Without tracking, Qt delivers moves to a widget only while a button is held down.
        QVERIFY(form->hasMouseTracking());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(DisplayOptionsTest)
#include "DisplayOptionsTest.moc"
