// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace larkwell {

// The user's data folder, where both programs look when no folder is named on their command
// line: $XDG_DATA_HOME/larkwell, or ~/.local/share/larkwell when XDG_DATA_HOME is unset, empty
// or relative (the base-directory rule: a relative path there is ignored). `home` stands for
// $HOME; a relative or missing one gives no folder, and the caller says so.
[[nodiscard]] std::optional<std::filesystem::path> userDataFolder(const char *xdgDataHome,
                                                                  const char *home);

// The same from the environment; when HOME is unset or relative, the home directory of the
// user's account is used, as a login shell would set it.
[[nodiscard]] std::optional<std::filesystem::path> userDataFolder();

// Creates `folder` and any missing parent with mode 0700, whatever the umask: the folder holds
// personal health data, so only its owner may enter it. A folder that exists already keeps the
// mode its owner gave it. Returns an empty text on success, else what went wrong.
[[nodiscard]] std::string createUserDataFolder(const std::filesystem::path &folder);

} // namespace larkwell
