// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Backup.h"

#include "core/backup/BackupFiles.h"
#include "core/backup/JournalLayout.h"
#include "core/backup/JsonText.h"
#include "core/data/PersonFiles.h"
#include "core/data/Sha256.h"
#include "core/data/ShippedFiles.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/TextFile.h"
#include "core/journal/Journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

namespace larkwell {

namespace {

// Writes and reads backups: an archive whose first member is a JSON manifest giving the name, size
// and SHA-256 of each data file after it. Writing goes through stagedBackup, which hashes the
// files, writes the archive to a temporary file, reads that back and leaves the final name to its
// caller. BackupStream reads an archive in pieces; readBackupFile and readBackupBytes hold it
// whole, with ManifestFirst checking during the read and checkedContents afterwards. Both ways
// share ManifestReader and fail through unusable() at the first broken rule.
constexpr const char *backupFormatName = "larkwell-backup";
constexpr std::size_t peopleFileLinesPerRow = 5;
constexpr std::size_t nameLine = 4; // of a row's five lines

// Puts the common prefix before the reason. stagedBackup takes the same prefix off again when the
// failure belongs to a backup being written, so the two must stay in step.
[[noreturn]] void unusable(const std::string &what) {
    throw BackupError(std::string(unusableBackupPrefix) + what);
}

struct ManifestEntry {
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
};

struct Manifest {
    std::string created;
    std::string program;
    std::vector<ManifestEntry> files;
};

// A value of the manifest that may be missing or of the wrong kind.
struct Field {
    // Missing means that the key never came, Other that its value had a kind no field takes. Both
    // give the same message through fieldProblem.
    enum class Kind { Missing, Text, Number, Other };
    Kind kind = Kind::Missing;
    std::string text;
    std::uint64_t number = 0;
};

std::string fieldProblem(const char *name, bool isText) {
    return std::string("the manifest's \"") + name + "\" is missing or not " +
           (isText ? "a text" : "a whole number");
}

// The manifest read as it is parsed, without building the document: only the values that are
// used are kept, and only as many entries as a backup can hold, so memory stays a small
// multiple of the text whatever the text holds. The checks follow in the order of the fields.
class ManifestReader final : public nlohmann::json_sax<nlohmann::json> {
  public:
    // The value handlers return true even for a value that is wrong, so parsing goes on and
    // result() can judge the fields in its own order.
    bool null() override { return scalar({Field::Kind::Other, {}, 0}); }
    bool boolean(bool) override { return scalar({Field::Kind::Other, {}, 0}); }
    // The parser hands whole numbers without a minus sign to number_unsigned, so a value that
    // comes here, such as -1, cannot be a size or a version.
    bool number_integer(number_integer_t) override { return scalar({Field::Kind::Other, {}, 0}); }
    bool number_unsigned(number_unsigned_t value) override {
        return scalar({Field::Kind::Number, {}, value});
    }
    // 3.0 comes here and counts as no whole number, and so does an integer too large for 64 bits,
    // which the parser turns into a floating-point value.
    bool number_float(number_float_t, const string_t &) override {
        return scalar({Field::Kind::Other, {}, 0});
    }
    bool string(string_t &value) override {
        return scalar({Field::Kind::Text, std::move(value), 0});
    }
    bool binary(binary_t &) override { return scalar({Field::Kind::Other, {}, 0}); }
    bool start_object(std::size_t) override {
        if (!enter())
            return false;
        // Depth counts the open containers: in {"files": [{"name": ...}]} the outer object is 1,
        // the list 2 and an entry 3. An object anywhere else is noted by other() as a value of the
        // wrong kind.
        if (depth_ == 1)
            isObject_ = true;
        else if (depth_ == 3 && inFiles_)
            entry_ = Entry{};
        else
            other();
        return true;
    }
    bool end_object() override {
        // Tested before the depth goes down, as depth_ still counts the object that is closing.
        if (depth_ == 3 && inFiles_)
            endEntry();
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (!enter())
            return false;
        // A list under another key at this depth, or one deeper down, is no list of entries and
        // goes to other().
        if (depth_ == 2 && key_ == "files") {
            inFiles_ = true;
            filesSeen_ = true;
        } else {
            other();
        }
        return true;
    }
    bool end_array() override {
        if (depth_ == 2)
            inFiles_ = false;
        --depth_;
        return true;
    }
    bool key(string_t &name) override {
        if (depth_ == 1) {
            key_ = std::move(name);
            if (key_ == "files")
                filesSeen_ = false; // a later "files" stands for the earlier one
        } else if (depth_ == 3 && inFiles_) {
            entryKey_ = std::move(name);
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &) override {
        // Kept for the message in result(); returning false makes the parser stop.
        errorAt_ = position;
        return false;
    }

    // The manifest, or the message of the first thing wrong with it.
    Manifest result(bool wellFormed) {
        // Asked before `wellFormed`, because enter() stops the parser by returning false and
        // sax_parse then reports failure without a parse error; the message would otherwise blame
        // the JSON at byte 0.
        if (tooDeep_)
            unusable("the manifest is nested deeper than " + std::to_string(maxJsonDepth) +
                     " levels");
        if (!wellFormed)
            unusable("the manifest is not valid JSON (at byte " + std::to_string(errorAt_) + ")");
        if (!isObject_)
            unusable("the manifest is not a JSON object");
        if (format_.kind != Field::Kind::Text)
            unusable(fieldProblem("format", true));
        if (format_.text != backupFormatName)
            unusable("the manifest is not a backup manifest of this program");
        // The version is judged before the other fields and the entries, so a manifest of a later
        // format is reported as that even if its remaining fields have changed.
        if (version_.kind != Field::Kind::Number)
            unusable(fieldProblem("version", false));
        if (version_.number > static_cast<std::uint64_t>(backupFormatVersion))
            unusable("made by a later version of the program (backup format " +
                     std::to_string(version_.number) + ")");
        if (version_.number == 0)
            unusable("the manifest names no backup format version");
        if (created_.kind != Field::Kind::Text)
            unusable(fieldProblem("created", true));
        if (program_.kind != Field::Kind::Text)
            unusable(fieldProblem("program", true));
        if (!filesSeen_)
            unusable("the manifest's \"files\" is missing or not a list");
        // The last test, so a problem in an entry shows only when the fields around the list are
        // in order.
        if (!entryProblem_.empty())
            unusable(entryProblem_);
        // Moves the values out, so result() can be asked once for a reader.
        return {std::move(created_.text), std::move(program_.text), std::move(files_)};
    }

  private:
    struct Entry {
        Field name, size, sha256;
    };

    bool enter() {
        // Returning false ends the parse, so no later container can set tooDeep_ back to false.
        tooDeep_ = ++depth_ > maxJsonDepth;
        return !tooDeep_;
    }
    // A value that is an object or a list where one of the fields is read.
    void other() { scalar({Field::Kind::Other, {}, 0}, true); }
    bool scalar(Field value, bool nested = false) {
        // The depth of the container that holds the value.
        const int depth = nested ? depth_ - 1 : depth_;
        if (depth == 1) {
            store(key_, std::move(value));
        } else if (depth == 2 && inFiles_ && key_ == "files") {
            // An element of "files" that is not an object.
            noteEntryProblem("an entry of the manifest's \"files\" is not an object");
        } else if (depth == 3 && inFiles_) {
            // Unknown keys of an entry are passed over without an error.
            if (entryKey_ == "name")
                entry_.name = std::move(value);
            else if (entryKey_ == "size")
                entry_.size = std::move(value);
            else if (entryKey_ == "sha256")
                entry_.sha256 = std::move(value);
        }
        return true;
    }
    // Unknown keys are ignored. Of a repeated "format", "version", "created" or "program" the last
    // value counts.
    void store(const std::string &key, Field value) {
        if (key == "format")
            format_ = std::move(value);
        else if (key == "version")
            version_ = std::move(value);
        else if (key == "created")
            created_ = std::move(value);
        else if (key == "program")
            program_ = std::move(value);
        else if (key == "files")
            filesSeen_ = false; // "files" that is not a list
    }
    void noteEntryProblem(std::string problem) {
        // Keeps the first problem, so the message points at the earliest wrong entry.
        if (entryProblem_.empty())
            entryProblem_ = std::move(problem);
    }
    // An entry with a field missing or of the wrong kind is not added to files_; its problem makes
    // result() throw, so a shortened list is not handed out.
    void endEntry() {
        if (entry_.name.kind != Field::Kind::Text)
            return noteEntryProblem(fieldProblem("name", true));
        if (entry_.size.kind != Field::Kind::Number)
            return noteEntryProblem(fieldProblem("size", false));
        if (entry_.sha256.kind != Field::Kind::Text)
            return noteEntryProblem(fieldProblem("sha256", true));
        // One entry more than there are data files is enough for the checks that follow to
        // find a name that is not a data file's or one listed twice.
        if (files_.size() <= backupFileNames().size())
            files_.push_back(
                {std::move(entry_.name.text), entry_.size.number, std::move(entry_.sha256.text)});
    }

    int depth_ = 0;
    bool tooDeep_ = false;
    std::size_t errorAt_ = 0;
    bool isObject_ = false;
    std::string key_;
    std::string entryKey_;
    Field format_, version_, created_, program_;
    bool filesSeen_ = false;
    bool inFiles_ = false;
    Entry entry_;
    std::string entryProblem_;
    std::vector<ManifestEntry> files_;
};

Manifest parseManifest(std::string_view text) {
    ManifestReader reader;
    // sax_parse is strict by default, so text after the closing brace makes the manifest
    // malformed.
    const bool wellFormed = nlohmann::json::sax_parse(text, &reader);
    return reader.result(wellFormed);
}

// Says whether the readers' limit on line length applies while an archive is read. AsTheyAre
// passes 0, which switches that one check off and leaves the others.
enum class Lines { Checked, AsTheyAre };

// The manifest comes first, as this program writes it. Each member after it is held to its
// entry before its data are read, and to its checksum as soon as it is read, so a hostile
// archive fails at its first false member, not after its data were all unpacked.
class ManifestFirst {
  public:
    // Until manifest_ is set, the manifest is the one name let through. Afterwards the name must
    // have an entry, which after() relies on.
    void before(std::string_view name, std::int64_t size) const {
        if (!manifest_) {
            if (name != manifestName)
                unusable("the archive has no manifest before its files");
            return;
        }
        const ManifestEntry *entry = find(name);
        if (entry == nullptr)
            unusable("the archive holds " + printableName(name) +
                     ", which the manifest does not list");
        // A negative size is caught before the cast, which would turn -1 into
        // 18446744073709551615.
        if (size < 0 || entry->size != static_cast<std::uint64_t>(size))
            unusable(printableName(name) + " does not have the size that the manifest gives");
    }
    void after(const ArchiveMember &member) {
        if (!manifest_) {
            manifest_ = parseManifest(member.bytes);
            return;
        }
        // find() cannot return null here, as before() has already refused a name without an entry.
        if (sha256Hex(member.bytes) != find(member.name)->sha256)
            unusable(member.name + " does not match its checksum in the manifest");
    }

