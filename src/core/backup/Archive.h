// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/BackupContents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// The archive: a tar (ustar) archive compressed with zstd, each member a regular file under a
// bare name, with the moment as its modification time (`modified`, seconds since 1970).
// `sink` receives the archive's bytes in order; a CalcError it throws ends the writing and is
// passed on.
void writeArchive(const std::vector<const ArchiveMember *> &members, std::int64_t modified,
                  const std::function<void(std::string_view)> &sink,
                  const ProgressFunction &progress = {});

// A member written from pieces: `bytes` hands exactly `size` bytes to the function it is given,
// in order, a piece at a time.
struct ArchiveSource {
    std::string name;
    std::int64_t size = 0;
    std::int64_t modified = 0; // 0: the moment of the archive
    std::function<void(const std::function<void(std::string_view)> &)> bytes;
};
// The same as writeArchive, holding no member whole. A member that hands more or fewer bytes
// than its size fails with CalcError.
void writeArchive(const std::vector<ArchiveSource> &members, std::int64_t modified,
                  const std::function<void(std::string_view)> &sink,
                  const ProgressFunction &progress = {});

// What an archive may hold. Everything is checked from the member headers before a member's
// data are read, and the data are never read beyond what the header declared.
struct ArchiveLimits {
    std::function<bool(std::string_view)> allowedName; // the only names a member may have
    // The bytes a member of that name may declare (only called for allowed names).
    std::function<std::int64_t(std::string_view)> maxMemberSize;
    std::int64_t maxTotalSize = 0; // bytes of every member together
    // When not zero, the longest line (ended by CR LF, a lone CR or a lone LF) a member may hold:
    // measured as the data come, so a member of one endless line (a compression bomb, say) fails
    // as soon as it passes the limit, long before its declared size is read.
    std::size_t maxLineLength = 0;
    // When set, called with each member's name and declared size once its header passed the
    // rules above, before its data are read, and with the member once it is read: either may
    // throw BackupError to end the reading at the first member that is wrong.
    std::function<void(std::string_view name, std::int64_t size)> beforeMember;
    std::function<void(const ArchiveMember &member)> afterMember;
};

// Reads every member of an archive file, or of archive bytes in memory. Throws BackupError,
// whose message starts "Not a usable backup: ", at the first member that breaks a rule: a name
// with a path or outside `allowedName`, anything but a regular file, a name seen twice, a size
// beyond the limits, a line too long; and when the archive cannot be opened, is truncated or
// damaged. Memory grows with the data actually read, not with what a header declares.
std::vector<ArchiveMember> readArchiveFile(const std::string &path, const ArchiveLimits &limits,
                                           const ProgressFunction &progress = {});
std::vector<ArchiveMember> readArchiveBytes(std::string_view bytes, const ArchiveLimits &limits);

// The members of an archive one at a time, each in pieces, with every rule of ArchiveLimits
// except the two callbacks (the caller does what they would). Throws BackupError as
// readArchiveFile does.
class ArchiveReader {
  public:
    struct Header {
        std::string name;
        std::int64_t size = 0;
        std::int64_t modified = 0;
    };
    // `limits` must outlive the reader.
    static ArchiveReader ofFile(const std::string &path, const ArchiveLimits &limits);
    static ArchiveReader ofBytes(std::string_view bytes, const ArchiveLimits &limits);
    ~ArchiveReader();
    ArchiveReader(ArchiveReader &&) noexcept;
    ArchiveReader &operator=(ArchiveReader &&) noexcept;

    // The next member's header, once it passed the rules; nothing at the archive's end. What is
    // left unread of the member before is read first, with its checks.
    std::optional<Header> next();
    // The next piece of the member's data, valid until the next call; empty once it was read
    // whole.
    std::string_view read();
    // How far the reading has come in the archive's compressed bytes, of how many.
    [[nodiscard]] std::int64_t position() const;
    [[nodiscard]] std::int64_t size() const;

  private:
    struct State;
    explicit ArchiveReader(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace larkwell
