#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// Every data file that the program replaces through TextFile's temporary-and-rename, by bare
// name: the people and side files, the ten clipboard templates and the ten journals.
[[nodiscard]] std::vector<std::string> replacedDataFileNames();

// Whether `entry` is the name TextFile gives a temporary file of `target`: the target's name, a
// dot and the six letters or digits that mkstemp puts in place of its XXXXXX.
[[nodiscard]] bool isTemporaryFileOf(std::string_view entry, std::string_view target) noexcept;

// Removes the temporary files that a program ended during a write (a crash, a kill, a power
// cut) left in `directory`: only entries named as isTemporaryFileOf one of
// replacedDataFileNames(), and of those only regular files. A link is never followed, and
// nothing else in the folder is touched. Returns the names removed. Never fails: what cannot be
// removed stays.
//
// A temporary file that is being written looks the same as one that was left behind, so call it
// only while holding the data folder's lock, which keeps every other window program out. The
// command-line tool takes no lock and may be replacing a default file at this very moment, so a
// temporary file changed within the last `minimumAgeSeconds` stays as well: a real write takes
// milliseconds.
inline constexpr int staleTemporaryAgeSeconds = 60;
std::vector<std::string>
removeStaleTemporaryFiles(const std::string &directory = ".",
                          int minimumAgeSeconds = staleTemporaryAgeSeconds);

} // namespace larkwell