  private:
    // Needs manifest_ to be set, so it may be called only after the first member was read.
    [[nodiscard]] const ManifestEntry *find(std::string_view name) const {
        for (const ManifestEntry &entry : manifest_->files)
            if (entry.name == name)
                return &entry;
        return nullptr;
    }
    std::optional<Manifest> manifest_;
};

// The two callbacks hold `order` by reference, so it must live until the reading with these limits
// is over.
ArchiveLimits backupLimits(ManifestFirst &order, Lines lines = Lines::Checked) {
    // The manifest is checked against its own limit before a byte of it is read, and every
    // member against the readers' line limit as it comes.
    return {[](std::string_view name) { return name == manifestName || isBackupFileName(name); },
            [](std::string_view name) {
                return name == manifestName ? maxManifestSize : dataFileSizeLimit(name);
            },
            maxBackupDataSize() + maxManifestSize,
            lines == Lines::Checked ? TextFile::maxLineLength : 0,
            [&order](std::string_view name, std::int64_t size) { order.before(name, size); },
            [&order](const ArchiveMember &member) { order.after(member); }};
}

// The local moment as the seconds that writeArchive takes, for text such as "2026-12-20T07:45:12".
// Gives 0 when the six numbers are not there in that form or the date does not exist.
std::int64_t serialSecondsOf(const std::string &iso) {
    CivilDate date;
    ClockTime time;
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &date.year, &date.month, &date.day,
                    &time.hour, &time.minute, &time.second) != 6 ||
        !isValidCivil(date.year, date.month, date.day))
        return 0;
    return utcSecondsOfLocal(makeDateTime(date, time));
}

std::string quotedName(std::string_view name) {
    return "\"" + printableName(name) + "\"";
}

} // namespace

