// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/TextFile.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/FileDescriptor.h"
#include "core/foundation/FileIdentity.h"
#include "core/foundation/LargeBuffers.h"
#include "core/foundation/RegularFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace larkwell {

namespace {

[[noreturn]] void fail(const std::string &what, const std::string &name, std::string_view reason) {
    std::string message = what + " " + name;
    if (!reason.empty()) {
        message += ": ";
        message += reason;
    }
    throw CalcError(message);
}

[[noreturn]] void fail(const std::string &what, const std::string &name, int error) {
    fail(what, name, error != 0 ? std::string_view(std::strerror(error)) : std::string_view());
}

// The permissions a file created the ordinary way would get. mkstemp creates 0600, which would
// make every data file private after its first rewrite. Reading the mask from /proc avoids
// umask(), whose set-and-restore would race with any other thread that creates files.
// Read through the system's calls: a C++ stream would set up the library's locales for it.
mode_t createdFileMode() {
    const FileDescriptor fd(::open("/proc/self/status", O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return 0644;
    std::string status;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        status.append(buffer.data(), static_cast<std::size_t>(got));
    }
    const std::size_t at = status.find("\nUmask:");
    if (at != std::string::npos) {
        try {
            const unsigned long mask = std::stoul(status.substr(at + 7), nullptr, 8);
            return static_cast<mode_t>(0666u & ~mask);
        } catch (const std::exception &) {
        }
    }
    return 0644;
}

// The directory part of `name`, for the rename's durability and for resolving links.
std::string directoryOf(const std::string &name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return name.substr(0, slash);
}

// The file that writing `name` changes: symbolic links followed to the file they name, which
// may not exist yet.
std::string resolveLinks(const std::string &name) {
    constexpr int maxLinks = 40; // as the kernel allows in one path
    std::string path = name;
    for (int link = 0; link < maxLinks; ++link) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::array<char, PATH_MAX> buffer; // NOLINT: readlink fills it
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            fail("Cannot write", name, errno);
        if (length == 0 || static_cast<std::size_t>(length) == buffer.size())
            fail("Cannot write", name, ENAMETOOLONG);
        const std::string target(buffer.data(), static_cast<std::size_t>(length));
        if (target.front() == '/') {
            path = target;
        } else {
            const std::string directory = directoryOf(path);
            path = (directory == "/" ? "" : directory) + "/" + target;
        }
    }
    fail("Cannot write", name, ELOOP);
}

// Refuses to create `target`, the file that `name` leads to through symbolic links, outside the
// folder that holds `name`. A link to a file that exists is the user's own arrangement and is
// written through wherever it leads; a link to nothing may have been planted to make the
// program create a file somewhere else, and a new file belongs in the data folder anyway. The
// folder and its subfolders count as inside once every link in their paths is resolved.
void requireCreationInside(const std::string &name, const std::string &target) {
    if (target == name)
        return; // no link followed: the file is created under the name itself
    std::array<char, PATH_MAX> folder;  // NOLINT: realpath fills them
    std::array<char, PATH_MAX> created; // NOLINT
    if (::realpath(directoryOf(name).c_str(), folder.data()) == nullptr ||
        ::realpath(directoryOf(target).c_str(), created.data()) == nullptr)
        fail("Cannot write", name, errno);
    const std::string_view inside(folder.data());
    const std::string_view where(created.data());
    const bool isInside =
        where == inside || inside == "/" ||
        (where.starts_with(inside) && where.size() > inside.size() && where[inside.size()] == '/');
    if (!isInside)
        fail("Cannot write", name, "a link that leads out of the data folder");
}

// Opens an existing data file for reading; CalcError names the file as the caller did.
OpenedFile openDataFile(const std::string &name) {
    try {
        return openRegularFile(name, TextFile::maxFileSize);
    } catch (const FileReadError &error) {
        throw CalcError(error.message(name));
    }
}

bool mayAccess(const std::string &path, int what) {
    return ::faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0;
}

} // namespace

TextFile::TextFile(Mode mode, std::string name, std::string target, std::string tempName,
                   std::FILE *file)
    : mode_(mode), name_(std::move(name)), target_(std::move(target)),
      tempName_(std::move(tempName)), file_(file) {}

