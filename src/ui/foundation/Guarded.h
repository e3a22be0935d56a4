// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/CalcError.h"

#include <exception>
#include <string>
#include <utility>

namespace larkwell::ui {

namespace detail {
// Logs a failure that no handler expected, with what it says; in a Debug build it then stops the
// program, so that a test run fails on it.
void reportUnexpectedFailure(const char *what) noexcept;
} // namespace detail

// Runs an event handler's work; nothing it throws reaches the event loop. The core's own
// failures (CalcError) are expected and end the work: one that has not been shown yet goes to
// `show` (a message box, a status line), and where the handler has no place for a message it
// ends quietly. Anything else is a fault and is reported. True when the work ran to its end, so
// a caller can fall back to a default when it did not.
template <typename Work, typename Show> bool guarded(Work &&work, Show &&show) noexcept {
    try {
        work();
        return true;
    } catch (const CalcError &error) {
        if (!error.shown()) {
            try {
                show(std::string(error.what()));
            } catch (const CalcError &) {
                // The message itself could not be shown; the work has ended all the same.
            } catch (const std::exception &failure) {
                detail::reportUnexpectedFailure(failure.what());
            }
        }
        return false;
    } catch (const std::exception &error) {
        detail::reportUnexpectedFailure(error.what());
    } catch (...) {
        detail::reportUnexpectedFailure("an exception of unknown type");
    }
    return false;
}

template <typename Work> bool guarded(Work &&work) noexcept {
    return guarded(std::forward<Work>(work), [](const std::string &) {});
}

} // namespace larkwell::ui
