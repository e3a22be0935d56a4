// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ConflictMerger.h"

#include "core/foundation/CalcError.h"
#include "core/sync/SyncConflicts.h"
#include "core/sync/SyncDevices.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/WaitCursor.h"

#include <QMetaObject>

namespace larkwell::ui {

// Merges the conflict copies, announces the changed files by signal, then reports to the person in
// one message box. mergeNow() drives this: it takes the plans from mergeConflictCopies(), emits
// filesMerged and shows the text that messageFor() builds from the same plans. merging_ and again_
// fold calls that arrive meanwhile into one later pass. toldUnreadable_ and lastFailure_ outlive a
// pass, so that trouble which stays is not told each time.
ConflictMerger::ConflictMerger(UiServices &ui, QObject *parent) : QObject(parent), ui_(ui) {}

QString ConflictMerger::messageFor(const std::vector<MergePlan> &plans) {
    const std::map<std::string, std::string> devices = localSyncDeviceNames();
    QStringList lines;
    for (const MergePlan &plan : plans) {
        const QString copy = QString::fromStdString(plan.copy.name);
        const QString file = QString::fromStdString(plan.copy.original);
        if (!plan.valid) {
            // insert() reports false for a name already in the set, so a copy that stays
            // unreadable gives a line in the first pass and none later; if it is the only plan,
            // the text is empty and no box opens.
            if (!toldUnreadable_.insert(plan.copy.name).second)
                continue;
            lines.append(tr("The conflict copy %1 cannot be read (%2); it was left in place and "
                            "nothing of it was merged.")
                             .arg(copy, toQt(plan.problem)));
            continue;
        }
        const std::optional<std::string> name = deviceNameOf(devices, plan.copy.device);
        const QString from =
            name ? tr("the computer '%1'").arg(QString::fromStdString(*name))
                 : tr("the other computer (%1)").arg(QString::fromStdString(plan.copy.device));
        const int n = plan.added;
        if (n == 0) {
            lines.append(tr("The conflict copy %1 from %2 held nothing new; it was removed.")
                             .arg(copy, from));
            continue;
        }
        // The singular stands on its own, so that English reads right without a translation.
        QString line;
        switch (plan.copy.kind) {
        case RecordKind::Journal:
            // With a count, tr() fills in %n only; %1 and %2 stay in the text until the arg() call
            // after the switch. For n = 3 the line is then "3 journal entries from %1 were added
            // to %2."
            line = n == 1 ? tr("1 journal entry from %1 was added to %2.")
                          : tr("%n journal entries from %1 were added to %2.", nullptr, n);
            break;
        case RecordKind::Cravings:
            line = n == 1 ? tr("1 craving from %1 was added to %2.")
                          : tr("%n cravings from %1 were added to %2.", nullptr, n);
            break;
        case RecordKind::Attempts:
            line = n == 1 ? tr("1 quit attempt from %1 was added to %2.")
                          : tr("%n quit attempts from %1 were added to %2.", nullptr, n);
            break;
        case RecordKind::Prices:
            line = n == 1 ? tr("1 earlier price from %1 was added to %2.")
                          : tr("%n earlier prices from %1 were added to %2.", nullptr, n);
            break;
        }
        // Both values go in with one arg() call, so a "%2" inside a device name is not taken for a
        // place to fill, as it would be with chained calls.
        lines.append(line.arg(from, file));
    }
    return lines.join(QLatin1Char('\n'));
}

void ConflictMerger::mergeNow() {
    // A message of the last merge may still be open: the copies are looked at once it closes.
    if (merging_) {
        // However many calls arrive during a pass, the flag asks for just one more.
        again_ = true;
        return;
    }
    merging_ = true;
    again_ = false;
    std::vector<MergePlan> plans;
    QString failure;
    {
        // The inner block ends the wait cursor's life before the signal and the message box.
        const WaitCursor wait;
        try {
            plans = mergeConflictCopies();
        } catch (const CalcError &error) {
            failure = tr("The conflict copies could not be merged: %1").arg(toQt(error.what()));
        }
    }
    QStringList changed;
    for (const MergePlan &plan : plans) {
        // Several copies can belong to one original; its name is announced once.
        const QString name = QString::fromStdString(plan.copy.original);
        if (plan.valid && plan.changesFile && !changed.contains(name))
            changed.append(name);
    }
    if (!changed.isEmpty())
        emit filesMerged(changed);
    // A failure that stays (a full disk) is said once, not at every change the folder sees.
    if (!failure.isEmpty() && failure == lastFailure_)
        failure.clear();
    else
        lastFailure_ = failure;
    // A repeated failure was emptied above and left plans empty, so nothing is shown. A pass
    // without failure empties lastFailure_: fail, fail, succeed, fail with the same text tells the
    // failure the first and the last time.
    const QString text = failure.isEmpty() ? messageFor(plans) : failure;
    if (!text.isEmpty())
        ui_.messageBox(
            fromQt(text),
            MessageKind{Buttons::Ok, failure.isEmpty() ? Icon::Information : Icon::Exclamation});
    // Held until here, so that a slot of filesMerged or an event handled while the box is open
    // cannot start a merge inside this one.
    merging_ = false;
    if (again_)
        QMetaObject::invokeMethod(this, &ConflictMerger::mergeNow, Qt::QueuedConnection);
}

} // namespace larkwell::ui
