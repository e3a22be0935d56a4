// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace larkwell {

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF.
[[nodiscard]] bool isUtf8(std::string_view bytes) noexcept;

} // namespace larkwell