namespace {

// Plain limits for the reader that goes a piece at a time: the manifest's order and checksums
// are BackupStream's.
ArchiveLimits streamedLimits(Lines lines) {
    return {[](std::string_view name) { return name == manifestName || isBackupFileName(name); },
            [](std::string_view name) {
                return name == manifestName ? maxManifestSize : dataFileSizeLimit(name);
            },
            maxBackupDataSize() + maxManifestSize,
            lines == Lines::Checked ? TextFile::maxLineLength : 0,
            {},
            {}};
}

} // namespace

// A backup read a piece at a time with every check of readBackupFile: the manifest first, each
// file against its entry before its data and against its checksum at its end, and every file of
// the manifest there by the archive's end.
struct BackupStream::State {
    // Declared before `reader` and so destroyed after it, because an ArchiveReader needs its
    // limits for as long as it lives.
    std::unique_ptr<ArchiveLimits> limits; // where the reader finds them
    std::optional<ArchiveReader> reader;
    Manifest manifest;
    std::vector<bool> seen; // of the manifest's entries
    // The file being read, or null between files. It points into manifest.files, so that list must
    // not change once the constructor is done.
    const ManifestEntry *current = nullptr;
    Sha256 hash;
};

// Reads the manifest whole and checks its names before any data file is touched, so created() and
// program() are ready at once and next() can rely on known names without repeats. The state must
// arrive with its limits and reader set.
BackupStream::BackupStream(std::unique_ptr<State> state) : state_(std::move(state)) {
    ArchiveReader &reader = *state_->reader;
    const std::optional<ArchiveReader::Header> first = reader.next();
    if (!first)
        unusable("the archive has no manifest");
    if (first->name != manifestName)
        unusable("the archive has no manifest before its files");
    std::string text;
    // An empty piece marks the end of the member. The text cannot grow past maxManifestSize, which
    // the limits set for this name.
    for (std::string_view piece = reader.read(); !piece.empty(); piece = reader.read())
        text += piece;
    state_->manifest = parseManifest(text);
    std::vector<std::string> names;
    for (const ManifestEntry &entry : state_->manifest.files) {
        if (!isBackupFileName(entry.name))
            unusable("the manifest lists " + quotedName(entry.name) +
                     ", which is not a data file of the program");
        if (std::find(names.begin(), names.end(), entry.name) != names.end())
            unusable("the manifest lists " + quotedName(entry.name) + " twice");
        names.push_back(entry.name);
    }
    state_->seen.assign(names.size(), false);
}

