// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace larkwell::bench {

// Heap allocations made by this program so far. Linking this counts them all, so a benchmark
// can report those made per iteration: the difference of two readings.
[[nodiscard]] long allocationCount() noexcept;

} // namespace larkwell::bench
