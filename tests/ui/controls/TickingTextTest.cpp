// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/TickingText.h"
#include "ui/foundation/Fonts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QtTest>

using namespace larkwell;

namespace {

// What the window shows now, as the screen has it, against what it would show painted afresh.
QImage onScreen(QWidget &window) {
    // Reads the pixels the screen holds for this window, including anything an incomplete repaint
    // left behind. Both helpers convert to RGB32, so that the images differ only where their
    // pixels do.
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
// grab() renders the window and its children anew into a pixmap, so leftovers on the screen do not
// appear in it.
QImage paintedAfresh(QWidget &window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Two sides of one thing: a table of cases checks the rectangle that changedTextRect() works out,
// and a real window checks that painting no more than needed leaves no wrong pixels after
// setTickingText().
class TickingTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs a slot with its rows by the _data suffix, so the two names have to change
    // together.
    void onlyTheChangedEndOfAOneLineLabelIsPaintedAgain_data();
    void onlyTheChangedEndOfAOneLineLabelIsPaintedAgain();
    void theWindowShowsEveryNewTextWhole();
};

// The test fetches these columns by name and type. A renamed or retyped column has to be changed
// in its QFETCH as well.
void TickingTextTest::onlyTheChangedEndOfAOneLineLabelIsPaintedAgain_data() {
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<Qt::TextFormat>("format");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("partial");
    // The beginning that the two texts share, when only the rest is painted again.
    QTest::addColumn<QString>("same");
    const QString longer = QStringLiteral("7 Years 9 Months 2 Weeks 5 Days 15 Hours 33 Minutes "
                                          "56 Seconds and a good many more words after them");
    // The old text is "7 Years 33 Minutes 55 Seconds". The new one first differs in the last digit
    // of the seconds, so everything up to "Minutes 5" can stay.
    QTest::newRow("seconds") << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) << Qt::PlainText
                             << QStringLiteral("7 Years 33 Minutes 56 Seconds") << true
                             << QStringLiteral("7 Years 33 Minutes 5");
    // Here the texts part at "33" against "34", and the new one is shorter. The old tail has to be
    // wiped as well.
    QTest::newRow("shorter") << Qt::Alignment(Qt::AlignLeft) << Qt::PlainText
                             << QStringLiteral("7 Years 34 Minutes") << true
                             << QStringLiteral("7 Years 3");
    // The beginning moves, or may: all of it is painted again.
    QTest::newRow("right aligned")
        << Qt::Alignment(Qt::AlignRight) << Qt::PlainText
        << QStringLiteral("7 Years 33 Minutes 56 Seconds") << false << QString();
    QTest::newRow("centred") << Qt::Alignment(Qt::AlignHCenter) << Qt::PlainText
                             << QStringLiteral("7 Years 33 Minutes 56 Seconds") << false
                             << QString();
    // In rich text the characters of the string need not be the ones shown, so comparing the
    // strings does not tell where the picture changes.
    QTest::newRow("rich text") << Qt::Alignment(Qt::AlignLeft) << Qt::RichText
                               << QStringLiteral("7 Years 33 Minutes 56 Seconds") << false
                               << QString();
    // With word wrap on, a text this long breaks onto a second line, and the reckoning for one
    // line no longer holds.
    QTest::newRow("wider than the label")
        << Qt::Alignment(Qt::AlignLeft) << Qt::PlainText << longer << false << QString();
}

void TickingTextTest::onlyTheChangedEndOfAOneLineLabelIsPaintedAgain() {
    QFETCH(Qt::Alignment, alignment);
    QFETCH(Qt::TextFormat, format);
    QFETCH(QString, after);
    QFETCH(bool, partial);
    QFETCH(QString, same);
    QLabel label;
    label.setFont(ui::labelFont());
    label.setTextFormat(format);
    label.setAlignment(alignment);
    label.setWordWrap(true);
    const QString before = QStringLiteral("7 Years 33 Minutes 55 Seconds");
    label.setText(before);
    // One and a half times the old text's width: its 29 characters fit on one line with room to
    // spare, while the 100 of the longest case do not.
    label.resize(label.fontMetrics().horizontalAdvance(before) * 3 / 2, 20);
    const QRect changed = ui::changedTextRect(label, before, after);
    if (!partial) {
        QCOMPARE(changed, label.rect());
        return;
    }
    // Within a character or two of where the texts part.
    const int parting = label.fontMetrics().horizontalAdvance(same);
    const int character = label.fontMetrics().averageCharWidth();
    // Starting up to two characters early is allowed, as neighbouring letters can affect each
    // other's place. Starting later would leave part of a changed letter unpainted.
    QVERIFY2(changed.left() >= parting - 2 * character && changed.left() <= parting,
             qPrintable(QString::number(changed.left())));
    QCOMPARE(changed.top(), 0);
    QCOMPARE(changed.height(), label.height());
    // The rectangle must reach the end of the old text, or a shorter new text would leave the old
    // tail standing.
    QVERIFY(changed.right() >= label.fontMetrics().horizontalAdvance(before));
    // Equal texts give a null rectangle: there is nothing to paint.
    QVERIFY(ui::changedTextRect(label, before, before).isNull());
}

void TickingTextTest::theWindowShowsEveryNewTextWhole() {
    // A label over a picture, as the main window's figures lie over its clouds.
    QImage picture(37, 23, QImage::Format_RGB32);
    // Neighbouring pixels get clearly different colours: (0,0) is 0,0,200, (1,0) is 53,11,200 and
    // (0,1) is 7,97,200. A background drawn one pixel out of place behind the label therefore
    // shows.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 53 + y * 7) % 256, (x * 11 + y * 97) % 256, 200));
    QWidget window;
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(picture)));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(400, 60);
    QLabel label(&window);
    label.setFont(ui::labelFont(true));
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setGeometry(10, 10, 380, 20);
    ui::setTickingText(label, QStringLiteral("2 Days 23 Hours 59 Minutes 58 Seconds"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Longer and shorter texts, a change in the middle, kerned pairs and an empty text.
    for (const char *text : {"2 Days 23 Hours 59 Minutes 59 Seconds", "3 Days", "3 Days 1 Second",
                             "3 Days 1 Second ago", "3 Days AVAWAY", "3 Days AV", "", "Jo & Co <b>",
                             "Jo & Co <b> 1 Second"}) {
        ui::setTickingText(label, QString::fromUtf8(text));
        QCOMPARE(label.text(), QString::fromUtf8(text));
        // Delivers the repaint requests waiting in the event queue. Without this the screen would
        // still show the previous text.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(onScreen(window), paintedAfresh(window));
    }
}

QTEST_MAIN(TickingTextTest)
#include "TickingTextTest.moc"