// Without `checkLines` long lines are let through, while the names, sizes and checksums are still
// checked. The limits must be in place before the reader is made, as it refers to them.
BackupStream BackupStream::ofFile(const std::string &path, bool checkLines) {
    auto state = std::make_unique<State>();
    state->limits = std::make_unique<ArchiveLimits>(
        streamedLimits(checkLines ? Lines::Checked : Lines::AsTheyAre));
    state->reader.emplace(ArchiveReader::ofFile(path, *state->limits));
    return BackupStream(std::move(state));
}

BackupStream BackupStream::ofBytes(std::string_view bytes) {
    auto state = std::make_unique<State>();
    state->limits = std::make_unique<ArchiveLimits>(streamedLimits(Lines::Checked));
    state->reader.emplace(ArchiveReader::ofBytes(bytes, *state->limits));
    return BackupStream(std::move(state));
}

// These are defined here because the unique_ptr can destroy State only where its full definition
// is known. A stream that was moved from has no state and must not be used except to assign to it
// or destroy it.
BackupStream::~BackupStream() = default;
BackupStream::BackupStream(BackupStream &&) noexcept = default;
BackupStream &BackupStream::operator=(BackupStream &&) noexcept = default;

const std::string &BackupStream::created() const {
    return state_->manifest.created;
}

const std::string &BackupStream::program() const {
    return state_->manifest.program;
}

// Goes to the next data file and holds its header to the manifest before any of its data are
// handed out. Nothing is returned only when the archive has ended and every listed file was seen.
std::optional<ArchiveReader::Header> BackupStream::next() {
    State &s = *state_;
    // Reads what the caller left of the file before, so a skipped file still has its checksum
    // tested. The read that reaches the end sets `current` to null and ends the loop.
    while (s.current != nullptr)
        (void)read();
    std::optional<ArchiveReader::Header> header = s.reader->next();
    const std::vector<ManifestEntry> &files = s.manifest.files;
    if (!header) {
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!s.seen[i])
                unusable("the manifest lists " + files[i].name +
                         ", which the archive does not hold");
        return std::nullopt;
    }
    const auto entry = std::find_if(files.begin(), files.end(), [&header](const ManifestEntry &e) {
        return e.name == header->name;
    });
    if (entry == files.end())
        unusable("the archive holds " + printableName(header->name) +
                 ", which the manifest does not list");
    if (header->size < 0 || entry->size != static_cast<std::uint64_t>(header->size))
        unusable(printableName(header->name) + " does not have the size that the manifest gives");
    // `seen` runs parallel to the manifest's entries, so the entry's distance from the start of
    // the list is its index.
    s.seen[static_cast<std::size_t>(entry - files.begin())] = true;
    s.current = &*entry;
    // A fresh hash, so that the bytes of the file before do not count towards this one.
    s.hash = Sha256();
    return header;
}

// The checksum is tested at the file's end, so pieces handed out earlier are unproven until a call
// returns empty without throwing. A caller that stops early gets the test from next(). An empty
// file is tested at its first call.
std::string_view BackupStream::read() {
    State &s = *state_;
    if (s.current == nullptr)
        return {};
    const std::string_view piece = s.reader->read();
    if (!piece.empty()) {
        s.hash.update(piece);
        return piece;
    }
    // Clearing `current` first makes further calls return empty without asking the reader again,
    // so the checksum is tested once.
    const ManifestEntry *entry = std::exchange(s.current, nullptr);
    if (s.hash.hex() != entry->sha256)
        unusable(entry->name + " does not match its checksum in the manifest");
    return {};
}

std::int64_t BackupStream::position() const {
    return state_->reader->position();
}

std::int64_t BackupStream::size() const {
    return state_->reader->size();
}

namespace {

// The lines of a data file as they come in pieces, as dataFileLines splits them: each line's
// first `keep` bytes go to `line` with its number.
class LineScan {
  public:
    // `keep` caps what is held of a line, so memory does not grow with the length of a line.
    LineScan(std::size_t keep, std::function<void(std::size_t, std::string_view)> line)
        : keep_(keep), line_(std::move(line)) {}

