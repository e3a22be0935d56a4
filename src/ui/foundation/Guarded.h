// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/CalcError.h"

#include <exception>

namespace larkwell::ui {

namespace detail {
// Logs a failure that no handler expected, with what it says; in a Debug build it then stops the
// program, so that a test run fails on it.
void reportUnexpectedFailure(const char *what) noexcept;
} // namespace detail

// Runs an event handler's work; nothing it throws reaches the event loop. The core's own
// failures (CalcError) are expected: the core has given its message or chosen to say nothing,
// so they end the work quietly. Anything else is a fault and is reported. True when the work
// ran to its end, so a caller can fall back to a default when it did not.
template <typename Work> bool guarded(Work &&work) noexcept {
    try {
        work();
        return true;
    } catch (const CalcError &) {
        return false;
    } catch (const std::exception &error) {
        detail::reportUnexpectedFailure(error.what());
    } catch (...) {
        detail::reportUnexpectedFailure("an exception of unknown type");
    }
    return false;
}

} // namespace larkwell::ui
