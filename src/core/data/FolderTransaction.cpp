// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/FolderTransaction.h"

#include "core/data/DataFolder.h"
#include "core/data/PersonFiles.h"
#include "core/data/Sha256.h"
#include "core/foundation/FileDescriptor.h"
#include "core/foundation/RegularFile.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace larkwell {

namespace {

constexpr std::string_view markFormat = "larkwell folder transaction 1";
constexpr std::string_view absentHash = "absent";
constexpr std::size_t hashLength = 64;

bool isHash(std::string_view text) {
    return text == absentHash ||
           (text.size() == hashLength && std::all_of(text.begin(), text.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
            }));
}

// A name that fits into one field of the mark.
bool fitsTheMark(std::string_view name) {
    return !name.empty() && name.find_first_of("\t\r\n") == std::string_view::npos;
}

bool isRegularFile(const std::string &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

constexpr std::size_t copyPiece = std::size_t{1} << 20;

// Hands the content of the file `path` leads to, a piece at a time, to `piece`. False when there
// is no file. Throws CalcError when it is there but cannot be read whole.
bool readPieces(const std::string &path, const std::function<void(std::string_view)> &piece) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT)
        return false;
    OpenedFile file;
    try {
        file = openRegularFile(path, TextFile::maxFileSize);
    } catch (const FileReadError &error) {
        throw CalcError(error.message(path));
    }
    std::vector<char> buffer(copyPiece);
    std::int64_t total = 0;
    for (;;) {
        const ssize_t count = ::read(file.fd.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw CalcError("Cannot read " + path + ": " + std::strerror(errno));
        if (count == 0)
            return true;
        total += count;
        if (total > TextFile::maxFileSize)
            throw CalcError("Cannot read " + path + ": larger than 64 MiB");
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
}

// The hash the mark gives a file as it is now: "absent" when there is none, "" when it cannot be
// read (which matches no hash of the mark).
std::string hashOf(const std::string &path) noexcept {
    try {
        Sha256 hash;
        return readPieces(path, [&hash](std::string_view piece) { hash.update(piece); })
                   ? hash.hex()
                   : std::string(absentHash);
    } catch (const std::exception &) {
        return {};
    }
}

std::string directoryOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the renames in the folders of `paths` durable. A failure is not reported: the files are
// in place, and the worst a power cut can then do is leave the mark for the next start.
void syncFolders(const std::vector<std::string> &paths) {
    std::set<std::string> folders{"."};
    for (const std::string &path : paths)
        folders.insert(directoryOf(path));
    for (const std::string &folder : folders) {
        const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.valid())
            ::fsync(fd.get());
    }
}

