// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/LinkLabel.h"
#include "ui/main/WindowRegistry.h"

#include <array>
#include <vector>

namespace larkwell::ui {

// The main window's links below the grid: to the person's data, the clipboard, the display
// options and the other windows. They are the window's own children, placed in its
// coordinates; the window connects them to what they do. A link that only opens a window is
// listed with that window's id, and the main window opens the window through the registry.
struct LinkBlock {
    // Builds the links on `window`, the ones for a missing cloud picture hidden.
    explicit LinkBlock(QWidget *window);

    // The links in the order Tab visits them: column by column.
    [[nodiscard]] std::vector<QWidget *> tabOrder() const { return tabOrder_; }
    // The link that opens the window `id`, or null.
    [[nodiscard]] LinkLabel *windowLink(WindowId id) const {
        return windowLinks_.at(static_cast<std::size_t>(id));
    }

    LinkLabel *changeQuitData = nullptr;  // Label12: open the entry window
    LinkLabel *copy = nullptr;            // Label10: copy to clipboard
    LinkLabel *groupCopy = nullptr;       // Label37: copy the group clipboard
    LinkLabel *changeClipboard = nullptr; // Label11: clipboard settings
    LinkLabel *decimals = nullptr;        // Label25: more or fewer decimal places
    LinkLabel *backgroundColor = nullptr; // Label15: next background colour
    LinkLabel *noClouds = nullptr;        // Label32: why there is no cloud picture
    LinkLabel *timeLife = nullptr;        // Label42: time / life saved
    LinkLabel *references = nullptr;      // Label40: references

  private:
    std::array<LinkLabel *, windowIdCount> windowLinks_{};
    std::vector<QWidget *> tabOrder_;
};

} // namespace larkwell::ui
