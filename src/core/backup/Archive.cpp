// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Archive.h"

#include "core/backup/ZstdFrames.h"
#include "core/data/DataFileRegistry.h"
#include "core/foundation/RegularFile.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace larkwell {

namespace {

// zstd's fastest positive level: a backup runs at every start, and journal text still shrinks
// about four to one.
constexpr int compressionLevel = 1;
constexpr unsigned maxCompressionThreads = 4;
// This is 4,194,304 bytes of member data. A total of exactly this size still runs on one thread,
// as writeArchive compares with `>`.
constexpr std::int64_t parallelCompressionSize = std::int64_t{4} << 20;
// Members are handed to libarchive in steps of 1 MiB and read back in steps of at most 64 KiB,
// which also sets how often progress is reported.
constexpr std::size_t writeChunk = std::size_t{1} << 20;
constexpr std::size_t readChunk = std::size_t{1} << 16;

struct ArchiveDeleter {
    void operator()(archive *a) const noexcept { archive_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveDeleter>;

struct EntryDeleter {
    void operator()(archive_entry *e) const noexcept { archive_entry_free(e); }
};

[[noreturn]] void unusable(const std::string &what) {
    throw BackupError(std::string(unusableBackupPrefix) + what);
}

// archive_error_string returns null when no error text was recorded, and a string must not be
// built from that.
std::string libraryError(archive *a) {
    const char *text = archive_error_string(a);
    return text != nullptr ? printableName(text) : std::string("unknown error");
}

std::string quoted(std::string_view name) {
    return "\"" + printableName(name) + "\"";
}

// The writer's state for libarchive's callbacks, which are C and must not throw.
struct SinkContext {
    const std::function<void(std::string_view)> *sink = nullptr;
    // Holds what the sink threw until `check` in writeArchive rethrows it, once libarchive has
    // returned to C++ code.
    std::exception_ptr failure;
};

// Turns the sink's exceptions into the -1 that libarchive takes as a failed write, as an exception
// must not unwind through its C frames. On success it reports the whole length, so that libarchive
// does not offer the rest of the buffer again.
la_ssize_t writeCallback(archive *, void *context, const void *buffer, size_t length) {
    auto *sink = static_cast<SinkContext *>(context);
    try {
        (*sink->sink)(std::string_view(static_cast<const char *>(buffer), length));
        return static_cast<la_ssize_t>(length);
    } catch (...) {
        sink->failure = std::current_exception();
        return -1;
    }
}

// What kind of thing a member that is not a regular file is, for the message.
const char *kindName(mode_t type) {
    switch (type) {
    case AE_IFLNK:
        return "a symbolic link";
    case AE_IFDIR:
        return "a directory";
    case AE_IFIFO:
        return "a FIFO";
    case AE_IFCHR:
    case AE_IFBLK:
        return "a device";
    case AE_IFSOCK:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// Every rule a member's header must keep, checked before its data are read.
void checkHeader(archive_entry *entry, const ArchiveLimits &limits, std::set<std::string> &seen,
                 std::int64_t &declaredTotal) {
    const char *rawName = archive_entry_pathname(entry);
    if (rawName == nullptr || *rawName == '\0')
        unusable("a member has no readable name");
    const std::string_view name(rawName);
    if (name.front() == '/')
        unusable("the member " + quoted(name) + " names an absolute path");
    if (name.find('/') != std::string_view::npos || name == "." || name == "..")
        unusable("the member " + quoted(name) + " names a path; a backup holds bare file names");
    if (archive_entry_hardlink(entry) != nullptr)
        unusable("the member " + quoted(name) + " is a hard link, not a file");
    const mode_t type = archive_entry_filetype(entry);
    if (type != AE_IFREG)
        unusable("the member " + quoted(name) + " is " + kindName(type) + ", not a file");
    if (archive_entry_sparse_count(entry) > 0)
        unusable("the member " + quoted(name) + " is a sparse file");
    if (!limits.allowedName(name))
        unusable("the member " + quoted(name) + " is not a data file of the program");
    if (!seen.insert(std::string(name)).second)
        unusable("the member " + quoted(name) + " appears twice");
    if (!archive_entry_size_is_set(entry))
        unusable("the member " + quoted(name) + " does not declare its size");
    const std::int64_t size = archive_entry_size(entry);
    if (size < 0 || size > limits.maxMemberSize(name))
        unusable("the member " + quoted(name) + " declares " + std::to_string(size) +
                 " bytes, more than a data file may hold");
    declaredTotal += size;
    if (declaredTotal > limits.maxTotalSize)
        unusable("the members together declare more than " +
                 std::to_string(limits.maxTotalSize >> 20) + " MiB");
}

// Whether the lines of the next piece of a member stay within `limit`; `line` is the length of
// the line the member has reached, before and after.
bool linesFit(std::string_view piece, std::size_t &line, std::size_t limit) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = nextLineEnd(piece, from);
        line += (end == std::string_view::npos ? piece.size() : end) - from;
        if (line > limit)
            return false;
        if (end == std::string_view::npos)
            return true;
        line = 0;
        from = end + 1;
    }
}

ArchivePtr newReader() {
    ArchivePtr a(archive_read_new());
    if (!a)
        throw BackupError("Cannot read a backup: out of memory");
    // Only what writeArchive writes: no other format, no other compression.
    archive_read_support_format_tar(a.get());
    archive_read_support_filter_zstd(a.get());
    return a;
}

void checkOpened(archive *a, int status) {
    if (status == ARCHIVE_OK)
        return;
    // libarchive reports an unknown format as EILSEQ here (its ARCHIVE_ERRNO_FILE_FORMAT).
    if (archive_errno(a) == EILSEQ)
        unusable("the file is not a backup archive (" + libraryError(a) + ")");
    unusable("the archive is truncated or damaged (" + libraryError(a) + ")");
}

} // namespace

void writeArchive(const std::vector<ArchiveSource> &members, std::int64_t modified,
                  const std::function<void(std::string_view)> &sink,
                  const ProgressFunction &progress) {
    // libarchive writes the plain tar; the frames, with their checksums, are zstd's own.
    std::int64_t total = 0;
    for (const ArchiveSource &member : members)
        total += member.size;
    // A large folder is compressed on a few of the processor's cores (the archive is the same
    // whatever their number); a small one, as most are, on this thread alone, without the
    // workers' buffers.
    const unsigned threads =
        total > parallelCompressionSize
            ? std::max(1U, std::min(maxCompressionThreads, std::thread::hardware_concurrency()))
            : 0U;
    ZstdWriter zstd(sink, compressionLevel, threads);
    const std::function<void(std::string_view)> tarSink = [&zstd](std::string_view bytes) {
        zstd.write(bytes);
    };
    SinkContext context{&tarSink, {}};
    // Made after what its callback writes to, so that it goes first: freeing an archive that a
    // failure left open flushes its last block through the callback, which must still find
    // the compressor (a full disk ended in a crash otherwise).
    ArchivePtr a(archive_write_new());
    if (!a)
        throw CalcError("Cannot write a backup: out of memory");
    const auto check = [&](int status) {
        if (status == ARCHIVE_OK)
            return;
        if (context.failure)
            std::rethrow_exception(context.failure);
        throw CalcError("Cannot write a backup: " + libraryError(a.get()));
    };
    check(archive_write_set_format_ustar(a.get()));
    // No padding to tar's 10 KiB blocks after the compression.
    check(archive_write_set_bytes_in_last_block(a.get(), 1));
    check(archive_write_open2(a.get(), &context, nullptr, writeCallback, nullptr, nullptr));
    std::int64_t done = 0;
    const std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
    for (const ArchiveSource &member : members) {
        archive_entry_clear(entry.get());
        archive_entry_set_pathname(entry.get(), member.name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0600);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(member.size));
        // Each file keeps its own modification time; a member without one (the manifest) gets
        // the moment of the backup.
        archive_entry_set_mtime(
            entry.get(), static_cast<time_t>(member.modified != 0 ? member.modified : modified), 0);
        check(archive_write_header(a.get(), entry.get()));
        std::int64_t written = 0;
        member.bytes([&](std::string_view piece) {
            // The tar header declared the size: a file that grew would spill into the next
            // member, one that shrank would take the next member's header as its data.
            if (written + static_cast<std::int64_t>(piece.size()) > member.size)
                throw CalcError("Cannot write a backup: " + printableName(member.name) +
                                " changed while it was backed up");
            for (std::size_t at = 0; at < piece.size(); at += writeChunk) {
                const std::size_t length = std::min(writeChunk, piece.size() - at);
                if (archive_write_data(a.get(), piece.data() + at, length) < 0)
                    check(ARCHIVE_FATAL);
            }
            written += static_cast<std::int64_t>(piece.size());
            done += static_cast<std::int64_t>(piece.size());
            if (progress)
                progress(done, total);
        });
        if (written != member.size)
            throw CalcError("Cannot write a backup: " + printableName(member.name) +
                            " changed while it was backed up");
    }
    check(archive_write_close(a.get()));
    zstd.finish();
}

void writeArchive(const std::vector<const ArchiveMember *> &members, std::int64_t modified,
                  const std::function<void(std::string_view)> &sink,
                  const ProgressFunction &progress) {
    std::vector<ArchiveSource> sources;
    sources.reserve(members.size());
    for (const ArchiveMember *member : members)
        sources.push_back({member->name, static_cast<std::int64_t>(member->bytes.size()),
                           member->modified,
                           [member](const std::function<void(std::string_view)> &piece) {
                               piece(member->bytes);
                           }});
    writeArchive(sources, modified, sink, progress);
}

struct ArchiveReader::State {
    OpenedFile file; // when reading a file; freed after the reader that reads it
    ArchivePtr archive;
    const ArchiveLimits *limits = nullptr;
    std::int64_t archiveSize = 0;
    std::set<std::string> seen;
    std::int64_t declaredTotal = 0;
    bool inMember = false;
    std::string name;
    std::int64_t left = 0; // of the member's data
    std::size_t line = 0;  // the length of the line the member's data have reached
    std::array<char, readChunk> buffer{};
};

ArchiveReader::ArchiveReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
ArchiveReader::~ArchiveReader() = default;
ArchiveReader::ArchiveReader(ArchiveReader &&) noexcept = default;
ArchiveReader &ArchiveReader::operator=(ArchiveReader &&) noexcept = default;

ArchiveReader ArchiveReader::ofFile(const std::string &path, const ArchiveLimits &limits) {
    auto state = std::make_unique<State>();
    state->limits = &limits;
    // Only a regular file, opened without blocking: a FIFO or a device named as the backup
    // fails at once instead of hanging the program.
    try {
        state->file = openRegularFile(path, unboundedFileSize);
    } catch (const FileReadError &error) {
        throw BackupError(error.message(printableName(path)));
    }
    state->archiveSize = state->file.size;
    state->archive = newReader();
    checkOpened(state->archive.get(),
                archive_read_open_fd(state->archive.get(), state->file.fd.get(), 65536));
    return ArchiveReader(std::move(state));
}

ArchiveReader ArchiveReader::ofBytes(std::string_view bytes, const ArchiveLimits &limits) {
    auto state = std::make_unique<State>();
    state->limits = &limits;
    state->archiveSize = static_cast<std::int64_t>(bytes.size());
    state->archive = newReader();
    checkOpened(state->archive.get(),
                archive_read_open_memory(state->archive.get(), bytes.data(), bytes.size()));
    return ArchiveReader(std::move(state));
}

std::optional<ArchiveReader::Header> ArchiveReader::next() {
    State &s = *state_;
    while (s.inMember)
        (void)read();
    archive *a = s.archive.get();
    archive_entry *entry = nullptr;
    const int status = archive_read_next_header(a, &entry);
    if (status == ARCHIVE_EOF)
        return std::nullopt;
    if (status != ARCHIVE_OK)
        unusable("the archive is truncated or damaged (" + libraryError(a) + ")");
    checkHeader(entry, *s.limits, s.seen, s.declaredTotal);
    s.name = archive_entry_pathname(entry);
    s.left = archive_entry_size(entry);
    s.line = 0;
    s.inMember = true;
    return Header{s.name, s.left, static_cast<std::int64_t>(archive_entry_mtime(entry))};
}

std::string_view ArchiveReader::read() {
    State &s = *state_;
    if (!s.inMember)
        return {};
    if (s.left == 0) {
        s.inMember = false;
        return {};
    }
    archive *a = s.archive.get();
    const la_ssize_t count = archive_read_data(
        a, s.buffer.data(), static_cast<std::size_t>(std::min<std::int64_t>(readChunk, s.left)));
    if (count < 0)
        unusable("the member " + quoted(s.name) + " is damaged (" + libraryError(a) + ")");
    if (count == 0)
        unusable("the member " + quoted(s.name) + " is truncated");
    const std::string_view piece(s.buffer.data(), static_cast<std::size_t>(count));
    const std::size_t limit = s.limits->maxLineLength;
    if (limit > 0 && !linesFit(piece, s.line, limit))
        unusable(printableName(s.name) + " has a line longer than " + std::to_string(limit >> 20) +
                 " MiB, which the program cannot read");
    s.left -= count;
    return piece;
}

std::int64_t ArchiveReader::position() const {
    return archive_filter_bytes(state_->archive.get(), -1);
}

std::int64_t ArchiveReader::size() const {
    return state_->archiveSize;
}

namespace {

std::vector<ArchiveMember> readAll(ArchiveReader reader, const ArchiveLimits &limits,
                                   const ProgressFunction &progress) {
    std::vector<ArchiveMember> members;
    while (const std::optional<ArchiveReader::Header> header = reader.next()) {
        if (limits.beforeMember)
            limits.beforeMember(header->name, header->size);
        ArchiveMember member{header->name, {}};
        // Reserved, not filled: the pages are only touched as the data arrive, so a header that
        // declares more than the member holds costs no memory.
        member.bytes.reserve(static_cast<std::size_t>(header->size));
        for (std::string_view piece = reader.read(); !piece.empty(); piece = reader.read()) {
            member.bytes.append(piece);
            if (progress)
                progress(reader.position(), reader.size());
        }
        if (limits.afterMember)
            limits.afterMember(member);
        members.push_back(std::move(member));
    }
    return members;
}

} // namespace

std::vector<ArchiveMember> readArchiveFile(const std::string &path, const ArchiveLimits &limits,
                                           const ProgressFunction &progress) {
    return readAll(ArchiveReader::ofFile(path, limits), limits, progress);
}

std::vector<ArchiveMember> readArchiveBytes(std::string_view bytes, const ArchiveLimits &limits) {
    return readAll(ArchiveReader::ofBytes(bytes, limits), limits, {});
}

} // namespace larkwell
