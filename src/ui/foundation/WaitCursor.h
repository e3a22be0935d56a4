// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace larkwell::ui {

// Shows the wait pointer for the lifetime of the object, over the whole application; the
// normal pointer comes back however the work ends.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// A dialog shows the normal pointer, also while the work that opened it shows the wait pointer:
// for the lifetime of the object, when a wait pointer is showing.
class NormalPointer {
  public:
    NormalPointer();
    ~NormalPointer();
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;

  private:
    bool waiting_;
};

} // namespace larkwell::ui
