// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/StartAtLogin.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <sys/stat.h>

namespace larkwell {

namespace {

bool isAbsolute(const char *path) {
    return path != nullptr && path[0] == '/';
}

// One argument of an Exec line: in double quotes, with the four characters that keep a meaning
// inside them escaped, then escaped again as any string value of an entry is ("\\" for "\"), and
// "%" doubled, since a lone one starts a field code.
std::string execArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (const char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value;
}

// A value of a key that is not Exec: "\" escaped.
std::string stringValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        if (c == '\\')
            value += "\\\\";
        else
            value += c;
    }
    return value;
}

} // namespace

std::optional<std::filesystem::path> autostartFolder(const char *xdgConfigHome, const char *home) {
    if (isAbsolute(xdgConfigHome))
        return std::filesystem::path(xdgConfigHome) / "autostart";
    if (isAbsolute(home))
        return std::filesystem::path(home) / ".config/autostart";
    return std::nullopt;
}

std::optional<std::filesystem::path> autostartFolder() {
    return autostartFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::filesystem::path startAtLoginFile(const std::filesystem::path &folder,
                                       std::string_view appId) {
    return folder / (std::string(appId) + ".desktop");
}

std::string startAtLoginEntryText(const StartAtLoginEntry &entry) {
    if (entry.program.empty() || entry.program.front() != '/')
        throw CalcError("the program's path is not absolute: " + entry.program);
    for (const char c : entry.program + entry.appId)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw CalcError("the program's path holds a control character");
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Larkwell\n"
                       "Comment=Live figures of the time, cigarettes and money saved since "
                       "quitting smoking\n";
    text += "Icon=" + stringValue(entry.appId) + "\n";
    // A program that has been removed since leaves nothing to start.
    text += "TryExec=" + stringValue(entry.program) + "\n";
    text += "Exec=" + execArgument(entry.program) + " --tray\n";
    text += "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n";
    return text;
}

bool startsAtLogin(const std::filesystem::path &folder, std::string_view appId) {
    std::string text;
    try {
        TextFile file = TextFile::openInput(startAtLoginFile(folder, appId).string());
        text = file.readAll();
        file.commit();
    } catch (const CalcError &) {
        return false; // no entry, or none that can be read
    }
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line == "Hidden=true")
            return false;
        start = end + 1;
    }
    return true;
}

void writeStartAtLogin(const std::filesystem::path &folder, const StartAtLoginEntry &entry) {
    const std::string text = startAtLoginEntryText(entry);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error)
            throw CalcError("the folder " + folder.string() +
                            " cannot be made: " + error.message());
        // The configuration folders are the user's alone, as the base-directory rules make them.
        (void)::chmod(folder.c_str(), S_IRWXU);
    }
    TextFile file = TextFile::openOutput(startAtLoginFile(folder, entry.appId).string());
    file.write(text);
    file.commit();
}

void removeStartAtLogin(const std::filesystem::path &folder, std::string_view appId) {
    const std::filesystem::path file = startAtLoginFile(folder, appId);
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error)
        throw CalcError("the file " + file.string() + " cannot be removed: " + error.message());
}

} // namespace larkwell
