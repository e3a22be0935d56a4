// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

namespace larkwell {
struct MergePlan;
}

namespace larkwell::ui {

// Merges the conflict copies that the sync leaves when both computers changed a file of records
// while apart, as soon as the program sees them, and tells the person in plain words what came
// in from which computer.
class ConflictMerger : public QObject {
    Q_OBJECT

  public:
    explicit ConflictMerger(UiServices &ui, QObject *parent = nullptr);

    // Merges what there is; says what happened, once for each copy that cannot be merged.
    void mergeNow();

    // The message for what a merge did, one line a copy (tests read it).
    [[nodiscard]] QString messageFor(const std::vector<MergePlan> &plans);

  signals:
    // The data files that a merge changed, relative to the data folder.
    void filesMerged(const QStringList &names);

  private:
    UiServices &ui_;
    bool merging_ = false;
    bool again_ = false;                   // asked for while a message was open
    std::set<std::string> toldUnreadable_; // copies already named as unreadable
    QString lastFailure_;
};

} // namespace larkwell::ui
