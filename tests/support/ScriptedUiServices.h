// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace larkwell::testing {

// Desktop services for tests: records every dialog and answers from queues. A message box with
// no queued answer gets its first button (OK or Yes); a prompt with no queued text is
// cancelled.
class ScriptedUiServices final : public UiServices {
  public:
    struct Message {
        std::string text;
        MessageKind kind;
        Title title;
    };
    struct Prompt {
        std::string prompt;
        Title title;
        std::string defaultText;
    };

    Answer messageBox(std::string_view text, MessageKind kind, const Title &title) override;
    std::string inputBox(std::string_view prompt, const Title &title,
                         std::string_view defaultText) override;
    void setClipboardText(std::string_view text) override;
    void clearClipboard() override;
    void printLine(std::string_view text) override;
    bool endDocument() override;
    void openFile(const std::string &path) override;
    void startProgram(const std::string &program, const std::string &argument) override;
    void restartProgram() override { ++restarts; }
    std::string saveFileName(std::string_view prompt, std::string_view suggestedName) override;
    std::string openFileName(std::string_view prompt) override;

    // Answers and typed texts, used in order.
    std::deque<Answer> answers;
    std::deque<std::string> inputs;
    std::deque<std::string> savePaths; // answers of the save dialog; none left: cancelled
    std::deque<std::string> openPaths; // answers of the open dialog; none left: cancelled
    // Whether a printer, a default application and outside programs are available.
    bool printerAvailable = true;
    bool printCancelled = false; // the print dialog is cancelled: nothing is printed
    bool openFileWorks = true;
    bool startProgramWorks = true;
    bool clipboardWorks = true; // false: setClipboardText refuses the text

    // Runs as each message box opens, to see what the windows show behind it.
    std::function<void(const Message &)> onMessage;

    std::vector<Message> messages;
    std::vector<Prompt> prompts;
    std::vector<std::string> saveDialogs; // the suggested names, in order
    std::string clipboard;
    int clipboardClears = 0;
    std::vector<std::string> printedLines;
    std::vector<std::vector<std::string>> printedDocuments;
    std::vector<std::string> openedFiles;
    std::vector<std::string> startedPrograms; // "program argument"
    int restarts = 0;                         // calls of restartProgram

    // The texts of all messages, in order.
    [[nodiscard]] std::vector<std::string> messageTexts() const;
};

} // namespace larkwell::testing
