// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <string>
#include <string_view>

namespace larkwell {

// Whether a file that the person chose may be written: nothing stands at `path` yet, or they
// answered Yes when asked whether to replace it (No is the default). `shown` is the path as the
// message shows it (Windows-1252). An export or a backup never replaces a file unasked.
[[nodiscard]] bool mayReplaceFile(UiServices &ui, const std::string &path, std::string_view shown);

[[nodiscard]] std::string replaceQuestionText(std::string_view shown);

} // namespace larkwell