// A removal takes its place among the renames, and fails where they can.
bool removeFile(const std::string &path) {
    return injectedFileFault(FileOperation::Rename, path) == 0 &&
           (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

void removeIfThere(const std::string &path) noexcept {
    if (!path.empty() && isRegularFile(path))
        ::unlink(path.c_str());
}

// One line of the mark, as read back.
struct MarkEntry {
    std::string name;
    std::string path;
    std::string staged;
    std::string newHash;
    std::string kept;
    std::string oldHash;
};

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// The mark's entries; nothing when it is no mark of this program's: only the data files of the
// registry and the staged files beside them may ever be renamed or removed.
std::optional<std::vector<MarkEntry>> readMark() {
    std::vector<MarkEntry> entries;
    try {
        TextFile file = TextFile::openInput(transactionMarkFileName);
        if (file.atEnd() || file.readLine() != markFormat)
            return std::nullopt;
        std::set<std::string> names;
        while (!file.atEnd()) {
            const std::string line = file.readLine();
            const std::vector<std::string_view> fields = splitTabs(line);
            if (fields.size() != 5)
                return std::nullopt;
            MarkEntry entry{std::string(fields[0]), {},
                            std::string(fields[1]), std::string(fields[2]),
                            std::string(fields[3]), std::string(fields[4])};
            const DataFile *data = findDataFile(entry.name);
            if (data == nullptr || data->update != FileUpdate::Replaced ||
                !names.insert(entry.name).second || !isHash(entry.newHash) ||
                !isHash(entry.oldHash) || entry.staged.empty() != (entry.newHash == absentHash) ||
                entry.kept.empty() != (entry.oldHash == absentHash))
                return std::nullopt;
            entry.path = TextFile::replacedPath(entry.name);
            if ((!entry.staged.empty() && !isTemporaryFileOf(entry.staged, entry.path)) ||
                (!entry.kept.empty() && !isTemporaryFileOf(entry.kept, entry.path)) ||
                (!entry.staged.empty() && entry.staged == entry.kept))
                return std::nullopt;
            entries.push_back(std::move(entry));
        }
        file.commit();
    } catch (const std::exception &) {
        return std::nullopt;
    }
    if (entries.empty())
        return std::nullopt;
    return entries;
}

TransactionRecovery recoverFromMark() noexcept {
    struct stat info {};
    if (::lstat(transactionMarkFileName, &info) != 0)
        return TransactionRecovery::Nothing;
    const std::optional<std::vector<MarkEntry>> entries = readMark();
    if (!entries) {
        ::unlink(transactionMarkFileName);
        return TransactionRecovery::Nothing;
    }
    std::vector<std::string> hashes;
    bool forward = true;
    for (const MarkEntry &entry : *entries) {
        hashes.push_back(hashOf(entry.path));
        const bool newInPlace = hashes.back() == entry.newHash;
        const bool stagedThere = !entry.staged.empty() && isRegularFile(entry.staged) &&
                                 hashOf(entry.staged) == entry.newHash;
        // A removal can always go ahead.
        forward = forward && (newInPlace || stagedThere || entry.staged.empty());
    }

    bool changed = false;
    bool done = true;
    std::vector<std::string> paths;
    if (forward) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const MarkEntry &entry = (*entries)[i];
            paths.push_back(entry.path);
            if (hashes[i] == entry.newHash)
                continue;
            const bool moved = entry.staged.empty() ? removeFile(entry.path)
                                                    : renameAskingFaults(entry.staged, entry.path);
            done = done && moved;
            changed = changed || moved;
        }
    } else {
        for (std::size_t i = entries->size(); i-- > 0;) {
            const MarkEntry &entry = (*entries)[i];
            paths.push_back(entry.path);
            if (hashes[i] == entry.oldHash)
                continue;
            bool back = false;
            if (entry.kept.empty())
                back = removeFile(entry.path);
            else if (isRegularFile(entry.kept) && hashOf(entry.kept) == entry.oldHash)
                back = renameAskingFaults(entry.kept, entry.path);
            done = done && back;
            changed = changed || back;
        }
    }
    syncFolders(paths);
    if (!done)
        return TransactionRecovery::Failed; // the mark stays, for the next start to try again
    for (const MarkEntry &entry : *entries) {
        removeIfThere(entry.staged);
        removeIfThere(entry.kept);
    }
    ::unlink(transactionMarkFileName);
    if (!changed)
        return TransactionRecovery::Nothing;
    return forward ? TransactionRecovery::Completed : TransactionRecovery::Undone;
}

} // namespace

FolderTransaction::~FolderTransaction() {
    if (!keepStagedFiles_)
        removeStagedFiles();
}

void FolderTransaction::removeStagedFiles() noexcept {
    for (Target &target : targets_) {
        if (!target.renamed && !target.staged.empty())
            ::unlink(target.staged.c_str());
        if (!target.kept.empty())
            ::unlink(target.kept.c_str());
        target.staged.clear();
        target.kept.clear();
    }
}

FolderTransaction::Target *FolderTransaction::addTarget(const std::string &name, bool removal) {
    if (!fitsTheMark(name))
        throw CalcError("Cannot write " + name + ": not a name the program gives a data file");
    if (std::any_of(targets_.begin(), targets_.end(),
                    [&name](const Target &target) { return target.name == name; }))
        throw CalcError("Cannot write " + name + " twice in one change");
    Target target;
    target.name = name;
    target.path = TextFile::replacedPath(name);
    struct stat info {};
    if (removal && ::stat(target.path.c_str(), &info) != 0 && errno == ENOENT)
        return nullptr; // nothing there to remove
    // In the list at once, so that whatever is staged is removed again when a later step fails.
    targets_.push_back(target);
    Target &added = targets_.back();
    added.newHash = std::string(absentHash);
    added.oldHash = std::string(absentHash);
    return &added;
}

void FolderTransaction::keepOld(Target &added) {
    // Written as TextFile writes any replacement, so it keeps the file's permissions.
    TextFile kept = TextFile::openOutput(added.name);
    Sha256 hash;
    if (readPieces(added.path, [&](std::string_view piece) {
            hash.update(piece);
            kept.write(piece);
        })) {
        added.oldHash = hash.hex();
        added.kept = kept.releaseStaged();
    }
    if (!fitsTheMark(added.staged + added.kept + "x"))
        throw CalcError("Cannot write " + added.name +
                        ": its folder's name holds a tab or a line end");
}

void FolderTransaction::stage(const std::string &name, const Pieces *bytes) {
    Target *target = addTarget(name, bytes == nullptr);
    if (target == nullptr)
        return;
    Target &added = *target;
    if (bytes) {
        TextFile file = TextFile::openOutput(name);
        // No change stores what the readers would refuse: that file, and every backup of the
        // folder, would no longer read.
        DataFileCheck check(name);
        Sha256 hash;
        (*bytes)([&](std::string_view piece) {
            check.add(piece);
            if (const std::optional<std::string> problem = check.problem())
                throw CalcError(*problem + ", so it was not written.");
            hash.update(piece);
            file.write(piece);
        });
        added.newHash = hash.hex();
        added.staged = file.releaseStaged();
    }
    keepOld(added);
}

