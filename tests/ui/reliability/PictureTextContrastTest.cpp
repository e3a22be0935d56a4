// SPDX-License-Identifier: GPL-3.0-or-later
// Every text drawn over the cloud picture, on a light and on a dark desktop: the text's colour
// against its band as drawn, pixel by pixel, reads at 4.5 to 1 or better everywhere, and every
// caption the picture shows through has such a band.

#include "MainWindowHarness.h"
#include "People.h"
#include "WindowTesting.h"
#include "ui/foundation/FocusMark.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/SecondaryWindow.h"
#include "ui/foundation/TextBacking.h"
#include "ui/main/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

// Renders windows to images and measures text colour against the pixels behind it. For each
// palette row, everyTextOverThePictureReads opens the main window and then every registered one,
// and hands the main window and those with a picture to checkWindow. That collects the captions,
// grabs the window once per backing mode, and lets leastContrast find the worst pixel of each text
// area. Only the "band" image decides the result; the "ground" ratio is logged for comparison. The
// focus mark test is separate and builds a small window of its own for each style.
class PictureTextContrastTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    // The least contrast of `text` against any pixel of `area` (widget coordinates) in `image`
    // that no other widget covers.
    static double leastContrast(const QImage &image, QWidget *window, QWidget *widget,
                                const QRect &area, const QColor &text) {
        // Widget rectangles are in logical units and the grabbed image in device pixels, so every
        // rectangle is scaled before pixels are read.
        const qreal ratio = image.devicePixelRatio();
        // 21 to 1 is black against white, the highest ratio there is, so any pixel can only lower
        // it. It stays 21 when nothing of the area is visible.
        double least = 21.0;
        QRegion open = widget->visibleRegion().intersected(area);
        // A sibling stacked above (a list's frame over a heading's last line) is not the
        // text's ground.
        const QObjectList &siblings = widget->parentWidget()->children();
        // Qt keeps child widgets in stacking order, so only siblings after this one can lie over
        // it. Child windows are skipped because they have a surface of their own and are not in
        // the grab.
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i)
            if (auto *above = qobject_cast<QWidget *>(siblings.at(i));
                above != nullptr && above->isVisible() && !above->isWindow())
                open -= QRect(widget->mapFrom(widget->parentWidget(), above->pos()), above->size());
        for (const QRect &rect : open) {
            const QRect inWindow(widget->mapTo(window, rect.topLeft()), rect.size());
            // At a ratio of 1.5, a rectangle at 10,20 of 100x16 becomes 15,30 of 150x24. The cut
            // to the image keeps rounding at the edge from asking for a pixel outside it.
            const QRect pixels = QRect((QPointF(inWindow.topLeft()) * ratio).toPoint(),
                                       (QSizeF(inWindow.size()) * ratio).toSize())
                                     .intersected(image.rect());
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    least = std::min(least, ui::contrastRatio(text, QColor(image.pixel(x, y))));
        }
        return least;
    }

    // The property is set only for the length of one grab. Setting an invalid QVariant removes it
    // again, so the next grab starts from the normal drawing.
    static QImage grabWith(QWidget *window, const QList<QWidget *> &backed, const char *mode) {
        for (QWidget *widget : backed)
            widget->setProperty("larkwellBacking", QString::fromLatin1(mode));
        QImage image = window->grab().toImage();
        for (QWidget *widget : backed)
            widget->setProperty("larkwellBacking", QVariant());
        return image;
    }

    // A failed check returns from this function only, so the caller goes on to the next window
    // while the test is already marked as failed.
    static void checkWindow(QWidget *window, const QString &name) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        QList<QWidget *> backed;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Hidden widgets and those of child windows are left out. The second condition also
            // guarantees that the walk up the parents below meets `window` before it runs out of
            // parents.
            if (!widget->isVisibleTo(window) || widget->window() != window)
                continue;
            const auto *label = qobject_cast<QLabel *>(widget);
            const bool caption = (label != nullptr && !label->text().trimmed().isEmpty()) ||
                                 ((qobject_cast<QCheckBox *>(widget) != nullptr ||
                                   qobject_cast<QRadioButton *>(widget) != nullptr) &&
                                  !static_cast<QAbstractButton *>(widget)->text().isEmpty());
            // A backed widget without a caption has no text to measure, so it is neither collected
            // nor held to the ground check.
            if (widget->property("larkwellTextBacked").toBool()) {
                if (caption)
                    backed << widget;
                continue;
            }
            // A caption without a band must have a ground of its own.
            bool ownGround = widget->autoFillBackground();
            // The walk stops short of the window itself: a fill there does not count as a ground
            // of the caption's own.
            for (QWidget *up = widget->parentWidget(); !ownGround && up != window;
                 up = up->parentWidget())
                ownGround = up->autoFillBackground();
            QVERIFY2(!caption || ownGround,
                     qPrintable(name + QStringLiteral(": no band: ") + widget->objectName()));
        }
        // With no backed caption the measuring loop would have nothing to do and the window would
        // pass unmeasured.
        QVERIFY2(!backed.isEmpty(), qPrintable(name));
        const QImage band = grabWith(window, backed, "band");
        const QImage ground = grabWith(window, backed, "ground");
        const QString shots = qEnvironmentVariable("LARKWELL_SHOTS_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window->grab().save(QDir(shots).filePath(name + QStringLiteral("-picture.png")));
        }
        QStringList poor;
        for (QWidget *widget : backed) {
            // The same colour and area serve both images, so the two ratios differ only by what is
            // drawn behind the text.
            const QColor text = ui::backedTextColor(widget);
            const QRect area = ui::backedTextArea(widget);
            const double before = leastContrast(ground, window, widget, area, text);
            const double after = leastContrast(band, window, widget, area, text);
            qInfo("%s %s \"%s\": %.2f:1 on the picture, %.2f:1 on its band", qPrintable(name),
                  qPrintable(widget->objectName()),
                  qPrintable(widget->property("text").toString().left(30)), before, after);
            // Poor captions are gathered so that one run names them all. The unrounded ratio is
            // compared: 4.497 fails although it is printed as 4.50.
            if (after < 4.5)
                poor << QStringLiteral("%1: %2:1").arg(widget->objectName()).arg(after, 0, 'f', 2);
        }
        QVERIFY2(poor.isEmpty(), qPrintable(name + QStringLiteral(": ") + poor.join(u", ")));
    }

    // The strongest contrast, against the window's ground, along the edge of the focus frame
    // of a focused option button drawn in `style`.
    static double focusMarkContrast(QStyle *style) {
        QWidget window;
        window.setStyle(style);
        auto *option = new QRadioButton(QStringLiteral("3 - strong"), &window);
        // A style set on a parent does not pass to its children, so the button needs it set
        // directly. setStyle takes no ownership; the caller's style must outlive this window.
        option->setStyle(style);
        option->setGeometry(10, 10, 140, 24);
        window.resize(160, 44);
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window. The 0.0 returned otherwise is below any real
        // ratio, so the caller's limit of 3 fails.
        if (!QTest::qWaitForWindowActive(&window))
            return 0.0;
        // The tab reason marks the focus as reached by keyboard, which a style may require before
        // it draws a focus frame.
        option->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        // initFrom copies only general widget state. The text is added because the focus rectangle
        // is sized around it.
        styleOption.text = option->text();
        const QRect focus =
            style->subElementRect(QStyle::SE_RadioButtonFocusRect, &styleOption, option)
                .translated(option->pos());
        const QImage image = window.grab().toImage();
        const QColor ground = window.palette().color(QPalette::Window);
        // Equal colours give 1, the lowest ratio. The maximum is taken along the top and bottom
        // edges, since one clearly visible pixel there is enough.
        double strongest = 1.0;
        for (int x = focus.left(); x <= focus.right(); ++x)
            for (const int y : {focus.top(), focus.bottom()})
                strongest = std::max(strongest, ui::contrastRatio(ground, image.pixel(x, y)));
        return strongest;
    }

  private slots:
    // The focus mark stands out from its surroundings at 3 to 1 or more, where the style's own
    // tint of the highlight colour barely shows.
    void focusMarkShows() {
        QStyle *plain = QStyleFactory::create(QStringLiteral("Fusion"));
        ui::FocusMarkStyle marked(QStringLiteral("Fusion"));
        const double before = focusMarkContrast(plain);
        const double after = focusMarkContrast(&marked);
        qInfo("focus mark: %.2f:1 in the plain style, %.2f:1 with the program's mark", before,
              after);
        QVERIFY(after >= 3.0);
        delete plain;
    }

    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void everyTextOverThePictureReads_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void everyTextOverThePictureReads() {
        QFETCH(bool, dark);
        // The palette belongs to the whole application, so it is set before any window opens and
        // put back at the end.
        QApplication::setPalette(dark ? ui::darkDesktopPalette()
                                      : QApplication::style()->standardPalette());
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"},
                                   {"03/14/2019", "08:30:00", "15", "6.10", "Sam Lee"}}));
        open();
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        form->setBackupPluginPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        checkWindow(form.get(), QStringLiteral("main"));
        // Counts the windows measured, so a loop that matches no window cannot pass.
        int pictured = 0;
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            form->openWindow(entry.id);
            QCoreApplication::processEvents();
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *shown = qobject_cast<ui::SecondaryWindow *>(window);
                if (shown == nullptr || !shown->isVisible() ||
                    shown->objectName() != QLatin1String(entry.objectName))
                    continue;
                if (shown->hasPicture()) {
                    ++pictured;
                    checkWindow(shown, QString::fromLatin1(entry.key));
                }
                // Closed whether measured or not, so that windows do not pile up over the walk.
                shown->close();
            }
            QCoreApplication::processEvents();
        }
        // The milestones, entry and clipboard windows show the picture.
        QVERIFY(pictured >= 3);
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

QTEST_MAIN(PictureTextContrastTest)
#include "PictureTextContrastTest.moc"
