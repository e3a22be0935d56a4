// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace larkwell {

// Asks the system to back the untouched memory of a large buffer (a file read whole, the records
// of a long diary) with huge pages where it can: filling a hundred megabytes a 4 KiB page at a
// time costs more in page faults than the work itself. Does nothing for a small buffer, or where
// the system does not offer it; the memory is the same either way.
void preferHugePages(const void *data, std::size_t bytes) noexcept;

} // namespace larkwell
