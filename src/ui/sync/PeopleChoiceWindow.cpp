// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sync/PeopleChoiceWindow.h"

#include "core/foundation/CalcError.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/WaitCursor.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace larkwell::ui {

namespace {

// Shows the two versions of each conflicting person in a merge plan side by side and writes the
// picks when the user applies them. makePeopleChoiceWindow plans from the first conflict copy
// found and hands the plan to the constructor, which builds one box for each choice. Each Field
// pairs a label with a pointer to a string member of PersonRow, so a single loop can fill every
// line of a box. The constructor also stores one radio button for each choice in takeThere_, and
// apply() reads them back by index, so plan_.choices and takeThere_ must keep the same length and
// order.
struct Field {
    const char *label;
    std::string PersonRow::*member;
};

// What the people and currency files store of a person, in the order the entry window asks it.
const Field fields[] = {
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Name"), &PersonRow::name},
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Quit date"), &PersonRow::quitDate},
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Quit time"), &PersonRow::quitTime},
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Cigarettes a day"),
     &PersonRow::cigarettesPerDay},
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Cost of a pack"),
     &PersonRow::costPerPack},
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Currency"), &PersonRow::currencySymbol},
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Started smoking"),
     &PersonRow::smokingStartDateTime},
    {QT_TRANSLATE_NOOP("larkwell::ui::PeopleChoiceWindow", "Minutes a cigarette"),
     &PersonRow::minutesPerCigarette},
};

// The values are stored data, so plain text is forced: QLabel's default would guess, and show a
// name such as "<b>Ann</b>" as markup. The label is made without a parent and gets one when the
// caller adds it to the grid.
QLabel *valueLabel(const std::string &value, bool differs, const QString &accessibleName) {
    auto *label = new QLabel(toQt(value));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(accessibleName);
    if (differs) {
        // Marked by weight, not by colour alone, so that it shows on any palette.
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    return label;
}

} // namespace

