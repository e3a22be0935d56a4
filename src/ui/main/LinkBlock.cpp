// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/LinkBlock.h"

#include "core/stats/DisplayOptions.h"
#include "ui/main/MainLayout.h"

#include <initializer_list>
#include <utility>

namespace larkwell::ui {

using namespace mainlayout;

LinkBlock::LinkBlock(QWidget *window) {
    const auto link = [window](const char *name, const char *text, int left, int top,
                               bool bold = false) {
        return LinkLabel::place(window, name, QString::fromLatin1(text), left, top, bold);
    };
    changeQuitData = link("Label12", "Change Quit Data", 1170, 5490, true);
    copy = link("Label10", "Copy to clipboard", 4320, 4365);
    groupCopy = link("Label37", "Copy Group Clipboard", 4320, 4590);
    changeClipboard = link("Label11", "Change Clipboard", 4320, 4815);
    decimals = link("Label25", moreDecimalsFirstCaption, 4320, 5040);
    milestones = link("Label9", "Click Here For Your Personal Milestones!", 4320, 5265, true);
    backgroundColor = link("Label15", "Change Background Color", 4335, 5490);
    backgroundColor->hide();
    noClouds = link("Label32", "Why no cloud background?", 4320, 5715);
    noClouds->setCursor(Qt::ArrowCursor);
    noClouds->hide();
    // The two links beside the totals row start just low enough for their capitals to clear
    // its bottom edge, as the caption of the box does.
    information = link("Label41", "Quitting 101 (Info)", 6390, linkBelowTotalsTop);
    timeLife = link("Label42", "Time / Life Saved", 6390, 4545);
    progress = link("Label43", "Progress Charts", 6390, 4770);
    // The column's next free lines, below the two long links that cross it (the decimal places
    // and the milestones) and clear of the clock at the bottom right.
    cravings = link("Label44", "Cravings & Slips", 6390, 5490);
    backup = link("backupLink", "Backup & Export", 6390, 5715);
    journal = link("Label31", "Journal Entry", 8190, linkBelowTotalsTop);
    about = link("Label13", "About", 8190, 4545);
    references = link("Label40", "References", 8190, 4770);

    // What the links do, for a screen reader, where their captions do not say it.
    for (const auto &[captioned, description] :
         std::initializer_list<std::pair<LinkLabel *, const char *>>{
             {changeQuitData, "Add, change or delete the people and their quit data"},
             {copy, "Copies the selected person's clipboard text"},
             {groupCopy, "Copies the clipboard text of every person, one after another"},
             {changeClipboard, "Edit the clipboard text of the selected person"},
             {decimals, "Shows the figures with more or fewer decimal places"},
             {milestones, "Milestones, target calculators and reports for the selected person"},
             {information, "Facts about smoking and quitting"},
             {timeLife, "How much time of life the selected person has saved"},
             {progress, "Charts of the selected person's progress and the group totals"},
             {journal, "The selected person's journal"},
             {about, "About Larkwell"},
             {references, "Where the program's health facts come from"}})
        captioned->setAccessibleDescription(QString::fromLatin1(description));
}

std::vector<QWidget *> LinkBlock::tabOrder() const {
    return {changeQuitData,  copy,     groupCopy,   changeClipboard, decimals, milestones,
            backgroundColor, noClouds, information, timeLife,        progress, cravings,
            backup,          journal,  about,       references};
}

} // namespace larkwell::ui