TextFile::TextFile(TextFile &&other) noexcept
    : mode_(other.mode_), name_(std::move(other.name_)), target_(std::move(other.target_)),
      tempName_(std::move(other.tempName_)), file_(std::exchange(other.file_, nullptr)),
      staged_(std::exchange(other.staged_, false)), bytesRead_(other.bytesRead_) {
    other.tempName_.clear();
}

TextFile &TextFile::operator=(TextFile &&other) noexcept {
    if (this != &other) {
        discard();
        mode_ = other.mode_;
        name_ = std::move(other.name_);
        target_ = std::move(other.target_);
        tempName_ = std::move(other.tempName_);
        other.tempName_.clear();
        file_ = std::exchange(other.file_, nullptr);
        staged_ = std::exchange(other.staged_, false);
        bytesRead_ = other.bytesRead_;
    }
    return *this;
}

TextFile::~TextFile() {
    discard();
}

void TextFile::discard() noexcept {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!tempName_.empty()) {
        ::unlink(tempName_.c_str());
        tempName_.clear();
    }
    staged_ = false;
}

TextFile TextFile::openInput(const std::string &name) {
    OpenedFile opened = openDataFile(name);
    std::FILE *file = ::fdopen(opened.fd.get(), "rb");
    if (file == nullptr)
        fail("Cannot open", name, errno);
    (void)opened.fd.release(); // the stream owns it now
    return TextFile(Mode::Input, name, {}, {}, file);
}

TextFile TextFile::openOutput(const std::string &name) {
    return openReplacing(name, Permissions::Kept);
}

TextFile TextFile::openRepair(const std::string &name) {
    return openReplacing(name, Permissions::Repaired);
}

TextFile TextFile::openPrivateOutput(const std::string &name) {
    return openReplacing(name, Permissions::Private);
}

TextFile TextFile::openReplacing(const std::string &name, Permissions permissions) {
    const bool repair = permissions == Permissions::Repaired;
    std::string target = resolveLinks(name);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        fail("Cannot write", name, errno);
    // A file that could not be read is worth nothing as it stands; its permissions are not kept,
    // or the repaired file would be as unreadable as the old one.
    bool keepPermissions = exists;
    if (!exists)
        requireCreationInside(name, target);
    if (exists) {
        if (S_ISDIR(info.st_mode))
            fail("Cannot write", name, EISDIR);
        if (!S_ISREG(info.st_mode))
            fail("Cannot write", name, "not a regular file");
        keepPermissions = !(repair && !mayAccess(target, R_OK));
        if (keepPermissions && !mayAccess(target, W_OK))
            fail("Cannot write", name, errno);
    }

    // Exclusive creation under a fresh name, so no other file (or a link planted under a
    // predictable name) is ever opened for writing.
    // Not inherited by the programs this one starts (the backup writer among them).
    std::string tempName = target + ".XXXXXX";
    FileDescriptor fd(injectedFileFault(FileOperation::Open, tempName) != 0
                          ? -1
                          : ::mkostemp(tempName.data(), O_CLOEXEC));
    if (!fd.valid())
        fail("Cannot write", name, errno);
    // Best effort, as a write in place would keep them: the data are what matters. The owner
    // first, since a change of owner may clear permission bits.
    if (keepPermissions)
        (void)::fchown(fd.get(), info.st_uid, info.st_gid);
    constexpr mode_t privateMode = 0600;
    ::fchmod(fd.get(), permissions == Permissions::Private ? privateMode
                       : keepPermissions                   ? (info.st_mode & 07777)
                                                           : createdFileMode());
    std::FILE *file = ::fdopen(fd.get(), "wb");
    if (file == nullptr) {
        const int error = errno;
        ::unlink(tempName.c_str());
        fail("Cannot write", name, error);
    }
    (void)fd.release(); // the stream owns it now
    return TextFile(Mode::Output, name, std::move(target), std::move(tempName), file);
}

std::string TextFile::replacedPath(const std::string &name) {
    return resolveLinks(name);
}

