// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace larkwell {

// The one failure type of the core. A service that cannot do what it was asked (a text that is
// not a date, a division by zero, a file that cannot be opened) throws it; the event handler
// that started the work ends there and turns it into a default, a message or nothing. Whether
// the user has been told already is part of the error: code that showed its own message before
// giving up says so, and nobody shows it a second time.
class CalcError : public std::runtime_error {
  public:
    enum class Shown : bool { No, Yes };

    explicit CalcError(const std::string &what, Shown shown = Shown::No)
        : std::runtime_error(what), shown_(shown) {}

    // True when the user has seen what went wrong.
    [[nodiscard]] bool shown() const noexcept { return shown_ == Shown::Yes; }

  private:
    Shown shown_;
};

} // namespace larkwell
