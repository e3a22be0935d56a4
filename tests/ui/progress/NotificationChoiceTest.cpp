// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's choice of notifications, used from the keyboard as a user does.
#include "RecordedNotifications.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include "core/progress/MilestoneNotifier.h"
#include "core/progress/NotificationSetting.h"
#include "ui/progress/window/NotificationChoiceBox.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace larkwell;

// Works a NotificationChoiceBox by key presses and checks the choice the notifier then holds, the
// bytes stored in the file and the messages shown. init() gives each test its own work directory;
// open() then reads the stored choice into a new notifier and builds the window around it. A test
// that starts from a stored choice must therefore write the file before open().
class NotificationChoiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempWorkDir> dir_;
    testing::ScriptedUiServices ui_;
    testing::NoNotifications desktop_;
    // The box works on this notifier, so it is declared before window_ and destroyed after it.
    std::unique_ptr<MilestoneNotifier> notifier_;
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as a child widget; usable only from open() until cleanup().
    ui::NotificationChoiceBox *box_ = nullptr;

    // The box and its label in a window of their own, shown and active, with the focus
    // elsewhere.
    void open() {
        notifier_ = std::make_unique<MilestoneNotifier>(desktop_);
        notifier_->setChoice(readNotificationChoice());
        window_ = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(window_.get());
        auto *before = new QLabel(QStringLiteral("before"), window_.get());
        // A label takes no focus by default; this one must hold it, so that the mnemonic has
        // somewhere to move it from.
        before->setFocusPolicy(Qt::StrongFocus);
        box_ = new ui::NotificationChoiceBox(*notifier_, ui_, window_.get());
        layout->addWidget(before);
        layout->addWidget(box_->newLabel(window_.get()));
        layout->addWidget(box_);
        window_->show();
        // QApplication::focusWidget() is null while no window is active, and press() would have no
        // target.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        before->setFocus();
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        // The target is looked up at each press, so once Alt+N has moved the focus, the arrows go
        // to the box.
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<testing::TempWorkDir>();
        ui_ = {};
    }
    void cleanup() {
        // The window goes before the directory its box stores into.
        window_.reset();
        dir_.reset();
    }

    void theMnemonicReachesTheBoxAndArrowsChangeAndStoreTheChoice() {
        open();
        QCOMPARE(box_->currentText(), QStringLiteral("Major milestones only"));
        press(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box_);
        press(Qt::Key_Down);
        QCOMPARE(notifier_->choice(), NotificationChoice::None);
        QCOMPARE(dir_->read(notificationFileName), std::string("0\r\n"));
        // The list runs Every, Major, None, stored as 2, 1, 0: two steps up from None pass Major
        // and end at Every.
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(box_->currentText(), QStringLiteral("Every milestone"));
        QCOMPARE(notifier_->choice(), NotificationChoice::Every);
        QCOMPARE(dir_->read(notificationFileName), std::string("2\r\n"));
        QVERIFY(ui_.messages.empty());
    }

    void aScreenReaderHearsTheLabelAndTheChoice() {
        dir_->write(notificationFileName, "2\r\n");
        open();
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(box_);
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("Every milestone"));
        // On this desktop a box is named by the label that the relation points to.
        const auto labels = box->relations(QAccessible::Label);
        // Checked before labels[0] is read, since a box without a label relation gives an empty
        // list.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->text(QAccessible::Name), QStringLiteral("Notify me of:"));
    }

    void aChoiceThatCannotBeStoredHoldsForTheRunAndSaysSo() {
        open();
        // Blocked only after open() has read the choice, so the store is what fails.
        dir_->blockFile(notificationFileName);
        press(Qt::Key_N, Qt::AltModifier);
        press(Qt::Key_Down);
        QCOMPARE(notifier_->choice(), NotificationChoice::None);
        // The whole list is compared: one failed store gives exactly one message.
        QCOMPARE(ui_.messageTexts(), std::vector<std::string>{notificationSaveFailedText});
    }
};

QTEST_MAIN(NotificationChoiceTest)
#include "NotificationChoiceTest.moc"
