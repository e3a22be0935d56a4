#pragma once

#include <exception>

namespace larkwell::ui {

// Runs an event handler's work; nothing it throws may reach the event loop. The core reports its
// own failures through messages or early ends; what arrives here (a toolkit or memory failure)
// leaves the window as it was.
template <typename Work> void guarded(Work &&work) noexcept {
    try {
        work();
    } catch (const std::exception &) {
    }
}

} // namespace larkwell::ui
