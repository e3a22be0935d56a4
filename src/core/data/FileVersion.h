// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/CalcError.h"
#include "core/foundation/FileIdentity.h"

#include <functional>
#include <string>

// A data file may be replaced from outside while the program holds what it read of it: the sync
// brings another computer's version, or an editor saves the journal. A writer that read the file,
// changed it and wrote it back would then undo that change without a word. So every writer that
// builds on what it read first checks that the file is still the one it read: the same file,
// untouched since (FileIdentity), or else the very same bytes (a sync that brought an unchanged
// copy). Otherwise it reads the file again and applies its change to that.
namespace larkwell {

struct FileVersion {
    FileIdentity identity;
    std::string hash; // SHA-256 of the bytes read; empty when the file was missing
};

// The bytes of `name` and the version that they are, read so that the two belong together (read
// again when the file changed during the read). A missing file reads as empty. Throws CalcError
// when the file is there but cannot be read.
struct VersionedBytes {
    std::string bytes;
    FileVersion version;
};
VersionedBytes readVersioned(const std::string &name);

// Whether `name` is still the file that `read` describes: the same identity, or the same bytes.
// A missing file is still the one read when it was missing then too.
[[nodiscard]] bool stillTheOneRead(const std::string &name, const FileVersion &read);

// How a checked rewrite went.
enum class RewriteOutcome {
    Written,   // the file was the one read: the change went in at once
    Reapplied, // it was replaced meanwhile: the change was applied again to the new file
};

// The file was replaced every time the change was about to go in.
class FileKeptChanging : public CalcError {
  public:
    using CalcError::CalcError;
};

// Rewrites `name` with the bytes that `build` makes, reading the file itself, through a temporary
// file; just before the rename the file must still be the one that stood when `build` began, or
// the change is built again over what the file holds now. `build` may throw CalcError, which
// leaves the file alone. Throws CalcError when the file cannot be read or written, and
// FileKeptChanging when it changed under every one of a few attempts.
RewriteOutcome rewriteChecked(const std::string &name, const std::function<std::string()> &build);

} // namespace larkwell
