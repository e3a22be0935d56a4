// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/Information.h"
#include "core/foundation/Translate.h"

#include "core/data/ShippedFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/TextFile.h"

#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

namespace larkwell {

namespace {

struct InformationLanguage {
    std::filesystem::path shippedFolder;
    std::string language;
};
// Set once by the desktop program at start-up, before any window opens.
std::optional<InformationLanguage> &informationLanguage() {
    static std::optional<InformationLanguage> chosen;
    return chosen;
}

constexpr std::string_view paragraphBreak = "\r\n\r\n";
constexpr std::string_view sectionEnd = "@";

// Whether the information file is of a size the window can show. Reading checks the kind of
// file itself (a pipe or a device is refused there); a size is only known for a regular file.
bool withinShowableSize(const char *name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    return !error && size <= informationFileLimit;
}

// The section under `header`, or nothing when the header or the "@" after it is missing.
std::optional<std::string> sectionText(TextFile &file, const std::string &header,
                                       bool linePerParagraph) {
    // Everything up to the first line that equals the header is skipped.
    while (!file.atEnd()) {
        if (file.readLine() == header) {
            std::string text;
            // The section has to end with "@": reading to the end of the file without one is a
            // broken file, of which nothing is shown.
            while (!file.atEnd()) {
                const std::string line = file.readLine();
                if (line == sectionEnd)
                    return text;
                text += line;
                if (linePerParagraph || trimBlanks(line).empty())
                    text += paragraphBreak;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::string informationHeader(int subject) {
    return "#" + std::to_string(subject);
}

void showInformationInLanguage(std::filesystem::path shippedFolder, std::string language) {
    if (shippedFolder.empty())
        informationLanguage().reset();
    else
        informationLanguage() = InformationLanguage{std::move(shippedFolder), std::move(language)};
}

std::filesystem::path informationFileToRead() {
    const std::optional<InformationLanguage> &chosen = informationLanguage();
    if (!chosen)
        return informationFileName;
    return shownShippedFile(chosen->shippedFolder, ".", informationFileName, chosen->language);
}

std::string readInformationSection(int subject) {
    if (subject < 1 || subject > informationSubjectCount)
        return {};
    const std::string fileName = informationFileToRead().string();
    if (!withinShowableSize(fileName.c_str()))
        return {};
    try {
        TextFile file = TextFile::openInput(fileName);
        std::optional<std::string> text =
            sectionText(file, informationHeader(subject), subject == 4);
        file.commit();
        return text.value_or(std::string());
    } catch (const CalcError &) {
        return {};
    } catch (const std::bad_alloc &) {
        return {};
    }
}

std::string deathCountText(std::int64_t elapsedSeconds) {
    const double count = deathsPerSecond * static_cast<double>(elapsedSeconds);
    return " " + shownValue(count, "##,##0.00") + " ";
}

std::string deathCountText(DateTime programStartTime, DateTime now) {
    return deathCountText(dateDiff(DateUnit::Second, programStartTime, now));
}

void copyInformation(std::string_view shownText, std::string_view homePage, UiServices &ui) {
    if (trimBlanks(shownText).empty()) {
        ui.messageBox(translate("info", "Select an information subject at the above left."),
                      MessageKind{}, Title{"Larkwell"});
        return;
    }
    std::string clipboard(shownText);
    clipboard += "\r\n\r\n";
    clipboard += translate("info", "Presented by Larkwell");
    clipboard += "\r\n";
    clipboard += homePage;
    ui.setClipboardText(clipboard);
    ui.messageBox(translate("info", "The information has been copied to the clipboard.\r"
                                    "Go to your favorite word processor and press Edit then "
                                    "Paste."),
                  MessageKind{}, Title{"Larkwell"});
}

void copyHomePage(std::string_view homePage, UiServices &ui) {
    ui.setClipboardText(homePage);
    const std::string message =
        withArgs(translate("info", "A future update to this program will take you directly to the "
                                   "web site.\r\rThe web address...\r\r%1\r\r...has been copied "
                                   "to the clipboard.\r\rSimply go to your browser's location "
                                   "field and paste in this address."),
                 {homePage});
    ui.messageBox(message, MessageKind{}, Title{"Larkwell"});
}

} // namespace larkwell
