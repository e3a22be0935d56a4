// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/ContentsStream.h"

#include "core/backup/BackupFiles.h"
#include "core/data/DataFileRegistry.h"

#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>

namespace larkwell {

namespace {

// Turns a snapshot into a short text of lines and such a text back into a snapshot. The text
// carries only descriptor numbers and facts about the files, so it means something only where
// those descriptors are open under the same numbers. Reading is strictly in order: LineReader cuts
// off a line, value strips its key, number takes the leading fields, and the first mismatch
// throws. Writer and reader share the constants below, so a change to one affects both.
constexpr std::string_view formatLine = "larkwell-backup-files 1";
constexpr std::string_view createdKey = "created ";
constexpr std::string_view programKey = "program ";
constexpr std::string_view fileKey = "file ";
constexpr std::string_view endLine = "end";
// Far above any real line: a version, a moment, three numbers and a data file's name.
constexpr std::size_t maxLineLength = 256;

// Kept for text that stops before a line's LF; whatever is there but wrong goes to damaged
// instead.
[[noreturn]] void incomplete(const std::string &what) {
    throw BackupError("The backup's contents are incomplete: " + what);
}

[[noreturn]] void damaged(const std::string &what) {
    throw BackupError("The backup's contents are damaged: " + what);
}

// Cuts lines off the front of a text it does not own: the views it returns are valid only as long
// as that text.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    std::string_view line(const char *expected) {
        // Looks at 257 bytes at most, room for the longest line and its LF: a line of 256 bytes
        // passes, one of 257 does not.
        const std::size_t end = rest_.substr(0, maxLineLength + 1).find('\n');
        if (end == std::string_view::npos) {
            if (rest_.size() <= maxLineLength)
                incomplete(std::string("the text ends before ") + expected);
            damaged(std::string("a line longer than ") + std::to_string(maxLineLength) +
                    " bytes where " + expected + " belongs");
        }
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return text;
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

// A number and the space after it, taken off the front of `rest`.
bool number(std::string_view &rest, std::int64_t &value) {
    // from_chars takes a minus sign and reports overflow, hence both checks below. From "7 1234
    // ..." it yields 7 and leaves "1234 ..."; on failure `rest` stays as it was.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{} || value < 0 || end == rest.data() + rest.size() || *end != ' ')
        return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()) + 1);
    return true;
}

} // namespace

// The text only borrows the descriptors, so the snapshot must stay open until the other process
// has inherited them.
std::string handedFilesText(const FolderSnapshot &snapshot) {
    std::string text = std::string(formatLine) + "\n";
    text += std::string(createdKey) + snapshot.created + "\n";
    text += std::string(programKey) + snapshot.program + "\n";
    for (const SnapshotFile &file : snapshot.files)
        text += std::string(fileKey) + std::to_string(file.fd.get()) + " " +
                std::to_string(file.size) + " " + std::to_string(file.modified) + " " + file.name +
                "\n";
    text += std::string(endLine) + "\n";
    return text;
}

std::size_t maxHandedFilesText() {
    // The four extra lines are the format, the moment, the version and the end; the added byte is
    // the LF. Ten data files would give 14 * 257 = 3598.
    return (backupFileNames().size() + 4) * (maxLineLength + 1);
}

FolderSnapshot readHandedFiles(std::string_view text) {
    LineReader reader(text);
    if (reader.line("the format line") != formatLine)
        damaged("it does not start with the format line \"" + std::string(formatLine) + "\"");
    FolderSnapshot snapshot;
    snapshot.created = value(reader.line("the moment"), createdKey, "the moment");
    snapshot.program =
        value(reader.line("the program's version"), programKey, "the program's version");
    for (;;) {
        const std::string_view line = reader.line("the end line");
        if (line == endLine)
            break;
        std::string_view rest = value(line, fileKey, "a file or the end line");
        std::int64_t fd = -1;
        std::int64_t size = -1;
        std::int64_t modified = -1;
        // Evaluated left to right, each call taking its field off `rest`; what remains after the
        // third is the name.
        if (!number(rest, fd) || !number(rest, size) || !number(rest, modified))
            damaged("\"" + printableName(line) +
                    "\" does not give a descriptor, a size, a time and a name");
        const std::string name(rest);
        // Past this check the name is a known one, so the messages below can show it unfiltered.
        if (!isBackupFileName(name))
            damaged("\"" + printableName(name) + "\" is not a data file of the program");
        if (snapshot.find(name) != nullptr)
            damaged(name + " comes twice");
        if (size > dataFileSizeLimit(name))
            damaged(name + " is larger than a data file may be");
        // Never the standard streams, and only a regular file that still holds what was given.
        struct stat info {};
        // The range is checked before the cast, so narrowing to int loses nothing. A file larger
        // than `size` is accepted, since the program may have appended to it meanwhile.
        if (fd < 3 || fd > 1 << 20 || ::fstat(static_cast<int>(fd), &info) != 0 ||
            !S_ISREG(info.st_mode) || info.st_size < size)
            damaged(name + " was not handed over as an open file of its size");
        // The snapshot owns and closes this duplicate, while the inherited number stays open. The
        // copy is numbered 3 or higher, clear of the standard streams, and closes on exec.
        FileDescriptor copy(::fcntl(static_cast<int>(fd), F_DUPFD_CLOEXEC, 3));
        if (!copy.valid())
            damaged(name + " was not handed over as an open file of its size");
        snapshot.files.push_back({name, size, modified, std::move(copy)});
    }
    // The end line must be the last thing in the text; even a single extra LF is refused.
    if (!reader.empty())
        damaged("there is more after the end line");
    return snapshot;
}

} // namespace larkwell
