// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/PriceHistoryWindow.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/prices/PriceHistory.h"
#include "core/stats/PriceList.h"
#include "core/stats/QuitFigures.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/controls/ListBox.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/WaitCursor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace larkwell::ui {

namespace {

// The line of the list for one period, its fields as larkwell prints them.
QString periodText(const PriceLine &line) {
    // This is a free function without a tr() of its own, so the joining word is looked up under
    // the window's context by name; with another context the translation of the window's other
    // texts would not cover it.
    QString text = toQt(line.from) +
                   QCoreApplication::translate("larkwell::ui::PriceHistoryWindow", "  to  ") +
                   toQt(line.until) + QStringLiteral("   ") + toQt(line.cost);
    // The brackets come with the note, so a line without one ends at its cost.
    if (!line.note.empty())
        text += QStringLiteral("   (") + toQt(line.note) + QLatin1Char(')');
    return text;
}

} // namespace

// The controls have to exist before showPeriods() and showMoney() fill them, and row_ has to be
// set before buildControls() reads the person's name. No change has been made yet, so showMoney()
// gets no earlier figure and shows a single amount.
PriceHistoryWindow::PriceHistoryWindow(AppState &state, UiServices &ui, const Clock &clock, int row,
                                       QWidget *parent)
    : SecondaryWindow("PriceHistoryWindow", tr("LARKWELL - Price History"), parent), state_(state),
      ui_(ui), clock_(clock), row_(row) {
    buildControls();
    place({1200, 1200, 6600, 5100});
    setWindowColor(buttonFace);
    showPeriods();
    showMoney(std::nullopt);
    dateField->setFocus();
}

