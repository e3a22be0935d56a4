// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace larkwell {

// The one failure type of the core. A service that cannot do what it was asked (a text that is
// not a date, a division by zero, a file that cannot be opened) throws it; the event handler
// that started the work catches it and turns it into a default, a message or nothing.
class CalcError : public std::runtime_error {
  public:
    explicit CalcError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace larkwell
