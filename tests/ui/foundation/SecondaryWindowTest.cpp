// SPDX-License-Identifier: GPL-3.0-or-later
// What every secondary window shares, checked over all of them from one table: its name,
// caption, place and font, Esc, the rule that it closes when another window of the program
// becomes active, the background picture and the main window's colour.
#include "ui/foundation/SecondaryWindow.h"
#include "RecordedNotifications.h"
#include "WindowTesting.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/stats/Statistics.h"
#include "ui/backup/window/BackupWindow.h"
#include "ui/entry/EntryWindow.h"
#include "ui/entry/PriceHistoryWindow.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/Twips.h"
#include "ui/info/AboutWindow.h"
#include "ui/main/WindowRegistry.h"
#include "ui/progress/window/ProgressWindow.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace larkwell;

namespace {

using testing::NoNotifications;

// When a window takes the main window's colour.
// When a window takes the main window's colour (Desktop: it keeps the desktop's colours, which
// the progress window does too).
enum class MainColor { Never, WhenBuilt, WhenActivated, Desktop };

struct WindowCase {
    const char *name;
    const char *caption; // as the window first shows it
    std::optional<ui::WindowPlace> place;
    bool fixedSize;
    bool usesPicture;
    MainColor mainColor;
};

const QColor buttonFace(0xC0, 0xC0, 0xC0);

// What each window of the registry shows when it opens, by its object name.
const std::vector<WindowCase> &windowCases() {
    static const std::vector<WindowCase> cases = {
        {"Form2", "LARKWELL - Entering Your Quit Date", ui::WindowPlace{735, 345, 8355, 6615}, true,
         true, MainColor::WhenActivated},
        {"Form3", "Ann's Milestones and Statistics as of 12/20/2026 07:45:12",
         ui::WindowPlace{60, 330, 9510, 6360}, true, true, MainColor::WhenActivated},
        {"Form4", "Clipboard settings for Ann", ui::WindowPlace{810, 765, 8550, 4185}, true, true,
         MainColor::WhenBuilt},
        {"Form5", "About Larkwell", ui::WindowPlace{2490, 990, 4680, 5115}, false, false,
         MainColor::Never},
        {"Form6", "Ann's Journal", ui::WindowPlace{555, 795, 8625, 4215}, true, false,
         MainColor::Never},
        {"Form7", "Qutting 101 - Information - Larkwell", ui::WindowPlace{645, 915, 8295, 4755},
         true, false, MainColor::Never},
        {"ProgressWindow", "Ann's Progress as of 12/20/2026 07:45:12", std::nullopt, false, false,
         MainColor::Never},
        {"CravingsWindow", "Ann's Cravings & Slips", ui::WindowPlace{555, 795, 11400, 7800}, false,
         false, MainColor::Desktop},
        {"BackupWindow", "Larkwell - Backup & Export", ui::WindowPlace{1200, 900, 7200, 5580}, true,
         false, MainColor::Never},
        {"PeopleChoiceWindow", "Larkwell - Choose Between Two Versions",
         ui::WindowPlace{1200, 900, 7800, 6000}, false, false, MainColor::Desktop},
        // Not in the registry: opened from the entry window, as a window of it.
        {"PriceHistoryWindow", "LARKWELL - Price History", ui::WindowPlace{1200, 1200, 6600, 5100},
         true, false, MainColor::Never},
    };
    return cases;
}

} // namespace

class SecondaryWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

    NoNotifications desktop_;
    std::unique_ptr<MilestoneNotifier> notifier_;
    QPointer<ui::SecondaryWindow> window_;
    std::unique_ptr<ui::EntryWindow> entryWindow_; // the owner of the price history window

    // Works only inside a test that has a matching _data function, since QFETCH reads the current
    // row; at() throws on an index outside the table.
    const WindowCase &windowCase() {
        QFETCH(int, index);
        return windowCases().at(static_cast<std::size_t>(index));
    }

    // The window of `c` from its factory in the registry. Three are built here: the progress
    // window, which its companion builds; the backup window, whose plugin has a copy of the
    // window base of its own; and the about window, of a program file the test names.
    ui::SecondaryWindow *make(const WindowCase &c) {
        const std::string name = c.name;
        if (name == "ProgressWindow")
            return new ui::ProgressWindow({*state, *services, *clock, *notifier_, {}});
        if (name == "BackupWindow")
            return new ui::BackupWindow(*state, *services, *clock, *main);
        if (name == "PriceHistoryWindow") {
            entryWindow_ = std::make_unique<ui::EntryWindow>(*state, *services, *clock, *main);
            return new ui::PriceHistoryWindow(*state, *services, *clock, 0, entryWindow_.get());
        }
        if (name == "Form5")
            return new ui::AboutWindow(*clock, "brenvale", "https://home.example/");
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            if (entry.objectName == name && entry.make != nullptr)
                return qobject_cast<ui::SecondaryWindow *>(
                    entry.make({.state = *state,
                                .ui = *services,
                                .clock = *clock,
                                .main = *main,
                                .parent = nullptr,
                                .pluginPath = {},
                                .homePage = "https://home.example/"}));
        }
        return nullptr;
    }

    // Builds the window as the main window does and waits until it is the active window.
    ui::SecondaryWindow *open(const WindowCase &c) {
        window_ = make(c);
        if (window_.isNull())
            return nullptr;
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.data()))
            return nullptr;
        return window_.data();
    }

  private slots:
    void init() {
        // The clock stands exactly one day after Ann's quit date and time below, so there is a
        // span to compute statistics from. The windows are opened only after the refresh has
        // reported Computed.
        setUpFixture(makeDateTime({2026, 12, 20}, {7, 45, 12}));
        notifier_ = std::make_unique<MilestoneNotifier>(desktop_);
        PersonRow &ann = state->table[0];
        ann.name = "Ann";
        ann.quitDate = "12/19/2026";
        ann.quitTime = "07:45:12";
        ann.cigarettesPerDay = "20";
        ann.costPerPack = "2.15";
        selectRow(*state, 0);
        QCOMPARE(refreshStatistics(*state, *clock), TickOutcome::Computed);
    }

    void cleanup() {
        delete window_.data();
        entryWindow_.reset();
        notifier_.reset();
        tearDownFixture();
    }

    void everyWindow_data() {
        QTest::addColumn<int>("index");
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            for (std::size_t i = 0; i < windowCases().size(); ++i) {
                if (windowCases()[i].name == std::string(entry.objectName))
                    QTest::newRow(entry.objectName) << static_cast<int>(i);
            }
        }
        // The windows that other windows open, which the registry does not list.
        for (std::size_t i = 0; i < windowCases().size(); ++i) {
            if (windowCases()[i].name == std::string("PriceHistoryWindow"))
                QTest::newRow(windowCases()[i].name) << static_cast<int>(i);
        }
    }

    // A window added to the registry needs its case here.
    void everyWindowOfTheRegistryHasItsCase() {
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            const bool found =
                std::any_of(windowCases().begin(), windowCases().end(), [&](const WindowCase &c) {
                    return c.name == std::string(entry.objectName);
                });
            QVERIFY2(found, entry.objectName);
        }
    }

    void opensAsOneOfTheProgramsWindowsWithItsNameCaptionPlaceAndFont_data() { everyWindow_data(); }
    void opensAsOneOfTheProgramsWindowsWithItsNameCaptionPlaceAndFont() {
        const WindowCase &c = windowCase();
        ui::SecondaryWindow *window = open(c);
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QLatin1String(c.name));
        QCOMPARE(window->windowTitle(), QLatin1String(c.caption));
        QVERIFY(ui::isProgramWindow(window));
        QCOMPARE(window->font(), ui::labelFont());
        if (c.place) {
            QCOMPARE(window->pos(), ui::twipsPoint(c.place->left, c.place->top));
            QCOMPARE(window->size(), ui::twipsSize(c.place->width, c.place->height));
        }
        QCOMPARE(window->minimumSize() == window->maximumSize(), c.fixedSize);
    }

    void escapeClosesIt_data() { everyWindow_data(); }
    void escapeClosesIt() {
        QVERIFY(open(windowCase()) != nullptr);
        // Where the window put the focus, as a user finds it.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr && focus->window() == window_.data());
        // Escape with Shift must leave the window open. Visibility is checked as well as the
        // pointer, since a closed window lives on until its deferred deletion.
        QTest::keyClick(focus, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(!window_.isNull() && window_->isVisible());
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY(window_.isNull());
    }

    void anotherWindowOfTheProgramClosesIt_data() { everyWindow_data(); }
    void anotherWindowOfTheProgramClosesIt() {
        QVERIFY(open(windowCase()) != nullptr);
        // A window that is not one of the program's own (a dialog) leaves it open.
        QWidget dialog;
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Nothing signals that a window stayed open, so this gives a delayed close time to happen
        // before the check.
        QTest::qWait(50);
        QVERIFY(!window_.isNull());
        // Makes the window active again, so that the next change of activation goes from it
        // straight to the marked window.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.data()));

        QWidget other;
        // Marked before it is shown, so it already counts as the program's own when it becomes
        // active.
        ui::markProgramWindow(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(window_.isNull());
    }

    void showsTheCloudPictureWhereItHasOne_data() { everyWindow_data(); }
    void showsTheCloudPictureWhereItHasOne() {
        const WindowCase &c = windowCase();
        QVERIFY(open(c) != nullptr);
        // No picture file has been written yet, so even a window that uses one must open without
        // it.
        QVERIFY(!window_->hasPicture());
        // Deleted directly rather than closed: window_ is null at once, and the second open()
        // builds a new window that can find the file.
        delete window_.data();

        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(0xFF, 0x00, 0xFF));
        // The relative name puts the file in the working directory. BMP keeps the colour exactly,
        // so the pixel can be compared for equality below.
        QVERIFY(picture.save(QStringLiteral("clouds.bmp"), "BMP"));
        QVERIFY(open(c) != nullptr);
        QCOMPARE(window_->hasPicture(), c.usesPicture);
        // Drawn from the top left corner, under the controls.
        const QImage shown = window_->grab().toImage();
        // Checks both directions: magenta must appear in the corner where the picture is used and
        // must not where it isn't.
        QCOMPARE(shown.pixelColor(0, 0) == QColor(0xFF, 0x00, 0xFF), c.usesPicture);
    }

    void takesTheMainWindowsColourWhereItShouldAndTheButtonFaceOtherwise_data() {
        everyWindow_data();
    }
    void takesTheMainWindowsColourWhereItShouldAndTheButtonFaceOtherwise() {
        const WindowCase &c = windowCase();
        main->background = QColor(0x00, 0x80, 0x80);
        QVERIFY(open(c) != nullptr);
        const auto background = [this] { return window_->palette().color(QPalette::Window); };
        switch (c.mainColor) {
        case MainColor::Never:
            if (c.place) // the progress window keeps the desktop's colours
                QCOMPARE(background(), buttonFace);
            break;
        case MainColor::Desktop:
            QCOMPARE(background(), QApplication::palette().color(QPalette::Window));
            break;
        case MainColor::WhenBuilt:
            QCOMPARE(background(), main->background);
            break;
        case MainColor::WhenActivated:
            QTRY_COMPARE(background(), main->background);
            // The main window changed its colour meanwhile: the next activation takes it.
            main->background = QColor(0x80, 0x00, 0x80);
            QWidget dialog;
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.data()));
            if (c.name == std::string("Form2"))
                QTRY_COMPARE(background(), main->background);
            break;
        }
    }
};

QTEST_MAIN(SecondaryWindowTest)
#include "SecondaryWindowTest.moc"