void PriceHistoryWindow::buildControls() {
    auto *layout = new QVBoxLayout(this);
    // In a label with a buddy a single & marks the shortcut letter. Doubling it in the name makes
    // "A&B" into "A&&B", which is drawn as "A&B" and leaves the caption's own shortcut on the P.
    const QString name = toQt(state_.table[row_].name);
    periodsCaption =
        namedLabel(this, "PeriodsCaption",
                   tr("&Periods of %1 (from, until, cost per pack):")
                       .arg(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"))));
    periodsList = new ListBox(this);
    periodsList->setObjectName(QStringLiteral("PeriodsList"));
    periodsList->setSelectionMode(QAbstractItemView::SingleSelection);
    periodsCaption->setBuddy(periodsList);
    nameAfterLabel(periodsList, periodsCaption);
    layout->addWidget(periodsCaption);
    layout->addWidget(periodsList, 1);

    auto *fields = new QGridLayout;
    dateField = new QLineEdit(this);
    dateField->setObjectName(QStringLiteral("UntilDate"));
    dateField->setPlaceholderText(QStringLiteral("mm/dd/yyyy"));
    timeField = new QLineEdit(this);
    timeField->setObjectName(QStringLiteral("UntilTime"));
    // Midnight is filled in beforehand because typedMoment() needs a time as well; a person who
    // knows only the day can leave it.
    timeField->setText(QStringLiteral("00:00:00"));
    costField = new QLineEdit(this);
    costField->setObjectName(QStringLiteral("Cost"));
    dateCaption = namedLabel(this, "UntilDateCaption", tr("Until &date"));
    timeCaption = namedLabel(this, "UntilTimeCaption", tr("&Time"));
    costCaption = namedLabel(this, "CostCaption", tr("C&ost per pack"));
    // Each pair takes one grid column, caption in row 0 and field in row 1. The buddy link makes
    // the caption's shortcut letter move the focus to its field.
    const std::pair<QLabel *, QLineEdit *> captioned[] = {
        {dateCaption, dateField}, {timeCaption, timeField}, {costCaption, costField}};
    int column = 0;
    for (const auto &[caption, field] : captioned) {
        caption->setBuddy(field);
        nameAfterLabel(field, caption);
        fields->addWidget(caption, 0, column);
        fields->addWidget(field, 1, column);
        ++column;
    }
    layout->addLayout(fields);

    moneyLabel = namedLabel(this, "MoneySaved", QString());
    layout->addWidget(moneyLabel);

    auto *buttons = new QHBoxLayout;
    addButton = namedButton(this, "AddButton", tr("&Add"));
    changeButton = namedButton(this, "ChangeButton", tr("C&hange"));
    removeButton = namedButton(this, "RemoveButton", tr("&Remove"));
    closeButton = namedButton(this, "CloseButton", tr("&Close"));
    for (QPushButton *button : {addButton, changeButton, removeButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // The signal follows the current row, so moving with the arrow keys fills the fields just as a
    // click does.
    connect(periodsList, &QListWidget::currentRowChanged, this,
            &PriceHistoryWindow::onPeriodPicked);
    connect(addButton, &QPushButton::clicked, this, &PriceHistoryWindow::onAdd);
    connect(changeButton, &QPushButton::clicked, this, &PriceHistoryWindow::onChange);
    connect(removeButton, &QPushButton::clicked, this, &PriceHistoryWindow::onRemove);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    QWidget *order[] = {periodsList, dateField,    timeField,    costField,
                        addButton,   changeButton, removeButton, closeButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Rebuilds the whole list from the shared state. The list's signals are blocked meanwhile, since
// clearing it changes the current row and onPeriodPicked() must not run halfway through. The list
// is emptied before priceLines() is called, so it stays empty if that throws.
void PriceHistoryWindow::showPeriods() {
    guarded(
        [&] {
            const QSignalBlocker quiet(periodsList);
            periodsList->clear();
            for (const PriceLine &line : priceLines(state_, row_, clock_.now()))
                periodsList->addItem(periodText(line));
        },
        [&](const std::string &message) { refuse(message); });
}

// A failure is written into the label instead of a message box, so it stands where the amount
// would have been.
void PriceHistoryWindow::showMoney(const std::optional<QString> &before) {
    guarded(
        [&] {
            const QString now = toQt(moneySavedTextWith(
                state_, row_, state_.prices.at(static_cast<std::size_t>(row_)), clock_.now()));
            // Both amounts go in through one arg() call, which replaces %1 and %2 in a single
            // pass.
            moneyLabel->setText(before ? tr("Money saved: %1 before the change, %2 "
                                            "after it")
                                             .arg(*before, now)
                                       : tr("Money saved: %1").arg(now));
        },
        [&](const std::string &message) { moneyLabel->setText(toQt(message)); });
}

void PriceHistoryWindow::onPeriodPicked(int line) {
    const std::vector<PriceEntry> &entries =
        state_.prices.at(static_cast<std::size_t>(row_)).entries();
    if (line < 0 || static_cast<std::size_t>(line) >= entries.size())
        return;
    const PriceEntry &entry = entries[static_cast<std::size_t>(line)];
    // Shown in the window's language, read back into the stored form below.
    dateField->setText(toQt(shownValue(entry.until, "mm/dd/yyyy")));
    timeField->setText(toQt(shownValue(entry.until, "hh:mm:ss")));
    costField->setText(toQt(shownPlainNumberOf(entry.costText)));
}

DateTime PriceHistoryWindow::typedMoment() const {
    const std::string typed = fromQt(dateField->text().trimmed());
    const std::string date = fileFormOfShownDate(typed);
    const std::string time = fromQt(timeField->text().trimmed());
    // The CalcError thrown in this block is caught just below, so its text never reaches the user;
    // a wrong form and an impossible moment both end in the same message.
    try {
        // Only the window language's form counts: a German "04/05/1998" is not April.
        if (!shownStyle().isStoredForm() && !readShownDate(typed))
            throw CalcError("not in the window's date form");
        return quitMomentOf(date, time);
    } catch (const CalcError &) {
        // The quit's own message speaks of the quit; this one says what the fields want.
        throw CalcError("Please enter the date and time as mm/dd/yyyy and hh:mm:ss, such as "
                        "01/01/2017 and 00:00:00.");
    }
}

// Returns the entry's end moment, not its line number, because apply() works on the history in the
// file, where the same position may hold another entry.
DateTime PriceHistoryWindow::pickedEntry() const {
    const std::vector<PriceEntry> &entries =
        state_.prices.at(static_cast<std::size_t>(row_)).entries();
    const int line = periodsList->currentRow();
    if (line < 0 || static_cast<std::size_t>(line) >= entries.size())
        throw CalcError(fromQt(tr("Please pick an earlier price in the list: the current cost "
                                  "is changed in the entry window.")));
    return entries[static_cast<std::size_t>(line)].until;
}

// The fields are read before apply() is called, so an unreadable moment stops here with no file
// touched.
void PriceHistoryWindow::onAdd() {
    guarded(
        [&] {
            const DateTime moment = typedMoment();
            const std::string cost = fileFormOfShownNumber(fromQt(costField->text().trimmed()));
            apply([&](PriceHistory &history) { history.add(moment, cost); });
        },
        [&](const std::string &message) { refuse(message); });
}

void PriceHistoryWindow::onChange() {
    guarded(
        [&] {
            // The pick is checked first, so a missing selection is reported before any mistake in
            // the fields. It names the entry to alter, while the typed moment may differ: picking
            // 01/01/2017 and typing 02/01/2017 asks for that entry's end to move.
            const DateTime picked = pickedEntry();
            const DateTime moment = typedMoment();
            const std::string cost = fileFormOfShownNumber(fromQt(costField->text().trimmed()));
            apply([&](PriceHistory &history) { history.change(picked, moment, cost); });
        },
        [&](const std::string &message) { refuse(message); });
}

void PriceHistoryWindow::onRemove() {
    guarded(
        [&] {
            // The fields are not read, so a half-typed date does not stand in the way of removing.
            const DateTime picked = pickedEntry();
            apply([&](PriceHistory &history) { history.remove(picked); });
        },
        [&](const std::string &message) { refuse(message); });
}

// Exceptions pass through to the caller's guarded(), which shows them. The order matters: the old
// amount is worked out while state_ still holds the old history, then the file is changed, then
// the state and the display.
void PriceHistoryWindow::apply(const std::function<void(PriceHistory &)> &change) {
    const QString previous = toQt(moneySavedTextWith(
        state_, row_, state_.prices.at(static_cast<std::size_t>(row_)), clock_.now()));
    // Declared outside the block so that the wait cursor ends before the display is refreshed, and
    // on an exception before the message opens.
    PriceHistory changed;
    {
        // Only this row's file changes: its own temporary file and rename keep it whole. The
        // change goes to the file as it stands, so a history the sync brought is not undone.
        const WaitCursor wait;
        changed = changePricesFile(row_, change);
    }
    // Reached only when changePricesFile() has returned, so a refused change leaves the history in
    // memory as it was. The result is taken over whole, including entries that only the file had;
    // the amount after the change counts those too.
    state_.prices.at(static_cast<std::size_t>(row_)) = changed;
    showPeriods();
    showMoney(previous);
}

void PriceHistoryWindow::refuse(const std::string &message) {
    ui_.messageBox(message, MessageKind{Buttons::Ok, Icon::Exclamation});
}

} // namespace larkwell::ui
