#include "core/journal/Journal.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <filesystem>
#include <system_error>

namespace larkwell {

namespace {

bool fileExists(const std::string &fileName) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(fileName, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

} // namespace

std::string journalFileName(int row) {
    return journalFile.name(row);
}

void ensureJournalFile(const std::string &fileName) {
    try {
        TextFile::openInput(fileName).commit();
        return;
    } catch (const CalcError &) {
        if (fileExists(fileName))
            throw; // there but unreadable: creating it anew would destroy it
    }
    TextFile::openOutput(fileName).commit();
}

std::vector<std::string> listJournalDates(const std::string &fileName) {
    TextFile file = TextFile::openInput(fileName);
    std::vector<std::string> dates;
    while (!file.atEnd()) {
        std::string field = file.readField();
        if (field.starts_with(journalDatePrefix))
            dates.emplace_back(field.substr(journalDatePrefix.size()));
    }
    file.commit();
    return dates;
}

std::string journalEntryText(const std::string &fileName, std::string_view date) {
    TextFile file = TextFile::openInput(fileName);
    constexpr std::size_t dateStart = journalDatePrefix.size();
    bool found = false;
    while (!found && !file.atEnd()) {
        const std::string line = file.readLine();
        found = line.size() > dateStart && std::string_view(line).substr(dateStart) == date;
    }
    std::string text;
    while (found && !file.atEnd()) {
        const std::string line = file.readLine();
        if (line.starts_with(journalDatePrefix))
            break;
        text += line;
        text += "\r\n";
    }
    file.commit();
    return text;
}

void appendJournalEntry(const std::string &fileName, std::string_view stamp,
                        std::string_view text) {
    std::string journal;
    if (fileExists(fileName)) {
        TextFile in = TextFile::openInput(fileName);
        journal = in.readAll();
        in.commit();
    }
    TextFile out = TextFile::openOutput(fileName);
    out.write(journal);
    if (!journal.empty() && journal.back() != '\n' && journal.back() != '\r')
        out.write("\r\n");
    out.writeLine(stamp);
    out.writeLine(text);
    out.writeLine("");
    out.commit();
}

void emptyJournal(const std::string &fileName) {
    TextFile::openOutput(fileName).commit();
}

} // namespace larkwell
