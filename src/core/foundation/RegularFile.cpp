// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/RegularFile.h"

#include "core/foundation/FileFaultSeam.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace larkwell {

namespace {

// Opens a regular file under a size bound and reads it into a string. openRegularFile checks kind
// and size by name, opens, then checks again on the descriptor; readOpenedFile reads from that
// descriptor to the end and enforces the bound on the bytes that really arrive. Failures are
// thrown as FileReadError, with the step and the reason.
[[noreturn]] void failWithErrno(std::string_view step, int error) {
    throw FileReadError(step, std::strerror(error));
}

[[noreturn]] void failTooLarge(std::int64_t maxSize) {
    throw FileReadError("Cannot read", "larger than " + std::to_string(maxSize >> 20) + " MiB");
}

void requireReadableKind(const struct stat &info, std::int64_t maxSize) {
    if (S_ISDIR(info.st_mode))
        failWithErrno("Cannot open", EISDIR);
    if (!S_ISREG(info.st_mode))
        throw FileReadError("Cannot open", "not a regular file");
    if (info.st_size > maxSize)
        failTooLarge(maxSize);
}

} // namespace

OpenedFile openRegularFile(const std::string &path, std::int64_t maxSize, FinalLink link) {
    const bool follow = link == FinalLink::Follow;
    // A look before the open: opening a device may act on it, even without reading.
    struct stat info {};
    if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0)
        failWithErrno("Cannot open", errno);
    if (!follow && S_ISLNK(info.st_mode))
        failWithErrno("Cannot open", ELOOP);
    requireReadableKind(info, maxSize);
    // The name may have changed since the look above: O_NONBLOCK keeps the open from waiting on a
    // FIFO, and O_NOFOLLOW makes it fail on a link.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (follow ? 0 : O_NOFOLLOW);
    // An injected fault has set errno, so it is reported below just like a failed open.
    FileDescriptor fd(
        injectedFileFault(FileOperation::Open, path) != 0 ? -1 : ::open(path.c_str(), flags));
    if (!fd.valid())
        failWithErrno("Cannot open", errno);
    // Describes the file actually held, whatever the name means by now; the size returned comes
    // from here.
    if (::fstat(fd.get(), &info) != 0)
        failWithErrno("Cannot open", errno);
    requireReadableKind(info, maxSize);
    return {std::move(fd), static_cast<std::int64_t>(info.st_size)};
}

std::string readOpenedFile(OpenedFile &file, std::int64_t maxSize) {
    constexpr std::size_t chunk = std::size_t{1} << 16;
    const auto limit = static_cast<std::size_t>(
        std::min<std::int64_t>(maxSize, static_cast<std::int64_t>(std::string().max_size() - 1)));
    // Sized once from the file, one byte more so that its end shows without growing; a file
    // that grew meanwhile grows the buffer, up to one byte past the bound.
    std::string bytes(
        std::min(static_cast<std::size_t>(std::max<std::int64_t>(file.size, 0)), limit) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        // `got` is at most `limit` here, so the buffer always gains room. A read of zero bytes
        // would return 0 and pass for the end of the file. A 10-byte file gets 11 bytes: one read
        // fills 10, the next returns 0, and nothing grows.
        if (got == bytes.size())
            bytes.resize(std::min(got + chunk, limit + 1));
        const ssize_t count = ::read(file.fd.get(), bytes.data() + got, bytes.size() - got);
        if (count < 0) {
            // A signal came before any byte was read; the same read is simply repeated.
            if (errno == EINTR)
                continue;
            failWithErrno("Cannot read", errno);
        }
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
        if (got > limit)
            failTooLarge(maxSize);
    }
    bytes.resize(got);
    return bytes;
}

std::string readWholeFile(const std::string &path, std::int64_t maxSize, FinalLink link) {
    OpenedFile file = openRegularFile(path, maxSize, link);
    return readOpenedFile(file, maxSize);
}

} // namespace larkwell