    void add(std::string_view piece) {
        std::size_t from = 0;
        while (from < piece.size()) {
            // CR LF is one line end, even when split between pieces: "a\r" then "\nb" emits "a" at
            // the CR, and the LF that opens the next piece is skipped instead of ending an empty
            // line.
            if (afterCr_ && piece[from] == '\n') {
                afterCr_ = false;
                ++from;
                continue;
            }
            afterCr_ = false;
            const std::size_t end = nextLineEnd(piece, from);
            const std::size_t stop = end == std::string_view::npos ? piece.size() : end;
            if (stop > from) {
                // Marks a line with bytes in it even if `keep_` drops some, so finish() knows that
                // a last line without an end is waiting.
                open_ = true;
                if (current_.size() < keep_)
                    current_.append(
                        piece.substr(from, std::min(stop - from, keep_ - current_.size())));
            }
            if (end == std::string_view::npos)
                return;
            emit();
            afterCr_ = piece[end] == '\r';
            from = end + 1;
        }
    }
    // Hands over a last line that no line end closed. "a\nb" gives two lines, while "a\n" gives
    // one and no empty line after it.
    void finish() {
        if (open_)
            emit();
    }

  private:
    void emit() {
        // Empty lines are handed over and counted too; the row arithmetic for the people file
        // depends on these numbers.
        line_(index_++, current_);
        current_.clear();
        open_ = false;
    }
    std::size_t keep_;
    std::function<void(std::size_t, std::string_view)> line_;
    std::size_t index_ = 0;
    std::string current_;
    bool open_ = false;
    bool afterCr_ = false;
};

// What summarize() finds, from the files as they pass.
class SummaryScan {
  public:
    explicit SummaryScan(std::string created) { summary_.created = std::move(created); }

    // Called at the start of each file, followed by add() for its pieces and end() at its close.
    // It picks the scanner by name; a file that is neither the people file nor a journal gets
    // none, and its pieces are ignored.
    void begin(const std::string &name) {
        if (name == peopleFileName) {
            names_.assign(personCount, std::string());
            // The callback holds `this`, so a SummaryScan must not be copied or moved while a file
            // is being scanned.
            scan_.emplace(TextFile::maxLineLength, [this](std::size_t line, std::string_view text) {
                if (line % peopleFileLinesPerRow == nameLine &&
                    line / peopleFileLinesPerRow < static_cast<std::size_t>(personCount))
                    names_[line / peopleFileLinesPerRow] = text;
            });
            return;
        }
        for (int row = 0; row < personCount; ++row)
            if (name == journalFileName(row)) {
                // Only as many bytes as the prefix has are kept of a line, so being equal to the
                // prefix means that the line starts with it.
                scan_.emplace(journalDatePrefix.size(), [this](std::size_t, std::string_view text) {
                    if (text == journalDatePrefix)
                        ++summary_.journalEntries;
                });
                return;
            }
        scan_.reset();
    }
    void add(std::string_view piece) {
        if (scan_)
            scan_->add(piece);
    }
    void end() {
        // Without finish() a last line that has no line end would be missed.
        if (scan_)
            scan_->finish();
        scan_.reset();
    }
    // Rows without a name are left out, so a place in the result is not a row number. The summary
    // is moved out, so this is the last call.
    BackupSummary result() {
        for (std::string &name : names_)
            if (!name.empty())
                summary_.names.push_back(std::move(name));
        return std::move(summary_);
    }

