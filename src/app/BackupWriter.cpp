// SPDX-License-Identifier: GPL-3.0-or-later
// larkwell-backup-writer: writes the desktop program's daily backup. The program opens the data
// files at one moment and hands them over: this process inherits the open files, and standard
// input says which is which and how much of each to read. It reads them a piece at a time,
// compresses them, writes the archive into the backup folder of its working directory (the data
// folder) through a temporary file and a rename, and removes the backups that expired. So the
// archive code and its memory never enter the program that stays open all day, and the program
// holds no copy of the files.
//
//   larkwell-backup-writer DAILY-BACKUP-NAME < HANDED-FILES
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

int complain(int code, const std::string &message) {
    std::fprintf(stderr, "larkwell-backup-writer: %s\n", message.c_str());
    return code;
}

// The whole of standard input, or a message why not.
bool readInput(std::string &bytes, std::string &failure) {
    constexpr std::size_t chunk = std::size_t{1} << 16;
    for (;;) {
        const std::size_t had = bytes.size();
        if (had > larkwell::maxHandedFilesText()) {
            failure = "the list of files is longer than a backup's";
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
                        "usage: larkwell-backup-writer DAILY-BACKUP-NAME < HANDED-FILES");
    std::string input;
    std::string failure;
    if (!readInput(input, failure))
        return complain(exitBadInput, failure);
    FolderSnapshot snapshot;
    try {
        snapshot = readHandedFiles(input);
    } catch (const std::exception &error) {
        return complain(exitBadInput, error.what());
    }
    try {
        writeDailyBackup(backup.path(), snapshot);
    } catch (const std::exception &error) {
        return complain(exitNotWritten, error.what());
    }
    return exitWritten;
}
