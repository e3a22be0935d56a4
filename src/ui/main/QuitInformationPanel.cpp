// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/QuitInformationPanel.h"

#include "core/foundation/DisplayStyle.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/TextBacking.h"
#include "ui/foundation/Twips.h"
#include "ui/main/MainLayout.h"
#include "ui/main/ShownText.h"

#include <QCoreApplication>

namespace larkwell::ui {

using namespace mainlayout;

namespace {

const QColor brown(0x80, 0x40, 0x00);

constexpr std::array<int, 5> personTops = {4545, 4725, 4905, 5070, 5265};
constexpr std::array<const char *, 5> captionNames = {"Label16", "Label1", "Label2", "Label3",
                                                      "Label4"};
constexpr std::array<const char *, 5> captionTexts = {
    QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Name:"),
    QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Quit Date:"),
    QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Quit Time:"),
    QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Cigarettes per day:"),
    QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Cost per pack of 20:")};
constexpr std::array<const char *, 5> valueNames = {"Label18", "Label19", "Label20", "Label21",
                                                    "Label27"};
constexpr std::array<int, 5> valueLefts = {1875, 1890, 1890, 1890, 1890};

} // namespace

QuitInformationPanel::QuitInformationPanel(QWidget *window) {
    // The box's top edge lies under the lower edge of the totals row, so the totals stay
    // readable; its caption moves down just enough for the tops of its capitals (the line's
    // leading lies above them) to clear that edge without touching the first caption below.
    box = namedLabel(window, "Label17",
                     QCoreApplication::translate("larkwell::ui::MainWindow", "Quit Information"),
                     labelFont(true), twipsRect(90, 4275, 3840, 1545),
                     Qt::AlignHCenter | Qt::AlignTop);
    box->setContentsMargins(0, twips(totalsBottom - 4275 - captionLeading), 0, 0);
    boxed(box, buttonFace);
    setTextColor(box, brown);
    // Brown on the button face reads at less than 4.5 to 1; a light band behind the caption
    // lifts it without changing either colour.
    backText(box);
    box->lower();

    for (std::size_t i = 0; i < captionTexts.size(); ++i) {
        captions_.at(i) =
            namedLabel(window, captionNames.at(i),
                       QCoreApplication::translate("larkwell::ui::MainWindow", captionTexts.at(i)),
                       labelFont(), twipsRect(180, personTops.at(i), 1485, textLineHeight),
                       Qt::AlignRight | Qt::AlignTop);
    }
    for (std::size_t i = 0; i < valueNames.size(); ++i) {
        // Aligned with the top of its caption, reaching to the right edge of the box.
        values_.at(i) = namedLabel(
            window, valueNames.at(i), QString(), labelFont(true),
            twipsRect(valueLefts.at(i), personTops.at(i), 3900 - valueLefts.at(i), textLineHeight));
        setTextColor(values_.at(i), darkTeal);
        // Read as one: the caption, then its value; the caption is not read a second time.
        readAsShown(*values_.at(i), captions_.at(i));
        leaveUnspoken(captions_.at(i));
    }
}

void QuitInformationPanel::clear() {
    for (QLabel *value : values_)
        value->clear();
    shown_ = {};
}

void QuitInformationPanel::show(const SelectedPerson &person, bool shown) {
    // The name is cut to the 20 characters the box has room for when the row is selected.
    const std::array<const std::string *, 5> stored = {&person.name, &person.quitDate,
                                                       &person.quitTime, &person.cigarettesPerDay,
                                                       &person.costPerPack};
    if (shownStyle().isStoredForm()) {
        for (std::size_t i = 0; i < values_.size(); ++i)
            showText(values_.at(i), shown_.at(i), *stored.at(i));
    } else {
        // The quit date in the language's order, the figures with its decimal separator.
        const std::array<std::string, 5> texts = {
            person.name, shownDateOf(person.quitDate), person.quitTime,
            shownPlainNumberOf(person.cigarettesPerDay), shownPlainNumberOf(person.costPerPack)};
        for (std::size_t i = 0; i < values_.size(); ++i)
            showText(values_.at(i), shown_.at(i), texts.at(i));
    }
    for (QLabel *value : values_) {
        if (value->isHidden() == shown)
            value->setVisible(shown);
    }
}

} // namespace larkwell::ui
