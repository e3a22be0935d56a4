// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzWorkDirectory.h"

#include "core/foundation/TextFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace larkwell::fuzz {
namespace {

// Never destroyed, so that the exit handler can still name it.
const std::string *workPath = nullptr;

// The error_code overload reports failure without throwing, since an exception leaving an exit
// handler would terminate the process.
void removeAtExit() {
    std::error_code ignored;
    std::filesystem::remove_all(*workPath, ignored);
}

} // namespace

void writeInputFile(const char *name, const std::uint8_t *data, std::size_t size) {
    std::FILE *out = std::fopen(name, "wb");
    // fclose counts too, because buffered bytes may only fail to reach the file when it flushes.
    // An empty input passes, as fwrite then returns 0, equal to size.
    if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
        std::abort();
}

std::string readInputFile(const char *name) {
    std::FILE *in = std::fopen(name, "rb");
    if (in == nullptr)
        std::abort();
    std::string bytes;
    char buffer[4096]; // NOLINT
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    std::fclose(in);
    return bytes;
}

bool hasOverlongLine(const std::uint8_t *data, std::size_t size) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // CR LF resets the count twice, which is harmless. A run of exactly maxLineLength bytes
        // passes; one more byte returns true.
        length = data[i] == '\r' || data[i] == '\n' ? 0 : length + 1;
        if (length > TextFile::maxLineLength)
            return true;
    }
    return false;
}

// The descriptor is taken before the chdir below, so it still refers to the caller's directory
// when the destructor needs it.
WorkDirectory::WorkDirectory() : previous_(::open(".", O_RDONLY | O_DIRECTORY)) {
    static const std::string *const path = [] {
        std::string pattern = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                              std::string("/larkwell-fuzz-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        workPath = new std::string(pattern);
        return workPath;
    }();
    // Registered after the path is set, since the handler dereferences workPath; being static, it
    // registers once however many objects are made.
    static const bool cleanupRegistered = std::atexit(removeAtExit) == 0;
    (void)cleanupRegistered;
    if (previous_ < 0 || ::chdir(path->c_str()) != 0)
        std::abort();
}

WorkDirectory::~WorkDirectory() {
    if (::fchdir(previous_) != 0)
        std::abort();
    ::close(previous_);
}

} // namespace larkwell::fuzz

// A finding is written while the private directory is the working directory, and that directory
// goes away: unless told otherwise, write findings where the fuzzer was started.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::string_view((*argv)[i]).rfind("-artifact_prefix=", 0) == 0)
            return 0;
    // Static, like the vector below, because argv keeps pointing into both after this function
    // returns.
    static std::string prefix =
        "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
    static std::vector<char *> arguments((*argv), (*argv) + *argc);
    arguments.push_back(prefix.data());
    // The closing null is not counted: two arguments become four elements, and argc becomes 3.
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}
