// SPDX-License-Identifier: GPL-3.0-or-later
// larkwell: the command-line companion of the desktop program. It loads the same data files,
// runs the same core as the windows and prints what a window would show.

#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "core/data/UserDataFolder.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Whether everything written to the stream reached its file: a full disk or a closed pipe
// shows only at the last flush, and a command whose output was lost did not succeed. `error`
// gets the reason when the last flush tells it.
bool flushed(std::ostream &stream, std::FILE *file, int &error) {
    stream.flush();
    errno = 0;
    const bool wrote = std::fflush(file) == 0;
    error = wrote ? 0 : errno;
    return wrote && std::ferror(file) == 0 && !stream.fail();
}

// The exit code once the output is out: 3 when standard output or standard error could not be
// written, said on standard error when that still can be.
int finished(int code) {
    using namespace larkwell::cli;
    int error = 0;
    if (!flushed(std::cout, stdout, error)) {
        std::cerr << "larkwell: cannot write the standard output"
                  << (error != 0 ? std::string(": ") + std::strerror(error) : std::string())
                  << '\n';
        (void)flushed(std::cerr, stderr, error);
        return exitFailed;
    }
    if (!flushed(std::cerr, stderr, error))
        return exitFailed;
    return code;
}

int run(int argc, char **argv) {
    using namespace larkwell::cli;
    // Dates are written in the system's short date and long time, as the windows write them.
    std::setlocale(LC_ALL, "");
    // Numbers are read and written with "." whatever the locale says.
    std::setlocale(LC_NUMERIC, "C");
    try {
        CliOptions options = parseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
        std::error_code noDirectory;
        options.startDirectory = std::filesystem::current_path(noDirectory).string();
        if (options.help) {
            std::cout << usageText;
            return exitDone;
        }
        if (options.version) {
            std::cout << "larkwell " << LARKWELL_VERSION << '\n';
            return exitDone;
        }
        // The program opens its data files by bare name in the working directory.
        if (options.dir) {
            if (chdir(options.dir->c_str()) != 0) {
                std::cerr << "larkwell: cannot change into " << *options.dir << ": "
                          << std::strerror(errno) << '\n';
                return exitUsage;
            }
        } else {
            // The desktop program's folder, which only the desktop program creates: a command
            // run before it ever started has nothing to show and must not make an empty one.
            const std::optional<std::filesystem::path> folder = larkwell::userDataFolder();
            if (!folder) {
                std::cerr << "larkwell: no data folder: neither XDG_DATA_HOME nor HOME is an "
                             "absolute path; name one with --dir\n";
                return exitFailed;
            }
            if (chdir(folder->c_str()) != 0) {
                std::cerr << "larkwell: cannot open the data folder " << folder->string() << ": "
                          << std::strerror(errno)
                          << (errno == ENOENT ? " (start brenvale once to create it, or name a "
                                                "folder with --dir)"
                                              : "")
                          << '\n';
                return exitFailed;
            }
        }
        return runCommand(options, std::cout, std::cerr);
    } catch (const UsageError &error) {
        std::cerr << "larkwell: " << error.what() << '\n';
        return exitUsage;
    } catch (const std::exception &error) {
        std::cerr << "larkwell: " << error.what() << '\n';
        return exitFailed;
    }
}

} // namespace

int main(int argc, char **argv) {
    return finished(run(argc, argv));
}
