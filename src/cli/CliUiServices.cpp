// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliUiServices.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"

#include <iostream>

namespace larkwell::cli {

// Prepares the program's texts for a terminal and answers its window requests without a window.
// Line ends are settled before the conversion to UTF-8, message boxes are written to standard
// error and answer themselves, and the clipboard is a string kept until a command reads it.
// Printing, opening files and starting programs end in a CalcError.
std::string terminalText(std::string_view cp1252) {
    std::string lf;
    lf.reserve(cp1252.size());
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        if (cp1252[i] == '\r') {
            lf += '\n';
            // Skipping the LF of a pair keeps "a\r\nb" at one line end, while "a\r\rb" gets two.
            if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n')
                ++i;
        } else {
            lf += cp1252[i];
        }
    }
    return cp1252ToUtf8(lf);
}

Answer CliUiServices::messageBox(std::string_view text, MessageKind kind, const Title &) {
    std::cerr << terminalText(text) << '\n';
    return kind.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

std::string CliUiServices::inputBox(std::string_view, const Title &, std::string_view) {
    return answer_.value_or(std::string());
}

void CliUiServices::setClipboardText(std::string_view text) {
    clipboard_ = text;
}

void CliUiServices::clearClipboard() {
    clipboard_.clear();
}

void CliUiServices::printLine(std::string_view) {
    throw CalcError("no printer");
}

void CliUiServices::endDocument() {
    throw CalcError("no printer");
}

void CliUiServices::openFile(const std::string &path) {
    throw CalcError("no application to open " + path);
}

void CliUiServices::startProgram(const std::string &program, const std::string &) {
    throw CalcError("cannot start " + program);
}

} // namespace larkwell::cli