TextFile TextFile::openAppend(const std::string &name) {
    struct stat info {};
    int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (::stat(name.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            fail("Cannot write", name, EISDIR);
        if (!S_ISREG(info.st_mode))
            fail("Cannot write", name, "not a regular file");
    } else if (errno != ENOENT) {
        fail("Cannot write", name, errno);
    } else {
        requireCreationInside(name, resolveLinks(name));
        flags |= O_CREAT;
    }
    // Without blocking: a FIFO put in place since the check fails here instead of waiting for
    // a reader, and is refused below.
    FileDescriptor fd(
        injectedFileFault(FileOperation::Open, name) != 0 ? -1 : ::open(name.c_str(), flags, 0666));
    if (!fd.valid())
        fail("Cannot write", name, errno);
    std::FILE *file = nullptr;
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        (file = ::fdopen(fd.get(), "ab")) == nullptr)
        fail("Cannot write", name, "not a regular file");
    (void)fd.release(); // the stream owns it now
    return TextFile(Mode::Append, name, {}, {}, file);
}

int TextFile::next() {
    const int c = std::getc(file_);
    if (c != EOF && ++bytesRead_ > maxFileSize)
        fail("Cannot read", name_, "larger than 64 MiB");
    return c;
}

void TextFile::putBack(int c) {
    std::ungetc(c, file_);
    --bytesRead_;
}

int TextFile::firstCharacter() {
    if (mode_ != Mode::Input || file_ == nullptr)
        fail("Not open for reading:", name_, 0);
    const int c = next();
    if (c == EOF) {
        const int error = std::ferror(file_) != 0 ? errno : 0;
        fail(error != 0 ? "Cannot read" : "Input past end of file", name_, error);
    }
    return c;
}

void TextFile::append(std::string &text, int c) const {
    if (text.size() >= maxLineLength)
        fail("Cannot read", name_, "a line longer than 1 MiB");
    text.push_back(static_cast<char>(c));
}

void TextFile::finishRead(int last) {
    // A CR may be the first half of CR LF.
    if (last == '\r') {
        const int next = this->next();
        if (next != '\n' && next != EOF)
            putBack(next);
    }
    if (last == EOF && std::ferror(file_) != 0)
        fail("Cannot read", name_, errno);
}

std::string TextFile::readLine() {
    int c = firstCharacter();
    std::string line;
    while (c != EOF && c != '\n' && c != '\r') {
        append(line, c);
        c = next();
    }
    finishRead(c);
    return line;
}

std::string TextFile::readField() {
    int c = firstCharacter();
    while (c == ' ')
        c = next();

    std::string field;
    if (c == '"') {
        // A quoted field ends at its closing quote. It also ends at the line end, so that one
        // stray quote cannot swallow every line (and every date line) after it.
        c = next();
        while (c != EOF && c != '"' && c != '\r' && c != '\n') {
            append(field, c);
            c = next();
        }
        if (c == '"') {
            // Whatever stands between the closing quote and the next delimiter is dropped.
            c = next();
            while (c != EOF && c != ',' && c != '\r' && c != '\n')
                c = next();
        }
    } else {
        while (c != EOF && c != ',' && c != '\r' && c != '\n') {
            append(field, c);
            c = next();
        }
    }
    finishRead(c);
    return field;
}

bool TextFile::atEnd() {
    if (mode_ != Mode::Input || file_ == nullptr)
        return true;
    const int c = next();
    if (c == EOF)
        return true;
    putBack(c);
    return false;
}

std::string TextFile::readAll() {
    if (mode_ != Mode::Input || file_ == nullptr)
        fail("Not open for reading:", name_, 0);
    std::string bytes;
    // Room for the whole file at once: growing by doubling would copy a large file several times.
    struct stat info {};
    if (::fstat(::fileno(file_), &info) == 0 && info.st_size > 0 && info.st_size <= maxFileSize) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        preferHugePages(bytes.data(), bytes.capacity());
    }
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
        // A file that grows while it is read stops at the same limit as any other read.
        if (static_cast<std::int64_t>(bytes.size() + got) > maxFileSize)
            fail("Cannot read", name_, "larger than 64 MiB");
        bytes.append(buffer, got);
    }
    if (std::ferror(file_) != 0)
        fail("Cannot read", name_, errno);
    return bytes;
}

