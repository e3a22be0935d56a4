// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/NotificationChoiceBox.h"

#include "core/progress/NotificationSetting.h"
#include "ui/foundation/Guarded.h"

#include <QLabel>

namespace larkwell::ui {

// Offers three milestone choices and passes a new selection on to the notifier. Each entry carries
// its NotificationChoice as item data, which serves both to find the starting entry and to read
// the selection back, so the order of the entries does not matter.
NotificationChoiceBox::NotificationChoiceBox(MilestoneNotifier &notifier, UiServices &ui,
                                             QWidget *parent)
    : QComboBox(parent), notifier_(notifier), ui_(ui) {
    setObjectName(QStringLiteral("notificationsOption"));
    const auto add = [this](const QString &text, NotificationChoice choice, const QString &tip) {
        addItem(text, static_cast<int>(choice));
        // addItem appends, so the new entry sits at count() - 1: 0 for the first, 2 for the third.
        setItemData(count() - 1, tip, Qt::ToolTipRole);
    };
    add(tr("Every milestone"), NotificationChoice::Every,
        tr("A notification for each milestone anyone reaches, up to one a minute"));
    add(tr("Major milestones only"), NotificationChoice::Major,
        tr("The first of each unit and every tenfold count (1, 10, 100 ... minutes, hours, days, "
           "cigarettes, money saved), and every year"));
    add(tr("No milestones"), NotificationChoice::None, tr("No notifications"));
    setToolTip(tr("Which milestones a desktop notification tells of, for anyone in "
                  "the table, while the program runs"));
    // Selected before the signal is connected, so showing the notifier's present choice does not
    // send it back as a change.
    setCurrentIndex(findData(static_cast<int>(notifier_.choice())));
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { guarded([&] { changeNotifications(notifier_, choice(), ui_); }); });
}

NotificationChoice NotificationChoiceBox::choice() const {
    return static_cast<NotificationChoice>(currentData().toInt());
}

QLabel *NotificationChoiceBox::newLabel(QWidget *parent) {
    auto *label = new QLabel(tr("&Notify me of:"), parent);
    label->setObjectName(QStringLiteral("notificationsLabel"));
    // The buddy link lets the mnemonic in the label's text move the focus to this box.
    label->setBuddy(this);
    return label;
}

} // namespace larkwell::ui
