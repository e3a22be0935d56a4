// SPDX-License-Identifier: GPL-3.0-or-later
// The text-fit check sees a text that runs into its neighbour, though each fits its own box.
#include "TextFit.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace larkwell {
namespace {

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void siblingTextsThatOverlapAreSeen_data() {
        QTest::addColumn<QRect>("second");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<bool>("overlap");
        // The first label is 0,0 300x20 with a short text at its left.
        QTest::newRow("beside its text")
            << QRect(150, 0, 150, 20) << Qt::Alignment(Qt::AlignLeft) << false;
        QTest::newRow("over its text")
            << QRect(10, 0, 150, 20) << Qt::Alignment(Qt::AlignLeft) << true;
        // The second box covers the first one's right end, where a right-aligned text lies.
        QTest::newRow("right-aligned into it")
            << QRect(250, 0, 150, 20) << Qt::Alignment(Qt::AlignRight) << true;
        QTest::newRow("the line below")
            << QRect(0, 20, 300, 20) << Qt::Alignment(Qt::AlignLeft) << false;
    }
    void siblingTextsThatOverlapAreSeen() {
        QFETCH(QRect, second);
        QFETCH(Qt::Alignment, alignment);
        QFETCH(bool, overlap);
        QWidget window;
        window.resize(400, 100);
        auto *first = new QLabel(QStringLiteral("Short"), &window);
        first->setGeometry(0, 0, 300, 20);
        first->setAlignment(alignment | Qt::AlignVCenter);
        auto *other = new QLabel(QStringLiteral("Another text"), &window);
        other->setGeometry(second);
        window.show();
        QCOMPARE(testing::overlappingTexts(&window).isEmpty(), !overlap);
    }

    void aButtonOverALabelIsSeenAndAnEmptyLabelIsNot() {
        QWidget window;
        window.resize(400, 100);
        auto *label = new QLabel(QStringLiteral("Some caption"), &window);
        label->setGeometry(0, 0, 200, 24);
        auto *button = new QPushButton(QStringLiteral("Go"), &window);
        button->setGeometry(20, 0, 80, 24);
        window.show();
        QVERIFY(!testing::overlappingTexts(&window).isEmpty());
        label->clear();
        QVERIFY(testing::overlappingTexts(&window).isEmpty());
    }
};

} // namespace
} // namespace larkwell

QTEST_MAIN(larkwell::TextFitTest)
#include "TextFitTest.moc"