void TextFile::write(std::string_view bytes) {
    if (mode_ == Mode::Input || file_ == nullptr)
        fail("Not open for writing:", name_, 0);
    if (injectedFileFault(FileOperation::Write, name_) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        fail("Cannot write", name_, errno);
}

void TextFile::writeLine(std::string_view text) {
    write(text);
    write("\r\n");
}

void TextFile::stage() {
    if (mode_ != Mode::Output)
        fail("Not open for writing:", name_, 0);
    if (staged_)
        return;
    if (file_ == nullptr)
        fail("Not open:", name_, 0);
    std::FILE *file = std::exchange(file_, nullptr);
    int error = 0;
    if (injectedFileFault(FileOperation::Flush, tempName_) != 0 || std::fflush(file) != 0)
        error = errno;
    if (error == 0 &&
        (injectedFileFault(FileOperation::Sync, tempName_) != 0 || ::fsync(::fileno(file)) != 0))
        error = errno;
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        discard(); // removes the temporary; the old file stays as it was
        fail("Cannot write", name_, error);
    }
    staged_ = true;
}

// Makes a rename durable. The new file is in place already, so a failure here is not reported
// as a failed write.
void TextFile::syncFolder() const noexcept {
    const FileDescriptor dir(
        ::open(directoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
}

bool TextFile::commitAsNew(const std::string &name) {
    if (mode_ != Mode::Output)
        fail("Not open for writing:", name_, 0);
    stage();
    int error = injectedFileFault(FileOperation::Rename, name) != 0 ? errno : 0;
    if (error == 0 &&
        ::renameat2(AT_FDCWD, tempName_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
        error = errno;
        // A file system without the exclusive rename: a hard link is exclusive too.
        if (error == EINVAL || error == ENOSYS) {
            error = ::link(tempName_.c_str(), name.c_str()) == 0 ? 0 : errno;
            if (error == 0)
                ::unlink(tempName_.c_str());
        }
    }
    if (error == EEXIST)
        return false;
    if (error != 0) {
        discard();
        fail("Cannot write", name, error);
    }
    tempName_.clear();
    staged_ = false;
    syncFolder();
    noteOwnWrite(name);
    return true;
}

std::string TextFile::releaseStaged() {
    stage();
    staged_ = false;
    return std::exchange(tempName_, std::string());
}

void TextFile::commit() {
    if (mode_ == Mode::Output) {
        stage();
        if (injectedFileFault(FileOperation::Rename, target_) != 0 ||
            std::rename(tempName_.c_str(), target_.c_str()) != 0) {
            const int error = errno;
            discard();
            fail("Cannot write", name_, error);
        }
        tempName_.clear();
        staged_ = false;
        syncFolder();
        noteOwnWrite(target_);
        return;
    }
    if (file_ == nullptr)
        fail("Not open:", name_, 0);
    std::FILE *file = std::exchange(file_, nullptr);
    if (mode_ == Mode::Input) {
        std::fclose(file);
        return;
    }
    int error = 0;
    if (injectedFileFault(FileOperation::Flush, name_) != 0 || std::fflush(file) != 0)
        error = errno;
    // What was added in place reaches the disk before the write counts as done, as a replaced
    // file does before its rename.
    if (error == 0 && mode_ == Mode::Append && ::fsync(::fileno(file)) != 0 && errno != EINVAL)
        error = errno;
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error != 0)
        fail("Cannot write", name_, error);
    if (mode_ == Mode::Append)
        noteOwnWrite(name_);
}

FileBackup::FileBackup(std::string name) : name_(std::move(name)) {
    struct stat info {};
    if (::stat(name_.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return; // nothing to keep: restoring removes the file again
        fail("Cannot read", name_, errno);
    }
    OpenedFile opened = openDataFile(name_);
    try {
        bytes_ = readOpenedFile(opened, TextFile::maxFileSize);
    } catch (const FileReadError &error) {
        throw CalcError(error.message(name_));
    }
}

void FileBackup::prepareRestore() {
    if (!bytes_)
        return; // removing the file needs no preparation
    TextFile file = TextFile::openOutput(name_);
    file.write(*bytes_);
    file.stage();
    staged_.emplace(std::move(file));
}

bool FileBackup::restore() noexcept {
    try {
        if (!bytes_) {
            // The file the name leads to, not a link in front of it.
            const std::string target = resolveLinks(name_);
            return ::unlink(target.c_str()) == 0 || errno == ENOENT;
        }
        if (!staged_)
            prepareRestore();
        TextFile file = std::move(*staged_);
        staged_.reset();
        file.commit();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace larkwell
