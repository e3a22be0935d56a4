// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/LargeBuffers.h"

#include <cstdint>

#include <sys/mman.h>

namespace larkwell {

void preferHugePages(const void *data, std::size_t bytes) noexcept {
    constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
    // Only the huge pages that lie wholly inside the buffer: the advice covers whole pages, and
    // the memory around the buffer belongs to others.
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(hugePage - 1);
    if (data == nullptr || last <= first)
        return;
    // Advice only: where it is refused, the buffer is filled as before.
    // The first whole page as an address within the buffer, not one made from a number.
    void *page = const_cast<char *>(static_cast<const char *>(data) + (first - start));
    (void)::madvise(page, last - first, MADV_HUGEPAGE);
}

} // namespace larkwell
