// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The computers that the local Syncthing knows, by the names the person gave them, so that a
// message can say "the computer 'desk'" rather than a device id. A conflict copy's name carries
// only the short form of the id: its first seven characters.
namespace larkwell {

// Where the local Syncthing keeps its configuration, in the order it looks itself: the state
// folder of newer versions, then the configuration folder of older ones. Only those that exist.
[[nodiscard]] std::vector<std::filesystem::path> syncConfigCandidates();

// Short device id -> the device's name, from one configuration file's <device id=".." name="..">
// entries. Devices without a name are left out. Throws nothing: a file that is missing or no
// configuration gives no names.
[[nodiscard]] std::map<std::string, std::string>
syncDeviceNames(const std::filesystem::path &configFile);

// The names from the first configuration there is.
[[nodiscard]] std::map<std::string, std::string> localSyncDeviceNames();

// This computer's short device id, worked out from the local Syncthing's certificate (the id is
// the SHA-256 of the certificate, in base 32), for the conflict copies the program keeps of its
// own. Nothing when there is no certificate to read.
[[nodiscard]] std::optional<std::string> localShortDeviceId();
// The name of a conflict copy of this computer's own of `file` (NAME.EXT), as the sync names
// its copies: NAME.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.EXT, DEVICE being this computer's short
// id, or BRENVAL (a name no engine gives) when there is no engine to ask.
[[nodiscard]] std::string ownConflictCopyName(std::string_view file, const std::string &stamp);
// The stamp part of that name for a moment, "yyyymmdd-hhmmss".
[[nodiscard]] std::string conflictStamp(DateTime moment);

// The short id of the certificate in `pem` (its first block); nothing when it holds none.
[[nodiscard]] std::optional<std::string> shortDeviceIdOfCertificate(std::string_view pem);

// The name of the device with the short id `device`, when the configuration names it.
[[nodiscard]] std::optional<std::string>
deviceNameOf(const std::map<std::string, std::string> &names, std::string_view device);

} // namespace larkwell
