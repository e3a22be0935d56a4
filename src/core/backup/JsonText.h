// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the backup library only: the JSON reader that backups and imports share.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace larkwell {

// How deeply a backup's manifest or an export nests: a few levels. Anything deeper is refused
// before a single value is built, so a file of nothing but brackets costs one quick scan.
inline constexpr int maxJsonDepth = 16;

// Parses the text as JSON. Throws BackupError starting with `prefix` when it is not JSON, or
// nests deeper than maxJsonDepth.
nlohmann::json parseBoundedJson(std::string_view text, std::string_view prefix);

} // namespace larkwell
