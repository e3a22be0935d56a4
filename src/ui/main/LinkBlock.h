// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/LinkLabel.h"

#include <vector>

namespace larkwell::ui {

// The main window's links below the grid: to the person's data, the clipboard, the display
// options and every other window. They are the window's own children, placed in its
// coordinates; the window connects them to what they do.
struct LinkBlock {
    // Builds the links on `window`, the ones for a missing cloud picture hidden.
    explicit LinkBlock(QWidget *window);

    // The links in the order Tab visits them: column by column.
    [[nodiscard]] std::vector<QWidget *> tabOrder() const;

    LinkLabel *changeQuitData = nullptr;  // Label12: open the entry window
    LinkLabel *copy = nullptr;            // Label10: copy to clipboard
    LinkLabel *groupCopy = nullptr;       // Label37: copy the group clipboard
    LinkLabel *changeClipboard = nullptr; // Label11: clipboard settings
    LinkLabel *decimals = nullptr;        // Label25: more or fewer decimal places
    LinkLabel *milestones = nullptr;      // Label9: personal milestones
    LinkLabel *backgroundColor = nullptr; // Label15: next background colour
    LinkLabel *noClouds = nullptr;        // Label32: why there is no cloud picture
    LinkLabel *information = nullptr;     // Label41: information window
    LinkLabel *timeLife = nullptr;        // Label42: time / life saved
    LinkLabel *progress = nullptr;        // Label43: progress charts
    LinkLabel *cravings = nullptr;        // Label44: cravings and slips
    LinkLabel *backup = nullptr;          // backupLink: backup and export
    LinkLabel *journal = nullptr;         // Label31: journal entry
    LinkLabel *about = nullptr;           // Label13: about window
    LinkLabel *references = nullptr;      // Label40: references
};

} // namespace larkwell::ui
