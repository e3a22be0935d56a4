// SPDX-License-Identifier: GPL-3.0-or-later
// The FILES section of brenvale's man page names every file of the data folder registry, so a
// new data file cannot ship undocumented.
#include "core/data/DataFileRegistry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {
namespace {

// The FILES section of a man page's source as the reader sees its words: the font changes
// dropped, "\-" as "-".
std::string filesSection(const std::string &page) {
    std::istringstream lines(page);
    std::string line;
    std::string section;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.starts_with(".SH")) {
            inside = line == ".SH FILES";
            continue;
        }
        if (inside)
            section += line + '\n';
    }
    for (const std::string_view escape : {"\\fI", "\\fB", "\\fR", "\\fP", "\\&"}) {
        for (std::size_t at = section.find(escape); at != std::string::npos;
             at = section.find(escape, at))
            section.erase(at, escape.size());
    }
    for (std::size_t at = section.find("\\-"); at != std::string::npos;
         at = section.find("\\-", at))
        section.erase(at, 1);
    return section;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '$' || c == '/' || c == '*';
}

// Whether `name` stands in `text` as a word of its own, not as a part of a longer name.
bool namesAlone(const std::string &text, const std::string &name) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const bool before = at == 0 || !isNameCharacter(text[at - 1]);
        const bool after =
            end == text.size() || !isNameCharacter(text[end]) ||
            (text[end] == '.' && (end + 1 == text.size() || !isNameCharacter(text[end + 1])));
        if (before && after)
            return true;
    }
    return false;
}

// How the page writes an entry's names: a per-row file by its first and last row ("bvj0.txt to
// bvj9.txt"), a file whose names the program makes up with "*" for the made-up part.
std::vector<std::string> documentedNames(const DataFile &file) {
    std::string pattern(file.pattern);
    if (const std::size_t any = pattern.find("{any}"); any != std::string::npos)
        pattern.replace(any, 5, "*");
    if (const std::size_t row = pattern.find("{row}"); row != std::string::npos) {
        std::string first = pattern;
        std::string last = pattern;
        return {first.replace(row, 5, "0"), last.replace(row, 5, "9")};
    }
    return {pattern};
}

std::vector<std::string> undocumentedFiles(const std::string &page) {
    const std::string section = filesSection(page);
    std::vector<std::string> missing;
    for (const DataFile *file : dataFiles())
        for (const std::string &name : documentedNames(*file))
            if (!namesAlone(section, name))
                missing.push_back(name);
    return missing;
}

std::string readFile(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ManPageFiles, BrenvaleNamesEveryDataFile) {
    const std::string page = readFile(LARKWELL_BRENVALE_MAN_PAGE);
    ASSERT_FALSE(page.empty()) << LARKWELL_BRENVALE_MAN_PAGE;
    EXPECT_EQ(undocumentedFiles(page), std::vector<std::string>{});
}

// A name only inside a longer one, or outside FILES, does not count.
TEST(ManPageFiles, FindsWhatIsMissing) {
    std::string page = ".SH DESCRIPTION\n.I bvcolor.dat\n.SH FILES\n";
    for (const DataFile *file : dataFiles())
        if (file != &colorFile && file != &journalFile && file != &backupFolder)
            for (const std::string &name : documentedNames(*file))
                page += ".I " + name + "\n";
    page += ".IR bvj0.txt \" and \" bvj10.txt\n.I backups/x\n.I old\\-bvcolor.dat\n";
    page += ".SH SEE ALSO\n";
    EXPECT_EQ(undocumentedFiles(page),
              (std::vector<std::string>{"bvcolor.dat", "bvj9.txt", "backups/"}));
}

} // namespace
} // namespace larkwell
