// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/FileVersion.h"

#include "core/data/Sha256.h"
#include "core/foundation/TextFile.h"

namespace larkwell {

namespace {

// A file replaced on every attempt is being rewritten all the time by something else; the caller
// says so rather than wait for it.
constexpr int attempts = 5;

} // namespace

VersionedBytes readVersioned(const std::string &name) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const FileIdentity before = fileIdentity(name);
        VersionedBytes read;
        if (before.exists) {
            TextFile in = TextFile::openInput(name);
            read.bytes = in.readAll();
            in.commit();
        }
        read.version.identity = fileIdentity(name);
        if (read.version.identity == before) {
            if (before.exists)
                read.version.hash = sha256Hex(read.bytes);
            return read;
        }
    }
    throw FileKeptChanging(name + " kept changing while it was read.");
}

bool stillTheOneRead(const std::string &name, const FileVersion &read) {
    const FileIdentity now = fileIdentity(name);
    if (now == read.identity)
        return true;
    if (!now.exists || !read.identity.exists || now.size != read.identity.size)
        return false;
    try {
        return readVersioned(name).version.hash == read.hash;
    } catch (const CalcError &) {
        return false; // what cannot be read now is not known to be what was read
    }
}

RewriteOutcome rewriteChecked(const std::string &name, const std::function<std::string()> &build) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const FileIdentity before = fileIdentity(name);
        const std::string bytes = build();
        TextFile out = TextFile::openOutput(name);
        out.write(bytes);
        // Staged first, so that only the rename is left between the check and the change.
        out.stage();
        if (fileIdentity(name) == before) {
            out.commit();
            return attempt == 0 ? RewriteOutcome::Written : RewriteOutcome::Reapplied;
        }
        // Replaced meanwhile: the temporary file goes with `out`, and the change is made again
        // over the file as it stands now.
    }
    throw FileKeptChanging(name + " was changed by another program each time it was about to be "
                                  "written, so the change was not saved.");
}

} // namespace larkwell
