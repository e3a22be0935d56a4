// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace larkwell {

// The desktop services the program's logic uses besides its windows. Windows and core functions
// never call the toolkit's dialogs or clipboard directly: they go through this interface, so a
// test can see and answer every dialog, and the command-line tool can stand in for them.
//
// Texts are Windows-1252. Inside a message, character 13 and CR LF break lines.

// A message of several paragraphs, each after the first set off by an empty line.
inline std::string messageOfParagraphs(std::span<const char *const> paragraphs) {
    std::string text;
    for (const char *paragraph : paragraphs) {
        if (!text.empty())
            text += "\r\r";
        text += paragraph;
    }
    return text;
}

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Exclamation, Critical, Question };

struct MessageKind {
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    bool defaultNo = false; // Yes/No with No as the default button
    // Captions for the Yes and No buttons when a question's answers say more than yes and no;
    // empty: "Yes" and "No".
    std::string_view yesText = {};
    std::string_view noText = {};

    friend bool operator==(const MessageKind &, const MessageKind &) = default;
};

enum class Answer { Ok, Cancel, Yes, No };

// No title shows the application title; an empty title shows an empty title bar.
using Title = std::optional<std::string>;
inline constexpr const char *applicationTitle = "Larkwell";

class UiServices {
  public:
    virtual ~UiServices() = default;

    virtual Answer messageBox(std::string_view text, MessageKind kind = {},
                              const Title &title = std::nullopt) = 0;
    // The typed text, or "" when cancelled.
    virtual std::string inputBox(std::string_view prompt, const Title &title = std::nullopt,
                                 std::string_view defaultText = {}) = 0;
    // Empties the clipboard, then puts the text on it as plain text (CR LF line ends). Throws
    // CalcError when the clipboard refuses the text.
    virtual void setClipboardText(std::string_view text) = 0;
    virtual void clearClipboard() = 0;
    // Appends a line to the document to print; endDocument() asks where to print it (a printer
    // or a file) and prints it: false when the user cancelled, so that nothing was printed.
    // Both throw CalcError when printing fails.
    virtual void printLine(std::string_view text) = 0;
    virtual bool endDocument() = 0;
    // Opens a file with the desktop's default application; throws CalcError when none starts.
    virtual void openFile(const std::string &path) = 0;
    // Starts a program without a shell, the file name as one argument; throws CalcError when it
    // cannot be started.
    virtual void startProgram(const std::string &program, const std::string &argument) = 0;
    // Ends the program and starts it again as it was started, once it has let go of its data
    // folder. Front ends that cannot restart do nothing.
    virtual void restartProgram() {}
    // Asks where to save a file, proposing `suggestedName`; the chosen path in the file system's
    // own encoding, or "" when cancelled. Front ends without such a dialog cancel.
    virtual std::string saveFileName(std::string_view prompt, std::string_view suggestedName) {
        (void)prompt;
        (void)suggestedName;
        return {};
    }
    // Asks for a file to open; the chosen path as saveFileName gives it, or "" when cancelled.
    virtual std::string openFileName(std::string_view prompt) {
        (void)prompt;
        return {};
    }
};

} // namespace larkwell
