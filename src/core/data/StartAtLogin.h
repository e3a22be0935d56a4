// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// "Start Larkwell when I log in": an entry in the desktop's autostart folder, which every
// desktop that follows the freedesktop.org rules starts at login. The entry starts the program
// in the tray, so that its figures and milestone notifications are there from the morning on
// without a window in the way.
namespace larkwell {

// The folder of the user's autostart entries: $XDG_CONFIG_HOME/autostart, or
// ~/.config/autostart when XDG_CONFIG_HOME is unset, empty or relative. `home` stands for
// $HOME; a relative or missing one gives no folder.
[[nodiscard]] std::optional<std::filesystem::path> autostartFolder(const char *xdgConfigHome,
                                                                   const char *home);
// The same from the environment.
[[nodiscard]] std::optional<std::filesystem::path> autostartFolder();

// What the entry starts.
struct StartAtLoginEntry {
    std::string appId;   // the desktop identity: names the file and the icon
    std::string program; // the program's absolute path
};

// The entry's file: "<appId>.desktop" in `folder`.
[[nodiscard]] std::filesystem::path startAtLoginFile(const std::filesystem::path &folder,
                                                     std::string_view appId);

// The text of the entry: the program with --tray, quoted as the desktop entry rules want it, so
// that no character of its path is read as anything but the path. Throws CalcError for a path
// that no entry can hold (not absolute, or with a control character such as a line break).
[[nodiscard]] std::string startAtLoginEntryText(const StartAtLoginEntry &entry);

// Whether the program starts at login: its entry is in `folder` and not switched off there
// ("Hidden=true", as desktops write to turn off an entry they found elsewhere).
[[nodiscard]] bool startsAtLogin(const std::filesystem::path &folder, std::string_view appId);

// Writes the entry into `folder`, created (0700) when missing, through a temporary file and a
// rename. Throws CalcError.
void writeStartAtLogin(const std::filesystem::path &folder, const StartAtLoginEntry &entry);
// Removes the entry; nothing to do when there is none. Throws CalcError when it stays.
void removeStartAtLogin(const std::filesystem::path &folder, std::string_view appId);

} // namespace larkwell
