// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedUiServices.h"

#include "core/foundation/CalcError.h"

namespace larkwell::testing {

Answer ScriptedUiServices::messageBox(std::string_view text, MessageKind kind, const Title &title) {
    // Recorded before the hook runs, so the hook gets the stored entry. That reference lasts only
    // until another message box is recorded, since growing the vector may move its entries.
    messages.push_back({std::string(text), kind, title});
    if (onMessage)
        onMessage(messages.back());
    // Read after the hook, which may therefore still queue the answer for this very box. A queued
    // answer is returned as it is, without a check against the buttons in `kind`.
    if (!answers.empty()) {
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return kind.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

std::string ScriptedUiServices::inputBox(std::string_view prompt, const Title &title,
                                         std::string_view defaultText) {
    prompts.push_back({std::string(prompt), title, std::string(defaultText)});
    if (inputs.empty())
        return {};
    // A queued empty text comes back just as a cancelled prompt does, but uses up its place in the
    // queue.
    std::string typed = inputs.front();
    inputs.pop_front();
    return typed;
}

void ScriptedUiServices::setClipboardText(std::string_view text) {
    // A refusal throws before the assignment, so the clipboard keeps its earlier text.
    if (!clipboardWorks)
        throw CalcError("the clipboard refused the text");
    clipboard = text;
}

void ScriptedUiServices::clearClipboard() {
    clipboard.clear();
    ++clipboardClears;
}

void ScriptedUiServices::printLine(std::string_view text) {
    if (!printerAvailable)
        throw CalcError("no printer");
    printedLines.emplace_back(text);
}

bool ScriptedUiServices::endDocument() {
    // Tested before the printer, so a cancelled dialog returns false even when no printer is
    // available.
    if (printCancelled) {
        printedLines.clear();
        return false;
    }
    if (!printerAvailable)
        throw CalcError("no printer");
    printedDocuments.push_back(std::move(printedLines));
    // A moved-from vector has no guaranteed contents; clearing it makes the next document start
    // empty.
    printedLines.clear();
    return true;
}

void ScriptedUiServices::openFile(const std::string &path) {
    if (!openFileWorks)
        throw CalcError("no application for " + path);
    // Reached only when opening works, so refused paths are not listed.
    openedFiles.push_back(path);
}

void ScriptedUiServices::startProgram(const std::string &program, const std::string &argument) {
    if (!startProgramWorks)
        throw CalcError("cannot start " + program);
    startedPrograms.push_back(program + " " + argument);
}

std::vector<std::string> ScriptedUiServices::messageTexts() const {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const Message &message : messages)
        texts.push_back(message.text);
    return texts;
}

std::string ScriptedUiServices::saveFileName(std::string_view, std::string_view suggestedName,
                                             std::string_view fileTypes) {
    // Noted before the queue is looked at, so cancelled dialogs are listed too.
    saveDialogs.emplace_back(suggestedName);
    saveTypes.emplace_back(fileTypes);
    if (savePaths.empty())
        return {};
    std::string path = std::move(savePaths.front());
    savePaths.pop_front();
    return path;
}

std::string ScriptedUiServices::openFileName(std::string_view) {
    if (openPaths.empty())
        return {};
    std::string path = std::move(openPaths.front());
    openPaths.pop_front();
    return path;
}

} // namespace larkwell::testing