// The file begin() opened, until finish().
struct FolderTransaction::Open {
    explicit Open(const std::string &name) : file(TextFile::openOutput(name)), check(name) {}
    TextFile file;
    DataFileCheck check;
    Sha256 hash;
};

void FolderTransaction::begin(const std::string &name) {
    if (open_)
        throw CalcError("Cannot write " + name + " while another file is being written");
    (void)addTarget(name, false);
    open_ = std::make_shared<Open>(name);
}

void FolderTransaction::write(std::string_view piece) {
    open_->check.add(piece);
    if (const std::optional<std::string> problem = open_->check.problem())
        throw CalcError(*problem + ", so it was not written.");
    open_->hash.update(piece);
    open_->file.write(piece);
}

void FolderTransaction::finish() {
    const std::shared_ptr<Open> open = std::exchange(open_, {});
    Target &added = targets_.back();
    added.newHash = open->hash.hex();
    added.staged = open->file.releaseStaged();
    keepOld(added);
}

void FolderTransaction::unstage(const std::string &name) {
    const auto found = std::find_if(targets_.begin(), targets_.end(),
                                    [&name](const Target &target) { return target.name == name; });
    if (found == targets_.end())
        return;
    if (open_ && std::next(found) == targets_.end())
        open_.reset(); // its temporary file goes with it
    if (!found->staged.empty())
        ::unlink(found->staged.c_str());
    if (!found->kept.empty())
        ::unlink(found->kept.c_str());
    targets_.erase(found);
}

void FolderTransaction::replace(const std::string &name, std::string_view bytes) {
    requireReadableDataFile(name, bytes);
    const Pieces pieces = [bytes](const std::function<void(std::string_view)> &piece) {
        piece(bytes);
    };
    stage(name, &pieces);
}

void FolderTransaction::replace(const std::string &name, const Pieces &bytes) {
    stage(name, &bytes);
}

void FolderTransaction::remove(const std::string &name) {
    stage(name, nullptr);
}

std::vector<std::string> FolderTransaction::names() const {
    std::vector<std::string> all;
    for (const Target &target : targets_)
        all.push_back(target.name);
    return all;
}

void FolderTransaction::commit() {
    if (targets_.empty())
        return;
    try {
        TextFile mark = TextFile::openOutput(transactionMarkFileName);
        mark.writeLine(markFormat);
        for (const Target &target : targets_)
            mark.writeLine(target.name + '\t' + target.staged + '\t' + target.newHash + '\t' +
                           target.kept + '\t' + target.oldHash);
        mark.commit();
    } catch (const CalcError &error) {
        // Nothing is replaced yet; the staged files go with the transaction.
        ::unlink(transactionMarkFileName);
        throw TransactionError(error.what(), true);
    }

    std::vector<std::string> paths;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target &target = targets_[i];
        paths.push_back(target.path);
        const bool moved = target.staged.empty() ? removeFile(target.path)
                                                 : renameAskingFaults(target.staged, target.path);
        if (moved) {
            target.renamed = true;
            continue;
        }
        const std::string failure = "Cannot write " + target.name + ": " + std::strerror(errno);
        // Each file before it goes back to its old content, the last one first.
        bool undone = true;
        for (std::size_t j = i; j-- > 0;) {
            Target &before = targets_[j];
            const bool back = before.kept.empty() ? removeFile(before.path)
                                                  : renameAskingFaults(before.kept, before.path);
            if (back && !before.kept.empty())
                before.kept.clear(); // it is the file now
            undone = undone && back;
        }
        syncFolders(paths);
        if (!undone) {
            // The mark and every staged file stay: the next start completes or undoes it.
            keepStagedFiles_ = true;
            throw TransactionError(failure, false);
        }
        ::unlink(transactionMarkFileName);
        throw TransactionError(failure, true);
    }
    syncFolders(paths);
    removeStagedFiles();
    ::unlink(transactionMarkFileName);
    targets_.clear();
}

TransactionRecovery completeInterruptedTransaction() noexcept {
    // An earlier version's pair commit first: its mark names only the two files, which no
    // change of this version can have touched since, as no start has run in between.
    const PairRecovery pair = completeInterruptedPairCommit();
    const TransactionRecovery outcome = recoverFromMark();
    if (outcome != TransactionRecovery::Nothing)
        return outcome;
    switch (pair) {
    case PairRecovery::Nothing:
        return TransactionRecovery::Nothing;
    case PairRecovery::Completed:
        return TransactionRecovery::Completed;
    case PairRecovery::Undone:
        return TransactionRecovery::Undone;
    case PairRecovery::Failed:
        return TransactionRecovery::Failed;
    }
    return TransactionRecovery::Nothing;
}

} // namespace larkwell
