// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace larkwell::ui {

// A window that shows data files of its own (a journal, a diary) and reads them again when they
// are replaced from outside (the sync, an editor), keeping whatever was typed into it.
class OutsideChangeListener {
  public:
    // `names`: the data files that changed, relative to the data folder.
    virtual void dataFilesChangedOutside(const QStringList &names) = 0;

  protected:
    OutsideChangeListener() = default;
    OutsideChangeListener(const OutsideChangeListener &) = default;
    OutsideChangeListener &operator=(const OutsideChangeListener &) = default;
    ~OutsideChangeListener() = default;
};

} // namespace larkwell::ui
