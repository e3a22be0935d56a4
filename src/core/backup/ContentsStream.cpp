// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/ContentsStream.h"

#include "core/backup/BackupFiles.h"
#include "core/foundation/TextFile.h"

#include <charconv>
#include <utility>

namespace larkwell {

namespace {

// Turns a backup's contents into one flat run of bytes and back. The ContentsStream constructor
// lists views of the text lines and the file bytes in order, and next hands them out part by part
// without copying. In the other direction readContentsStream lets StreamReader cut lines and
// counted blocks off the front, and throws at the first thing out of order. Both directions use
// the constants below, so a change to one changes the writer and the reader together.
constexpr std::string_view formatLine = "larkwell-backup-contents 1";
constexpr std::string_view createdKey = "created ";
constexpr std::string_view programKey = "program ";
constexpr std::string_view fileKey = "file ";
constexpr std::string_view endLine = "end";
// Far above any real line: a version, a moment, a size and a data file's name.
constexpr std::size_t maxLineLength = 256;

// For a stream that stops too early; damaged is for bytes that are there but wrong.
[[noreturn]] void incomplete(const std::string &what) {
    throw BackupError("The backup's contents are incomplete: " + what);
}

[[noreturn]] void damaged(const std::string &what) {
    throw BackupError("The backup's contents are damaged: " + what);
}

// Reads the stream from the front, line by line and block by block.
class StreamReader {
  public:
    explicit StreamReader(std::string_view stream) : rest_(stream) {}

    std::string_view line(const char *expected) {
        // One byte more than maxLineLength is searched, so the LF after a line of exactly 256
        // bytes is still found, at position 256. The bound also keeps the search from running
        // through a whole file's bytes.
        const std::size_t end = rest_.substr(0, maxLineLength + 1).find('\n');
        if (end == std::string_view::npos) {
            // No LF among 256 bytes or fewer means that the stream was cut; with more bytes left,
            // the line itself is too long.
            if (rest_.size() <= maxLineLength)
                incomplete(std::string("the stream ends before ") + expected);
            damaged(std::string("a line longer than ") + std::to_string(maxLineLength) +
                    " bytes where " + expected + " belongs");
        }
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return text;
    }

    // Taken by count alone, so an LF or a line reading "end" inside a file means nothing here.
    std::string_view block(std::size_t size, const std::string &name) {
        if (rest_.size() < size)
            incomplete("the stream ends within " + name);
        const std::string_view bytes = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return bytes;
    }

    [[nodiscard]] bool empty() const noexcept { return rest_.empty(); }

  private:
    std::string_view rest_;
};

std::string_view value(std::string_view line, std::string_view key, const char *expected) {
    if (!line.starts_with(key))
        damaged(std::string("\"") + printableName(line) + "\" where " + expected + " belongs");
    return line.substr(key.size());
}

} // namespace

// lines_ gets three head lines, one line for each file and the end line. Two files make 3 + 2 + 1
// = 6 lines and 3 + 2 * 2 + 1 = 8 pieces. Holding contents_ keeps the file bytes alive that the
// pieces view.
ContentsStream::ContentsStream(std::shared_ptr<const BackupContents> contents)
    : contents_(std::move(contents)) {
    lines_.push_back(std::string(formatLine) + "\n");
    lines_.push_back(std::string(createdKey) + contents_->created + "\n");
    lines_.push_back(std::string(programKey) + contents_->program + "\n");
    for (const ArchiveMember &file : contents_->files)
        lines_.push_back(std::string(fileKey) + std::to_string(file.bytes.size()) + " " +
                         file.name + "\n");
    lines_.push_back(std::string(endLine) + "\n");
    // Views into lines_ only once it no longer grows.
    pieces_.insert(pieces_.end(), lines_.begin(), lines_.begin() + 3);
    for (std::size_t i = 0; i < contents_->files.size(); ++i) {
        pieces_.emplace_back(lines_[3 + i]);
        pieces_.emplace_back(contents_->files[i].bytes);
    }
    pieces_.emplace_back(lines_.back());
}

// A part never crosses from one piece into the next, so one shorter than max does not mean the
// end; only an empty one does.
std::string_view ContentsStream::next(std::size_t max) {
    // Empty files give empty pieces, which are passed over.
    while (piece_ < pieces_.size() && offset_ == pieces_[piece_].size()) {
        ++piece_;
        offset_ = 0;
    }
    if (piece_ == pieces_.size())
        return {};
    const std::string_view part = pieces_[piece_].substr(offset_, max);
    offset_ += part.size();
    // Stepping on at once makes atEnd true right after the last byte was given, without a further
    // call.
    if (offset_ == pieces_[piece_].size()) {
        ++piece_;
        offset_ = 0;
    }
    return part;
}

std::string streamedContents(const BackupContents &contents) {
    // The stream shares ownership of its contents, so they are copied once for it here.
    ContentsStream stream(std::make_shared<const BackupContents>(contents));
    std::string bytes;
    for (std::string_view part = stream.next(1 << 20); !part.empty(); part = stream.next(1 << 20))
        bytes += part;
    return bytes;
}

BackupContents readContentsStream(std::string_view stream) {
    StreamReader reader(stream);
    if (reader.line("the format line") != formatLine)
        damaged("it does not start with the format line \"" + std::string(formatLine) + "\"");
    BackupContents contents;
    contents.created = value(reader.line("the moment"), createdKey, "the moment");
    contents.program =
        value(reader.line("the program's version"), programKey, "the program's version");
    std::int64_t total = 0;
    for (;;) {
        const std::string_view line = reader.line("the end line");
        if (line == endLine)
            break;
        const std::string_view rest = value(line, fileKey, "a file or the end line");
        std::int64_t size = -1;
        // For "file 1234 brenvale.dat" rest is "1234 brenvale.dat", size becomes 1234 and sizeEnd
        // points at the blank. The test for the end of rest has to come before sizeEnd is read.
        const auto [sizeEnd, error] = std::from_chars(rest.data(), rest.data() + rest.size(), size);
        if (error != std::errc{} || size < 0 || sizeEnd == rest.data() + rest.size() ||
            *sizeEnd != ' ')
            damaged("\"" + printableName(line) + "\" does not give a size and a name");
        const std::string name(sizeEnd + 1, rest.data() + rest.size());
        // Past this check the name is one of the program's own, so later messages show it without
        // printableName.
        if (!isBackupFileName(name))
            damaged("\"" + printableName(name) + "\" is not a data file of the program");
        if (contents.find(name) != nullptr)
            damaged(name + " comes twice");
        // Both limits are checked before the block is copied, and the file's own limit first,
        // which keeps the sum far from overflowing.
        if (size > TextFile::maxFileSize)
            damaged(name + " is larger than a data file may be");
        total += size;
        if (total > maxBackupDataSize)
            damaged("the data files together are larger than a backup may hold");
        contents.files.push_back(
            {name, std::string(reader.block(static_cast<std::size_t>(size), name))});
    }
    if (!reader.empty())
        damaged("there is more after the end line");
    return contents;
}

} // namespace larkwell
