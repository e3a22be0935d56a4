// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/LinkBlock.h"

#include "core/foundation/Translate.h"
#include "core/stats/DisplayOptions.h"
#include "ui/foundation/QtText.h"
#include "ui/main/MainLayout.h"

#include <QCoreApplication>

#include <optional>

namespace larkwell::ui {

using namespace mainlayout;

namespace {

// One link: its object name, caption and place in twips, whether it is bold, what it does for
// a screen reader where its caption does not say it, and either the member that keeps it or the
// window it opens. The order is the order they are built and the order Tab visits them.
struct LinkPlace {
    const char *name;
    const char *text;
    int left;
    int top;
    bool bold;
    const char *description;
    LinkLabel *LinkBlock::*member;
    std::optional<WindowId> window;
};

const LinkPlace links[] = {
    {"Label12",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Change Quit Data"),
     1170,
     5490,
     true,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Add, change or delete the people and their quit data"),
     &LinkBlock::changeQuitData,
     {}},
    {"Label10",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Copy to clipboard"),
     4320,
     4365,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Copies the selected person's clipboard text"),
     &LinkBlock::copy,
     {}},
    {"Label37",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Copy Group Clipboard"),
     4320,
     4590,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Copies the clipboard text of every person, one after another"),
     &LinkBlock::groupCopy,
     {}},
    {"Label11",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Change Clipboard"),
     4320,
     4815,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Edit the clipboard text of the selected person"),
     &LinkBlock::changeClipboard,
     {}},
    {"Label25",
     moreDecimalsFirstCaption,
     4320,
     5040,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Shows the figures with more or fewer decimal places"),
     &LinkBlock::decimals,
     {}},
    {"Label9",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Click Here For Your Personal Milestones!"),
     4320, 5265, true,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Milestones, target calculators and reports for the selected person"),
     nullptr, WindowId::Milestones},
    {"Label15",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Change Background Color"),
     4335,
     5490,
     false,
     nullptr,
     &LinkBlock::backgroundColor,
     {}},
    {"Label32",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Why no cloud background?"),
     4320,
     5715,
     false,
     nullptr,
     &LinkBlock::noClouds,
     {}},
    // The two links beside the totals row start just low enough for their capitals to clear
    // its bottom edge, as the caption of the box does.
    {"Label41", QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Quitting 101 (Info)"), 6390,
     linkBelowTotalsTop, false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Facts about smoking and quitting"), nullptr,
     WindowId::Information},
    {"Label42",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Time / Life Saved"),
     6390,
     4545,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "How much time of life the selected person has saved"),
     &LinkBlock::timeLife,
     {}},
    {"Label43", QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Progress Charts"), 6390, 4770, false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Charts of the selected person's progress and the group totals"),
     nullptr, WindowId::Progress},
    // The column's next free lines, below the two long links that cross it (the decimal places
    // and the milestones) and clear of the clock at the bottom right.
    {"Label44", QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Cravings & Slips"), 6390, 5490,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Log a craving or a slip of the selected person, or ride a craving out"),
     nullptr, WindowId::Cravings},
    {"backupLink", QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Backup & Export"), 6390, 5715,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow",
                       "Back up, restore or export the program's files"),
     nullptr, WindowId::Backup},
    {"Label31", QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Journal Entry"), 8190,
     linkBelowTotalsTop, false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "The selected person's journal"), nullptr,
     WindowId::Journal},
    {"Label13", QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "About"), 8190, 4545, false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "About Larkwell"), nullptr, WindowId::About},
    {"Label40",
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "References"),
     8190,
     4770,
     false,
     QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Where the program's health facts come from"),
     &LinkBlock::references,
     {}},
};

} // namespace

LinkBlock::LinkBlock(QWidget *window) {
    for (const LinkPlace &place : links) {
        LinkLabel *link = LinkLabel::place(
            window, place.name,
            place.text == moreDecimalsFirstCaption
                ? toQt(translate("stats", place.text))
                : QCoreApplication::translate("larkwell::ui::MainWindow", place.text),
            place.left, place.top, place.bold);
        if (place.member != nullptr)
            this->*place.member = link;
        if (place.window)
            windowLinks_.at(static_cast<std::size_t>(*place.window)) = link;
        tabOrder_.push_back(link);
    }
    backgroundColor->hide();
    noClouds->setCursor(Qt::ArrowCursor);
    noClouds->hide();
    for (std::size_t i = 0; i < std::size(links); ++i) {
        if (links[i].description != nullptr)
            tabOrder_.at(i)->setAccessibleDescription(
                QCoreApplication::translate("larkwell::ui::MainWindow", links[i].description));
    }
}

} // namespace larkwell::ui
