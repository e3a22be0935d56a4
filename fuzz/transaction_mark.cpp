// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the mark of an interrupted folder transaction, in a folder with two
// data files, a staged file beside one of them and a file of the user's own, and runs the
// start's recovery. It must end and never crash; it touches nothing but the data files and the
// staged files beside them, each data file afterwards holds its old content, the staged one or
// none; the mark is gone unless the recovery failed, and a second start finds nothing to do.
#include "FuzzWorkDirectory.h"
#include "core/data/FolderTransaction.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

const std::string people = "12/01/2026\r\n07:00:00\r\n20\r\n10\r\nAnn\r\n";
const std::string journal = "Date: 12/19/2026 07:00:00\r\nA good day.\r\n\r\n";
const std::string staged = "12/02/2026\r\n08:00:00\r\n15\r\n9\r\nBo\r\n";
const std::string own = "the user's own notes\r\n";

void put(const char *name, const std::string &bytes) {
    larkwell::fuzz::writeInputFile(name, reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                   bytes.size());
}

bool exists(const char *name) {
    std::error_code error;
    return std::filesystem::exists(name, error);
}

// A data file after the recovery: gone, or one of the contents it may hold.
void requireOneOf(const char *name, const std::string &old) {
    if (!exists(name))
        return;
    const std::string now = larkwell::fuzz::readInputFile(name);
    if (now != old && now != staged)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace larkwell;
    const fuzz::WorkDirectory workDirectory;
    for (const auto &entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    put("brenvale.dat", people);
    put("bvj0.txt", journal);
    put("brenvale.dat.Ab12Cd", staged);
    put("notes.txt", own);
    fuzz::writeInputFile(transactionMarkFileName, data, size);

    const TransactionRecovery recovery = completeInterruptedTransaction();
    if (!exists("notes.txt") || fuzz::readInputFile("notes.txt") != own)
        std::abort();
    requireOneOf("brenvale.dat", people);
    requireOneOf("bvj0.txt", journal);
    if (recovery == TransactionRecovery::Failed)
        return 0;
    if (exists(transactionMarkFileName))
        std::abort();
    if (completeInterruptedTransaction() != TransactionRecovery::Nothing)
        std::abort();
    return 0;
}
