// SPDX-License-Identifier: GPL-3.0-or-later
// larkwell-backup-writer: writes the desktop program's daily backup. The program reads the data
// files and sends them on standard input as a contents stream; this process compresses them,
// writes the archive into the backup folder of its working directory (the data folder) through
// a temporary file and a rename, and removes the backups that expired. So the archive code and
// its memory never enter the program that stays open all day.
//
//   larkwell-backup-writer DAILY-BACKUP-NAME < CONTENTS-STREAM
//
// Exit code 0: written. 1: it could not be written. 2: the call or the stream was wrong; nothing
// was written. Each failure is one line on standard error.
#include "core/backup/AutoBackup.h"
#include "core/backup/Backup.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/ContentsStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <unistd.h>

namespace {

constexpr int exitWritten = 0;
constexpr int exitNotWritten = 1;
constexpr int exitBadInput = 2;
// The files, their lines and the slack of a stream that is larger than any backup may hold.
constexpr std::size_t maxStreamSize = larkwell::maxBackupDataSize + (std::size_t{1} << 20);

int complain(int code, const std::string &message) {
    std::fprintf(stderr, "larkwell-backup-writer: %s\n", message.c_str());
    return code;
}

// The whole of standard input, or a message why not.
bool readInput(std::string &bytes, std::string &failure) {
    constexpr std::size_t chunk = std::size_t{1} << 16;
    for (;;) {
        const std::size_t had = bytes.size();
        if (had > maxStreamSize) {
            failure = "the contents are larger than a backup may hold";
            return false;
        }
        bytes.resize(had + chunk);
        const ssize_t count = ::read(STDIN_FILENO, bytes.data() + had, chunk);
        if (count < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (count < 0) {
            failure = std::string("cannot read the contents: ") + std::strerror(errno);
            return false;
        }
        bytes.resize(had + static_cast<std::size_t>(count));
        if (count == 0)
            return true;
    }
}

} // namespace

int main(int argc, char **argv) {
    using namespace larkwell;
    AutomaticBackup backup;
    if (argc != 2 || !parseAutomaticName(argv[1], backup) || backup.kind != AutomaticKind::Daily)
        return complain(exitBadInput,
                        "usage: larkwell-backup-writer DAILY-BACKUP-NAME < CONTENTS-STREAM");
    std::string input;
    std::string failure;
    if (!readInput(input, failure))
        return complain(exitBadInput, failure);
    BackupContents contents;
    try {
        contents = readContentsStream(input);
    } catch (const std::exception &error) {
        return complain(exitBadInput, error.what());
    }
    input = std::string(); // the files are held once from here on
    try {
        writeDailyBackup(backup.path(), contents);
    } catch (const std::exception &error) {
        return complain(exitNotWritten, error.what());
    }
    return exitWritten;
}
