// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/About.h"
#include "core/foundation/Translate.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace larkwell {

// Puts together the version text and the references message in Windows-1252, passing their wording
// through translate(), so they follow the hook installed at the time of the call. The version text
// can start from an executable's path: its modification time and the clock's time go to the
// overload that joins the paragraphs, and ageNotice supplies the last one. That notice names the
// home page only when the copy is old and isPlaceholderAddress answers false.
bool isPlaceholderAddress(std::string_view address) {
    std::string_view host = address;
    if (const auto scheme = host.find("://"); scheme != std::string_view::npos)
        host.remove_prefix(scheme + 3);
    host = host.substr(0, host.find_first_of("/:?#"));
    // An address without a host, such as "" or "/about", counts as a placeholder; returning here
    // also keeps back() below off an empty string.
    if (host.empty())
        return true;
    std::string lower(host);
    for (char &c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower.back() == '.')
        lower.pop_back();
    const auto is = [&lower](std::string_view name) {
        return lower == name.substr(1) || (lower.size() > name.size() && lower.ends_with(name));
    };
    // The names kept for documentation and tests, which never reach a real site.
    return is(".example.com") || is(".example.net") || is(".example.org") || is(".example") ||
           is(".invalid") || is(".test") || is(".localhost");
}

std::string ageNotice(DateTime released, DateTime now, std::string_view homePage) {
    // dateDiff counts calendar-month boundaries: the notice turns on the first of the second
    // month after the release.
    const std::int64_t months = dateDiff(DateUnit::Month, released, now);
    // Released on January 31, the copy is at 1 on February 1 and at 2 on March 1, when the notice
    // first shows.
    if (months > 1) {
        if (isPlaceholderAddress(homePage))
            return translate("info", "Note: This version is old. A newer one may be available "
                                     "from where you got this copy.");
        return withArgs(
            translate("info", "Note: This version is old. Free updates can be obtained at %1"),
            {homePage});
    }
    return translate("info", "If you would like to help translate this program into your native "
                             "language, please contact the author for details.");
}

std::string aboutVersionText(DateTime updated, DateTime now, const ReleaseFacts &release) {
    std::string text = "\r";
    text += translate("info", "Original version created March 22nd, 1998.");
    text += "\r\r";
    text += translate("info", "Created one day when I was having a nasty nicotine fit and needed "
                              "to keep my fingers busy doing something else.");
    text += "\r\r";
    // The version goes in after the lookup, so the text looked up stays the same from one release
    // to the next.
    text += withArgs(translate("info", "This is Larkwell %1, written in C++ with the Qt toolkit."),
                     {release.version});
    text += "\r\r";
    text += withArgs(translate("info", "Current version updated on %1"), {shownDateText(updated)});
    text += "\r\r";
    text += ageNotice(release.released, now, release.homePage);
    return text;
}

std::string aboutVersionText(const std::string &executablePath, const Clock &clock,
                             const ReleaseFacts &release) {
    return aboutVersionText(fileModificationTime(executablePath), clock.now(), release);
}

DateTime fileModificationTime(const std::string &path) {
    struct stat info {};
    // stat follows symbolic links, so a linked executable gives the date of the file it points to.
    if (::stat(path.c_str(), &info) != 0)
        throw CalcError("Cannot read the date of " + path + ": " + std::strerror(errno));
    std::tm local{};
    const std::time_t seconds = info.st_mtime;
    if (::localtime_r(&seconds, &local) == nullptr)
        throw CalcError("Cannot read the date of " + path);
    // A leap second reads as the last second of its minute; makeDateTime checks the rest.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // tm counts years from 1900 and months from 0: 124 and 2 stand for March 2024.
    return makeDateTime(CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                        ClockTime{local.tm_hour, local.tm_min, second});
}

// The whole message is one lookup key, so a change to any part of it calls for refreshing the
// translation files.
std::string referencesText() {
    return translate("info",
                     "Find the Usenet Newsgroup alt.support.stop-smoking (as3) or its website at\r"
                     "  https://groups.google.com/g/alt.support.stop-smoking\r\r"
                     "American Cancer Society   - https://www.cancer.org\r"
                     "  1-800-ACS-2345 (1-800-227-2345)\r\r"
                     "American Lung Association - https://www.lung.org\r"
                     "  1-800-LUNGUSA (1-800-586-4872)\r\r"
                     "American Heart Association - https://www.heart.org\r\r"
                     "Centers for Disease Control - https://www.cdc.gov/tobacco\r\r");
}

void showReferences(UiServices &ui) {
    ui.messageBox(referencesText(), MessageKind{Buttons::Ok, Icon::None, false},
                  Title{translate("info", referencesTitle)});
}

} // namespace larkwell