  private:
    BackupSummary summary_;
    std::vector<std::string> names_;
    std::optional<LineScan> scan_;
};

// Reads a backup through with every check and what its summary shows, holding a piece at a time.
BackupSummary checkedSummary(BackupStream stream, const ProgressFunction &progress) {
    SummaryScan summary(stream.created());
    // The call that returns nothing also checks that no listed file is missing, so the loop must
    // run to its end before the summary means a complete backup.
    while (const std::optional<ArchiveReader::Header> file = stream.next()) {
        summary.begin(file->name);
        for (std::string_view piece = stream.read(); !piece.empty(); piece = stream.read()) {
            summary.add(piece);
            if (progress)
                progress(stream.position(), stream.size());
        }
        summary.end();
    }
    return summary.result();
}

// The archive of `contents` in a private temporary file beside `path`, synced, and read back
// with every check a restore makes: what is handed back is a backup that restores, with only
// its rename left. A failure leaves nothing behind and throws CalcError naming `path`.
//
// A copy that a restore keeps of the files it replaces holds them as they are, even where the
// readers would refuse one (that may be why the user restores): only the archive itself is
// checked then, so nothing of theirs is lost and the restore can go ahead.
enum class Kept { Restorable, AsTheyAre };

// A backup ready under its temporary name, with the summary found by reading it back. The caller
// gives it the final name with commit() or commitAsNew().
struct Staged {
    TextFile file;
    BackupSummary summary;
};

// The sources refer to the members of `contents` and copy no bytes, so `contents` must outlive
// them and stay unchanged.
std::vector<ArchiveSource> sourcesOf(const BackupContents &contents) {
    std::vector<ArchiveSource> sources;
    for (const ArchiveMember &file : contents.files)
        sources.push_back(
            {file.name, static_cast<std::int64_t>(file.bytes.size()), file.modified,
             [&file](const std::function<void(std::string_view)> &piece) { piece(file.bytes); }});
    return sources;
}

// A snapshot's file is read again by every call of `bytes`, which is how a change between two
// passes can come to light. The snapshot must outlive the sources.
std::vector<ArchiveSource> sourcesOf(const FolderSnapshot &snapshot) {
    std::vector<ArchiveSource> sources;
    for (const SnapshotFile &file : snapshot.files)
        sources.push_back({file.name, file.size, file.modified,
                           [&file](const std::function<void(std::string_view)> &piece) {
                               readSnapshotFile(file, piece);
                           }});
    return sources;
}

struct ManifestLine {
    std::string name;
    std::int64_t size = 0;
    std::string sha256;
};

// ordered_json keeps the keys in the order given here, where the plain type would sort them.
std::string manifestText(const std::string &created, const std::string &program,
                         const std::vector<ManifestLine> &lines) {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const ManifestLine &line : lines)
        files.push_back({{"name", line.name}, {"size", line.size}, {"sha256", line.sha256}});
    const nlohmann::ordered_json manifest = {{"format", backupFormatName},
                                             {"version", backupFormatVersion},
                                             {"program", program},
                                             {"created", created},
                                             {"files", files}};
    return manifest.dump(2) + "\n";
}

// The files are read three times, never held whole: for the manifest's checksums (and the
// readers' rules) first, as the manifest comes before them; then into the archive; then from
// the archive as a restore reads it.
Staged stagedBackup(const std::string &path, const std::string &created, const std::string &program,
                    const std::vector<ArchiveSource> &sources, const ProgressFunction &progress,
                    Kept kept = Kept::Restorable) {
    // Swaps the "Not a usable backup: " prefix for one about writing, since the user is making a
    // backup here and not opening one.
    const auto refused = [&path](const CalcError &error) {
        std::string reason = error.what();
        if (reason.starts_with(unusableBackupPrefix))
            reason.erase(0, unusableBackupPrefix.size());
        return CalcError("Cannot write the backup " + printableName(path) + ": " + reason);
    };
    std::int64_t total = 0;
    for (const ArchiveSource &source : sources)
        total += source.size;
    const auto report = [&progress, total](int step, std::int64_t done, std::int64_t of) {
        // Each of the three passes counts for `total`. With 1000 bytes of data, step 1 at 250 of
        // 500 gives 1000 + 250 * 1000 / 500 = 1500 of 3000. The test of `of` avoids a division by
        // zero when there are no bytes.
        if (progress && of > 0)
            progress(total * step + done * total / of, total * 3);
    };
    std::vector<ManifestLine> lines;
    std::int64_t hashed = 0;
    for (const ArchiveSource &source : sources) {
        DataFileCheck check(source.name);
        Sha256 hash;
        std::int64_t size = 0;
        source.bytes([&](std::string_view piece) {
            check.add(piece);
            hash.update(piece);
            size += static_cast<std::int64_t>(piece.size());
            hashed += static_cast<std::int64_t>(piece.size());
            report(0, hashed, total);
        });
        // Catches a file that grew or shrank since its size was noted. One that changes between
        // this pass and the next but keeps its size gets past this test; its archived bytes then
        // fail the checksum when the archive is read back.
        if (size != source.size)
            throw CalcError("Cannot write the backup " + printableName(path) + ": " +
                            printableName(source.name) + " changed while it was backed up");
        // A folder that would make a backup which restore refuses is refused before anything
        // is written.
        if (kept == Kept::Restorable)
            if (const std::optional<std::string> problem = check.problem())
                throw refused(CalcError(*problem));
        lines.push_back({source.name, size, hash.hex()});
    }
    const std::string manifest = manifestText(created, program, lines);
    // The manifest must be the first member, as the readers refuse an archive that starts with
    // anything else. Its source refers to the local text, which lives until the archive is
    // written.
    std::vector<ArchiveSource> members{
        {manifestName, static_cast<std::int64_t>(manifest.size()), 0,
         [&manifest](const std::function<void(std::string_view)> &piece) { piece(manifest); }}};
    members.insert(members.end(), sources.begin(), sources.end());
    // Opened after the first pass, so files refused there leave no output begun.
    TextFile out = TextFile::openPrivateOutput(path);
    // A member without a time of its own (the manifest) carries the moment of the backup.
    const std::int64_t modified = serialSecondsOf(created);
    writeArchive(
        members, modified, [&out](std::string_view bytes) { out.write(bytes); },
        [&report](std::int64_t done, std::int64_t of) { report(1, done, of); });
    // Must come before the read-back, which opens the file by its temporary name and needs all the
    // bytes to be there.
    out.stage();
    // Proves the archive as written, before it gets its final name. The same `kept` setting
    // decides whether long lines are refused here, so a copy accepted as it is in the first pass
    // is not turned down in this one.
    try {
        BackupSummary summary =
            checkedSummary(BackupStream::ofFile(out.temporaryName(), kept == Kept::Restorable),
                           [&report](std::int64_t done, std::int64_t of) { report(2, done, of); });
        return {std::move(out), std::move(summary)};
    } catch (const BackupError &error) {
        throw refused(error);
    }
}