// The parameter plan is moved from in the initializer list, so the body must read plan_ instead.
// Nothing keeps a reference to from after construction.
PeopleChoiceWindow::PeopleChoiceWindow(UiServices &ui, PeopleMergePlan plan, const QString &from,
                                       QWidget *parent)
    : SecondaryWindow("PeopleChoiceWindow", tr("Larkwell - Choose Between Two Versions"), parent),
      ui_(ui), plan_(std::move(plan)) {
    place({1200, 900, 7800, 6000}, Sizing::Sizable);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel;
    intro->setObjectName(QStringLiteral("introLabel"));
    intro->setWordWrap(true);
    intro->setText(plan_.choices.empty()
                       ? tr("Both computers' versions agree; there is nothing to choose.")
                       : tr("This computer and %1 both changed the people below while they were "
                            "apart. Choose which version to keep for each; the fields that "
                            "differ are in bold. Nothing is changed until you apply.")
                             .arg(from));
    layout->addWidget(intro);

    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    for (const RowChoice &choice : plan_.choices) {
        const QString who = toQt(choice.here.isFree() ? choice.there.name : choice.here.name);
        // Rows count from 0 but are shown from 1, so row 0 reads "Person 1: Ann", while the object
        // names below keep the 0. The name is filled in last, so a "%1" inside it is not taken for
        // a placeholder.
        auto *box = new QGroupBox(tr("Person %1: %2").arg(choice.row + 1).arg(who));
        box->setObjectName(QStringLiteral("personChoice%1").arg(choice.row));
        auto *grid = new QGridLayout(box);
        grid->addWidget(new QLabel(tr("This computer")), 0, 1);
        // The other computer's name starts a sentence elsewhere; as a heading it takes a capital.
        grid->addWidget(new QLabel(from.left(1).toUpper() + from.mid(1)), 0, 2);
        int line = 1;
        for (const Field &field : fields) {
            const std::string &here = choice.here.*field.member;
            const std::string &there = choice.there.*field.member;
            // Compares the stored text exactly, so "10" and "10.0" are marked as differing
            // although the numbers are equal.
            const bool differs = here != there;
            // The table stands outside the class, so its entries name the translation context
            // themselves. That context must stay the one this tr() looks in, or the labels show
            // untranslated.
            const QString name = tr(field.label);
            auto *caption = new QLabel(differs ? tr("%1 (differs)").arg(name) : name);
            grid->addWidget(caption, line, 0);
            grid->addWidget(valueLabel(here, differs, tr("%1 on this computer").arg(name)), line,
                            1);
            grid->addWidget(valueLabel(there, differs, tr("%1 on the other computer").arg(name)),
                            line, 2);
            ++line;
        }
        auto *keepHere = new QRadioButton(tr("Keep this computer's"));
        auto *takeThere = new QRadioButton(tr("Take the other computer's"));
        keepHere->setObjectName(QStringLiteral("keepHere%1").arg(choice.row));
        takeThere->setObjectName(QStringLiteral("takeThere%1").arg(choice.row));
        keepHere->setAccessibleName(
            tr("Keep this computer's version of person %1").arg(choice.row + 1));
        takeThere->setAccessibleName(
            tr("Take the other computer's version of person %1").arg(choice.row + 1));
        // A box left untouched counts as keeping this computer's version.
        keepHere->setChecked(true);
        auto *group = new QButtonGroup(box);
        group->addButton(keepHere);
        group->addButton(takeThere);
        grid->addWidget(keepHere, line, 1);
        grid->addWidget(takeThere, line, 2);
        // The group is exclusive and starts with one button checked, so this button alone tells
        // the choice: unchecked means keepHere.
        takeThere_.push_back(takeThere);
        rowsLayout->addWidget(box);
    }
    rowsLayout->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("choicesArea"));
    scroll->setAccessibleName(tr("The people both computers changed"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of rows here. The layout must already be set on rows by now,
    // or its contents would not show.
    scroll->setWidget(rows);
    layout->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox;
    QPushButton *applyButton = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    // With nothing to choose there is nothing to apply: the window only closes.
    const bool choosing = plan_.valid && !plan_.choices.empty();
    applyButton->setVisible(choosing);
    QPushButton *cancel =
        buttons->addButton(choosing ? tr("Cancel") : tr("Close"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PeopleChoiceWindow::apply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
}

// Keys the choices by the person's row, not by their place in the plan: with choices for rows 2
// and 5 and only the second switched, the map is {2: false, 5: true}. A stale plan and a
// successful write both close the window, but only the latter sets written_.
void PeopleChoiceWindow::apply() {
    std::map<int, bool> takeThere;
    for (std::size_t i = 0; i < plan_.choices.size(); ++i)
        takeThere[plan_.choices[i].row] = takeThere_[i]->isChecked();
    try {
        // The inner block ends the wait cursor before a message box can open. If applyPeopleMerge
        // throws, unwinding ends it before the handler runs.
        bool done = false;
        {
            const WaitCursor wait;
            done = applyPeopleMerge(plan_, takeThere);
        }
        if (!done) {
            // The people changed again meanwhile (this program, the sync): nothing was written,
            // and the merge is looked at afresh.
            ui_.messageBox(fromQt(tr("The people changed while you chose; nothing was written. "
                                     "The two versions will be shown again.")),
                           MessageKind{Buttons::Ok, Icon::Exclamation});
            // plan_ no longer matches the people, so the window does not stay open for another try
            // with it.
            close();
            return;
        }
    } catch (const CalcError &error) {
        ui_.messageBox(fromQt(tr("Your choice could not be written: %1").arg(toQt(error.what()))),
                       MessageKind{Buttons::Ok, Icon::Exclamation});
        // The window stays open with the choices as they were, so the user can apply again or
        // cancel.
        return;
    }
    written_ = true;
    close();
}

// Without a copy the plan stays as default constructed and from is empty. The empty name does not
// show, because the constructor uses it only where there are choices.
QWidget *makePeopleChoiceWindow(UiServices &ui, QWidget *parent) {
    const std::vector<PeopleCopy> copies = findPeopleCopies();
    PeopleMergePlan plan;
    if (!copies.empty())
        plan = planPeopleMerge(copies.front(), {});
    const QString from = copies.empty() ? QString()
                                        : PeopleChoiceWindow::tr("the other computer (%1)")
                                              .arg(QString::fromStdString(copies.front().device));
    return new PeopleChoiceWindow(ui, std::move(plan), from, parent);
}

} // namespace larkwell::ui
