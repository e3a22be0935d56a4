// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <string>
#include <string_view>

namespace larkwell {

// Dialogs for benchmarks on paths that ask nothing: every message is acknowledged, every prompt
// answered empty, and the clipboard, the printer and the desktop are left alone.
class QuietUiServices final : public UiServices {
  public:
    Answer messageBox(std::string_view, MessageKind, const Title &) override { return Answer::Ok; }
    std::string inputBox(std::string_view, const Title &, std::string_view) override { return {}; }
    void setClipboardText(std::string_view) override {}
    void clearClipboard() override {}
    void printLine(std::string_view) override {}
    bool endDocument() override { return true; }
    void openFile(const std::string &) override {}
    void startProgram(const std::string &, const std::string &) override {}
};

} // namespace larkwell