Staged stagedBackup(const std::string &path, const BackupContents &contents,
                    const ProgressFunction &progress, Kept kept = Kept::Restorable) {
    return stagedBackup(path, contents.created, contents.program, sourcesOf(contents), progress,
                        kept);
}

Staged stagedBackup(const std::string &path, const FolderSnapshot &snapshot,
                    const ProgressFunction &progress, Kept kept = Kept::Restorable) {
    return stagedBackup(path, snapshot.created, snapshot.program, sourcesOf(snapshot), progress,
                        kept);
}

// Returns false, and removes nothing, when a backup of that name is already there. Other failures
// throw.
template <typename Files>
bool writeDaily(const std::string &path, const Files &files, const ProgressFunction &progress) {
    ensureBackupFolder();
    // Never over an archive of that name: a day has one backup, and the first one stands.
    if (!stagedBackup(path, files, progress).file.commitAsNew(path))
        return false;
    // Old backups go only once the new one has its final name, so a failed backup does not cost an
    // earlier one.
    removeExpiredBackups();
    return true;
}

// How many copies a restore may keep under the names of one second.
constexpr int maxNamesPerSecond = 1000;

} // namespace

// For a path the caller chooses: it neither creates the backup folder nor removes expired backups,
// which writeDaily does.
BackupSummary writeBackupFile(const std::string &path, const BackupContents &contents,
                              const ProgressFunction &progress) {
    Staged staged = stagedBackup(path, contents, progress);
    staged.file.commit();
    // A member of a local object is not moved by a plain return, hence the explicit move.
    return std::move(staged.summary);
}

BackupSummary writeBackupFile(const std::string &path, const FolderSnapshot &snapshot,
                              const ProgressFunction &progress) {
    Staged staged = stagedBackup(path, snapshot, progress);
    staged.file.commit();
    return std::move(staged.summary);
}

bool writeDailyBackup(const std::string &path, const BackupContents &contents,
                      const ProgressFunction &progress) {
    return writeDaily(path, contents, progress);
}

bool writeDailyBackup(const std::string &path, const FolderSnapshot &snapshot,
                      const ProgressFunction &progress) {
    return writeDaily(path, snapshot, progress);
}

namespace {

// Stages the archive once and then tries one name after another for it, so a name already taken
// costs no second pass over the files. Returns the path that was free. It removes no expired
// copies itself; that happens after a daily backup.
template <typename Files> std::string writeBeforeRestore(const Files &files, DateTime moment) {
    ensureBackupFolder();
    const std::string folder = std::string(backupFolderName) + "/";
    TextFile out = std::move(
        stagedBackup(folder + beforeRestoreBackupName(moment), files, {}, Kept::AsTheyAre).file);
    // Two restores within one second each keep their own copy: the second takes the next name.
    for (int sequence = 1; sequence <= maxNamesPerSecond; ++sequence) {
        // Sequence 1 is the plain name; if that is taken, the next try ends in
        // "-before-restore-2", and so on.
        std::string path = folder + beforeRestoreBackupName(moment, sequence);
        if (out.commitAsNew(path))
            return path;
    }
    throw CalcError("Cannot write a backup in " + folder + ": too many backups of " +
                    isoMoment(moment));
}

} // namespace

std::string writeBeforeRestoreBackup(const BackupContents &contents, DateTime moment) {
    return writeBeforeRestore(contents, moment);
}

std::string writeBeforeRestoreBackup(const FolderSnapshot &snapshot, DateTime moment) {
    return writeBeforeRestore(snapshot, moment);
}

// The same checks as for a restore, but what comes back is the summary alone and the data are not
// kept.
BackupSummary checkBackupFile(const std::string &path, const ProgressFunction &progress) {
    return checkedSummary(BackupStream::ofFile(path, true), progress);
}

// The archive is matched with its manifest first, so the rules for data files run on files whose
// names and checksums already agree.
BackupContents checkedContents(std::vector<ArchiveMember> members) {
    BackupContents contents = checkedArchive(std::move(members));
    checkDataFiles(contents);
    return contents;
}

