// Reads arbitrary bytes as a data file with readLine, readField and atEnd in an order that the
// input itself chooses. The reader must always end, never crash, and never return a line end.
#include "foundation/CalcError.h"
#include "foundation/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// A private directory, made once, which is the working directory while one input runs: the
// target never touches files it did not create. Memory backed where possible, since every
// output commit syncs to disk. The fuzzer's own working directory comes back after each input,
// because its corpus and artifact paths may be relative.
// Never destroyed, so that the exit handler can still name it.
const std::string *workPath = nullptr;

void removeAtExit() {
    std::error_code ignored;
    std::filesystem::remove_all(*workPath, ignored);
}

class WorkDirectory {
  public:
    WorkDirectory() : previous_(::open(".", O_RDONLY | O_DIRECTORY)) {
        static const std::string *const path = [] {
            std::string pattern = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                  std::string("/larkwell-fuzz-XXXXXX");
            if (::mkdtemp(pattern.data()) == nullptr)
                std::abort();
            workPath = new std::string(pattern);
            return workPath;
        }();
        static const bool cleanupRegistered = std::atexit(removeAtExit) == 0;
        (void)cleanupRegistered;
        if (previous_ < 0 || ::chdir(path->c_str()) != 0)
            std::abort();
    }
    ~WorkDirectory() {
        if (::fchdir(previous_) != 0)
            std::abort();
        ::close(previous_);
    }
    WorkDirectory(const WorkDirectory &) = delete;
    WorkDirectory &operator=(const WorkDirectory &) = delete;

  private:
    int previous_;
};

bool hasLineEnd(const std::string &text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

// A finding is written while the private directory is the working directory, and that directory
// goes away: unless told otherwise, write findings where the fuzzer was started.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::string_view((*argv)[i]).rfind("-artifact_prefix=", 0) == 0)
            return 0;
    static std::string prefix =
        "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
    static std::vector<char *> arguments((*argv), (*argv) + *argc);
    arguments.push_back(prefix.data());
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using larkwell::CalcError;
    using larkwell::TextFile;
    const WorkDirectory workDirectory;

    const std::string bytes(reinterpret_cast<const char *>(data), size);
    {
        std::FILE *out = std::fopen("input.dat", "wb");
        if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0)
            std::abort();
    }

    TextFile file = TextFile::openInput("input.dat");
    std::size_t step = 0;
    std::size_t reads = 0;
    while (!file.atEnd()) {
        // Each read takes at least one byte, so this ends after at most `size` reads.
        if (++reads > size)
            std::abort();
        const unsigned choice = size == 0 ? 0u : data[step++ % size];
        if ((choice & 4u) != 0 && file.atEnd())
            std::abort(); // atEnd must not change the position
        const std::string text = (choice & 1u) != 0 ? file.readField() : file.readLine();
        if (hasLineEnd(text) || text.size() > size)
            std::abort();
    }
    bool threw = false;
    try {
        (void)file.readLine();
    } catch (const CalcError &) {
        threw = true;
    }
    if (!threw)
        std::abort();
    file.commit();

    // Lines read back after a rewrite are the lines that were read.
    if (!bytes.empty() && (data[0] & 8u) != 0) {
        std::string lines[16];
        std::size_t count = 0;
        {
            TextFile in = TextFile::openInput("input.dat");
            while (count < 16 && !in.atEnd())
                lines[count++] = in.readLine();
        }
        {
            TextFile out = TextFile::openOutput("copy.dat");
            for (std::size_t i = 0; i < count; ++i)
                out.writeLine(lines[i]);
            out.commit();
        }
        TextFile copy = TextFile::openInput("copy.dat");
        for (std::size_t i = 0; i < count; ++i)
            if (copy.readLine() != lines[i])
                std::abort();
        if (!copy.atEnd())
            std::abort();
    }
    return 0;
}
