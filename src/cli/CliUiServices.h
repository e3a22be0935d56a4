// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <optional>
#include <string>

namespace larkwell::cli {

// The desktop services without a desktop: messages go to standard error, the prompt is
// answered from --answer, the clipboard is a text the command prints, and there is no printer
// and no other program to start.
class CliUiServices final : public UiServices {
  public:
    explicit CliUiServices(std::optional<std::string> answer) : answer_(std::move(answer)) {}

    Answer messageBox(std::string_view text, MessageKind kind, const Title &title) override;
    std::string inputBox(std::string_view prompt, const Title &title,
                         std::string_view defaultText) override;
    void setClipboardText(std::string_view text) override;
    void clearClipboard() override;
    void printLine(std::string_view text) override;
    void endDocument() override;
    void openFile(const std::string &path) override;
    void startProgram(const std::string &program, const std::string &argument) override;

    [[nodiscard]] const std::string &clipboard() const { return clipboard_; }

  private:
    std::optional<std::string> answer_;
    std::string clipboard_;
};

// Windows-1252 text as UTF-8 with LF line ends: each CR LF, then each remaining CR, becomes LF.
std::string terminalText(std::string_view cp1252);

} // namespace larkwell::cli