// Moves each listed file out of `members` as it is matched, so whatever is left at the end is a
// file that the manifest does not list. The order of the members does not matter here;
// ManifestFirst is what demands the manifest first.
BackupContents checkedArchive(std::vector<ArchiveMember> members) {
    const auto manifestMember =
        std::find_if(members.begin(), members.end(),
                     [](const ArchiveMember &member) { return member.name == manifestName; });
    if (manifestMember == members.end())
        unusable("the archive has no manifest");
    const Manifest manifest = parseManifest(manifestMember->bytes);
    // Only after parsing: erasing ends the life of the member whose bytes were parsed.
    members.erase(manifestMember);

    BackupContents contents{manifest.created, manifest.program, {}};
    for (const ManifestEntry &entry : manifest.files) {
        if (!isBackupFileName(entry.name))
            unusable("the manifest lists " + quotedName(entry.name) +
                     ", which is not a data file of the program");
        // Must come before the search below: the first listing has already taken the member away,
        // so a second one would be reported as missing from the archive.
        if (std::any_of(contents.files.begin(), contents.files.end(),
                        [&entry](const ArchiveMember &file) { return file.name == entry.name; }))
            unusable("the manifest lists " + quotedName(entry.name) + " twice");
        const auto member =
            std::find_if(members.begin(), members.end(),
                         [&entry](const ArchiveMember &file) { return file.name == entry.name; });
        if (member == members.end())
            unusable("the manifest lists " + entry.name + ", which the archive does not hold");
        if (member->bytes.size() != entry.size)
            unusable(entry.name + " does not have the size that the manifest gives");
        if (sha256Hex(member->bytes) != entry.sha256)
            unusable(entry.name + " does not match its checksum in the manifest");
        // The bytes are moved, not copied, and the emptied member is erased at once so that it
        // does not count as left over.
        contents.files.push_back(std::move(*member));
        members.erase(member);
    }
    if (!members.empty())
        unusable("the archive holds " + members.front().name +
                 ", which the manifest does not list");
    // The program's own order, whatever the archive's was.
    const std::vector<std::string> order = backupFileNames();
    std::sort(contents.files.begin(), contents.files.end(),
              [&order](const ArchiveMember &a, const ArchiveMember &b) {
                  // Compares places in the program's list; a name not found there would sort last.
                  return std::find(order.begin(), order.end(), a.name) <
                         std::find(order.begin(), order.end(), b.name);
              });
    return contents;
}

// The rules for the data themselves, apart from any archive: each file against those for its name,
// then the sum against the limit for all together.
void checkDataFiles(const BackupContents &contents) {
    std::int64_t total = 0;
    for (const ArchiveMember &file : contents.files) {
        checkDataFileBytes(file.name, file.bytes);
        total += static_cast<std::int64_t>(file.bytes.size());
    }
    if (total > maxBackupDataSize())
        unusable("the data files together are larger than " +
                 std::to_string(maxBackupDataSize() >> 20) + " MiB");
}

// `order` stops the read at the first member that contradicts the manifest. checkedContents then
// adds what can be told only with everything read, such as a listed file that is not there, and
// also finds a name listed twice.
BackupContents readBackupFile(const std::string &path, const ProgressFunction &progress) {
    ManifestFirst order;
    return checkedContents(readArchiveFile(path, backupLimits(order), progress));
}

BackupContents readBackupBytes(std::string_view bytes) {
    ManifestFirst order;
    return checkedContents(readArchiveBytes(bytes, backupLimits(order)));
}

// The counterpart of SummaryScan for contents held in memory. Both must find the same names and
// count the same entries, so a change to one belongs in the other too.
BackupSummary summarize(const BackupContents &contents) {
    BackupSummary summary{contents.created, {}, 0};
    if (const ArchiveMember *people = contents.find(peopleFileName)) {
        const std::vector<std::string_view> lines = dataFileLines(people->bytes);
        for (int row = 0; row < personCount; ++row) {
            const std::size_t line =
                static_cast<std::size_t>(row) * peopleFileLinesPerRow + nameLine;
            // A people file with too few lines gives fewer names and no error.
            if (line < lines.size() && !lines[line].empty())
                summary.names.emplace_back(lines[line]);
        }
    }
    for (int row = 0; row < personCount; ++row)
        if (const ArchiveMember *journal = contents.find(journalFileName(row)))
            summary.journalEntries += countJournalEntries(journal->bytes);
    return summary;
}

// The names are held in Windows-1252 and converted here, so the text comes out as UTF-8.
std::string summaryText(const BackupSummary &summary) {
    std::string names;
    for (const std::string &name : summary.names)
        names += (names.empty() ? "" : ", ") + cp1252ToUtf8(name);
    std::string text = "Taken: " + summary.created + "\n";
    text += "People: " + (names.empty() ? std::string("none") : names) + "\n";
    text += "Journal entries: " + std::to_string(summary.journalEntries) + "\n";
    return text;
}

} // namespace larkwell
