#include "foundation/TextFile.h"

#include "foundation/CalcError.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace larkwell {

namespace {

[[noreturn]] void fail(const std::string &what, const std::string &name, int error) {
    std::string message = what + " " + name;
    if (error != 0) {
        message += ": ";
        message += std::strerror(error);
    }
    throw CalcError(message);
}

// The permissions a file created the ordinary way would get. mkstemp creates 0600, which would
// make every data file private after its first rewrite. Reading the mask from /proc avoids
// umask(), whose set-and-restore would race with any other thread that creates files.
mode_t createdFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            try {
                const unsigned long mask = std::stoul(line.substr(6), nullptr, 8);
                return static_cast<mode_t>(0666u & ~mask);
            } catch (const std::exception &) {
                break;
            }
        }
    }
    return 0644;
}

// The directory part of `name`, for the rename's durability.
std::string directoryOf(const std::string &name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return name.substr(0, slash);
}

} // namespace

TextFile::TextFile(Mode mode, std::string name, std::string tempName, std::FILE *file)
    : mode_(mode), name_(std::move(name)), tempName_(std::move(tempName)), file_(file) {}

TextFile::TextFile(TextFile &&other) noexcept
    : mode_(other.mode_), name_(std::move(other.name_)), tempName_(std::move(other.tempName_)),
      file_(std::exchange(other.file_, nullptr)) {
    other.tempName_.clear();
}

TextFile &TextFile::operator=(TextFile &&other) noexcept {
    if (this != &other) {
        discard();
        mode_ = other.mode_;
        name_ = std::move(other.name_);
        tempName_ = std::move(other.tempName_);
        other.tempName_.clear();
        file_ = std::exchange(other.file_, nullptr);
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
}

TextFile TextFile::openInput(const std::string &name) {
    std::FILE *file = std::fopen(name.c_str(), "rb");
    if (file == nullptr)
        fail("Cannot open", name, errno);
    // fopen happily opens a directory for reading on Linux; only the first read would fail.
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        std::fclose(file);
        fail("Cannot open", name, error);
    }
    return TextFile(Mode::Input, name, {}, file);
}

TextFile TextFile::openOutput(const std::string &name) {
    struct stat target {};
    const bool targetExists = ::stat(name.c_str(), &target) == 0;
    if (targetExists && S_ISDIR(target.st_mode))
        fail("Cannot write", name, EISDIR);
    // The rename below would replace a file that this user may not write (it only needs the
    // directory to be writable); a read-only file stays as it is and the write fails.
    if (targetExists && ::access(name.c_str(), W_OK) != 0)
        fail("Cannot write", name, errno);

    // Exclusive creation under a fresh name, so no other file (or a link planted under a
    // predictable name) is ever opened for writing.
    std::string tempName = name + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        fail("Cannot write", name, errno);
    const mode_t mode = targetExists ? (target.st_mode & 07777) : createdFileMode();
    ::fchmod(fd, mode); // best effort: the data are what matters
    std::FILE *file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(tempName.c_str());
        fail("Cannot write", name, error);
    }
    return TextFile(Mode::Output, name, std::move(tempName), file);
}

TextFile TextFile::openAppend(const std::string &name) {
    std::FILE *file = std::fopen(name.c_str(), "ab");
    if (file == nullptr)
        fail("Cannot write", name, errno);
    return TextFile(Mode::Append, name, {}, file);
}

int TextFile::firstCharacter() {
    if (mode_ != Mode::Input || file_ == nullptr)
        fail("Not open for reading:", name_, 0);
    const int c = std::getc(file_);
    if (c == EOF) {
        const int error = std::ferror(file_) != 0 ? errno : 0;
        fail(error != 0 ? "Cannot read" : "Input past end of file", name_, error);
    }
    return c;
}

void TextFile::finishRead(int last) {
    // A CR may be the first half of CR LF.
    if (last == '\r') {
        const int next = std::getc(file_);
        if (next != '\n' && next != EOF)
            std::ungetc(next, file_);
    }
    if (last == EOF && std::ferror(file_) != 0)
        fail("Cannot read", name_, errno);
}

std::string TextFile::readLine() {
    int c = firstCharacter();
    std::string line;
    while (c != EOF && c != '\n' && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = std::getc(file_);
    }
    finishRead(c);
    return line;
}

std::string TextFile::readField() {
    int c = firstCharacter();
    while (c == ' ')
        c = std::getc(file_);

    std::string field;
    if (c == '"') {
        // A quoted field ends at its closing quote. It also ends at the line end, so that one
        // stray quote cannot swallow every line (and every date line) after it.
        c = std::getc(file_);
        while (c != EOF && c != '"' && c != '\r' && c != '\n') {
            field.push_back(static_cast<char>(c));
            c = std::getc(file_);
        }
        if (c == '"') {
            // Whatever stands between the closing quote and the next delimiter is dropped.
            c = std::getc(file_);
            while (c != EOF && c != ',' && c != '\r' && c != '\n')
                c = std::getc(file_);
        }
    } else {
        while (c != EOF && c != ',' && c != '\r' && c != '\n') {
            field.push_back(static_cast<char>(c));
            c = std::getc(file_);
        }
    }
    finishRead(c);
    return field;
}

bool TextFile::atEnd() {
    if (mode_ != Mode::Input || file_ == nullptr)
        return true;
    const int c = std::getc(file_);
    if (c == EOF)
        return true;
    std::ungetc(c, file_);
    return false;
}

std::string TextFile::readAll() {
    if (mode_ != Mode::Input || file_ == nullptr)
        fail("Not open for reading:", name_, 0);
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
        bytes.append(buffer, got);
    if (std::ferror(file_) != 0)
        fail("Cannot read", name_, errno);
    return bytes;
}

void TextFile::write(std::string_view bytes) {
    if (mode_ == Mode::Input || file_ == nullptr)
        fail("Not open for writing:", name_, 0);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        fail("Cannot write", name_, errno);
}

void TextFile::writeLine(std::string_view text) {
    write(text);
    write("\r\n");
}

void TextFile::commit() {
    if (file_ == nullptr)
        fail("Not open:", name_, 0);
    std::FILE *file = std::exchange(file_, nullptr);
    if (mode_ == Mode::Input) {
        std::fclose(file);
        return;
    }

    int error = 0;
    if (std::fflush(file) != 0)
        error = errno;
    if (error == 0 && mode_ == Mode::Output && ::fsync(::fileno(file)) != 0)
        error = errno;
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && mode_ == Mode::Output && std::rename(tempName_.c_str(), name_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        discard(); // removes the temporary; the old file stays as it was
        fail("Cannot write", name_, error);
    }
    if (mode_ == Mode::Output) {
        tempName_.clear();
        // Make the rename itself durable. The new file is in place already, so a failure here
        // is not reported as a failed write.
        const int dir = ::open(directoryOf(name_).c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}

FileBackup::FileBackup(std::string name) : name_(std::move(name)) {
    struct stat info {};
    if (::stat(name_.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return; // nothing to keep: restoring removes the file again
        fail("Cannot read", name_, errno);
    }
    if (S_ISDIR(info.st_mode))
        fail("Cannot write", name_, EISDIR);
    std::ifstream in(name_, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad())
        fail("Cannot read", name_, errno);
    bytes_ = std::move(bytes);
}

void FileBackup::restore() const noexcept {
    try {
        if (!bytes_) {
            std::remove(name_.c_str());
            return;
        }
        TextFile file = TextFile::openOutput(name_);
        file.write(*bytes_);
        file.commit();
    } catch (const std::exception &) {
        // The failure that made the caller restore is the one it reports.
    }
}

} // namespace larkwell
