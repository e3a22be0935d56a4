// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/BackupContents.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// The contents of a backup as one stream of bytes, for handing them to a process of the
// program's own: a line of text before each part, each file's bytes as they are.
//
//   larkwell-backup-contents 1
//   created 2026-12-20T07:45:12
//   program 1.4.0
//   file 1234 brenvale.dat
//   <the 1234 bytes>
//   ...
//   end
//
// Every line ends with LF. The last line is the mark that the stream is whole, so a writer whose
// sender went away half way writes nothing.
class ContentsStream {
  public:
    explicit ContentsStream(std::shared_ptr<const BackupContents> contents);

    // The next at most `max` bytes (max > 0); empty once everything was given. The view holds
    // until the next call.
    [[nodiscard]] std::string_view next(std::size_t max);
    [[nodiscard]] bool atEnd() const noexcept { return piece_ == pieces_.size(); }

  private:
    std::shared_ptr<const BackupContents> contents_;
    std::vector<std::string> lines_;       // the text lines, which the pieces view
    std::vector<std::string_view> pieces_; // lines and file bytes, in order
    std::size_t piece_ = 0;
    std::size_t offset_ = 0; // within pieces_[piece_]
};

// The whole stream at once.
[[nodiscard]] std::string streamedContents(const BackupContents &contents);

// The contents that a stream holds. Throws BackupError starting "The backup's contents are
// incomplete: " or "The backup's contents are damaged: " with what is wrong: a stream cut short
// anywhere, a line out of place, a name that is not a data file's or comes twice, a size beyond
// a data file's limit or the backup's.
[[nodiscard]] BackupContents readContentsStream(std::string_view stream);

} // namespace larkwell
