// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/EntryWindow.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DisplayStyle.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/controls/Cp1252Input.h"
#include "ui/controls/EntryComboBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/TypingLimitEdit.h"
#include "ui/entry/PriceHistoryWindow.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/FocusMark.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QValidator>

#include <exception>

namespace larkwell::ui {

namespace {

// Refuses a text that holds one of the given characters: typing them does nothing, and a paste
// that holds one is refused whole.
class RefusingValidator : public QValidator {
  public:
    RefusingValidator(std::string_view refused, QObject *parent)
        : QValidator(parent),
          refused_(QString::fromLatin1(refused.data(), static_cast<qsizetype>(refused.size()))) {}

    State validate(QString &input, int &) const override {
        for (const QChar c : refused_) {
            if (input.contains(c))
                return Invalid;
        }
        return Acceptable;
    }

  private:
    QString refused_;
};

// The window shows dates and numbers in the language's form; the model and the files keep the
// stored form. Every text crosses between the two here and nowhere else.
std::string shownEntry(EntryField field, const std::string &stored) {
    switch (field) {
    case EntryField::Date:
        return shownDateOf(stored);
    case EntryField::Cigarettes:
    case EntryField::Cost:
        return shownPlainNumberOf(stored);
    default:
        return stored;
    }
}

std::string storedEntry(EntryField field, const std::string &shown) {
    switch (field) {
    case EntryField::Date:
        return fileFormOfShownDate(shown);
    case EntryField::Cigarettes:
    case EntryField::Cost:
        return fileFormOfShownNumber(shown);
    default:
        return shown;
    }
}

// Positions are in twips, 1440 to the inch. The option buttons step by 195, while the ten rows of
// a list step by 1980 / 10 = 198. Before rounding to pixels, button 0 therefore sits 15 below the
// top of its row (1185 against 1170) and button 9 sits 12 above it (2940 against 2952). Change the
// list height and the step together, or the buttons drift away from their rows.
constexpr int listTop = 1170;
constexpr int listHeight = 1980;
constexpr int optionLeft = 2295;
constexpr int optionTop = 1185;
constexpr int optionStep = 195;
constexpr int fieldTop = 4320;
constexpr int fieldHeight = 315;

// A label of a fixed size, with the text centred in it.
QLabel *makeBoxLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                     const QRect &geometry, Qt::Alignment alignment = Qt::AlignCenter) {
    QLabel *label = namedLabel(parent, name, text, font, geometry, alignment);
    label->setWordWrap(true);
    return label;
}

} // namespace

EntryWindow::EntryWindow(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
                         QWidget *parent)
    : SecondaryWindow("Form2", tr("LARKWELL - Entering Your Quit Date"), parent), state_(state),
      ui_(ui), clock_(clock), main_(main) {
    place({735, 345, 8355, 6615});
    setWindowColor(buttonFace);

    buildControls();

    // The picture is optional: without it the background colour shows. Loaded as the other
    // windows load it, so that a FIFO or a device under its name cannot block the window.
    loadPicture(QStringLiteral("clouds.bmp"));

    guarded([&] { model_.load(state_.table, state_.selectedRow, clock); });
    fillFromModel();
    nameField->setFocus();
}

EntryWindow::~EntryWindow() = default;

void EntryWindow::buildControls() {
    buildSteps();
    buildRows();
    buildFields();
    buildButtons();
    orderTabs();
}

void EntryWindow::buildSteps() {
    const QFont stepFont = namedFont(QStringLiteral("Arial"), 9.75, true);
    const QFont numberFont = namedFont(QStringLiteral("Arial"), 24, true);

    instructionLabel = fittedLabel(
        this, "Label7", tr("Enter quit dates (past, present or future). You MUST enter a name!"),
        labelFont(true), twipsPoint(900, 150));
    instructionLabel->setAlignment(Qt::AlignCenter);

    stepsTitle =
        makeBoxLabel(this, "Label23", tr("As easy as 1-2-3!"),
                     namedFont(QStringLiteral("Arial"), 12, true), twipsRect(135, 720, 1860, 735));
    setTextColor(stepsTitle, darkRed);
    stepsTitle->setAutoFillBackground(true);
    {
        QPalette pal = stepsTitle->palette();
        pal.setColor(QPalette::Window, lightGrey);
        stepsTitle->setPalette(pal);
    }
    setBordered(stepsTitle);

    struct Step {
        QLabel **number;
        const char *numberName;
        const char *digit;
        int numberLeft, numberTop;
        QLabel **text;
        const char *textName;
        const char *caption;
        QRect textRect;
    };
    const Step steps[] = {
        {&stepOneNumber, "Label20", "1", 135, 1620, &stepOneText, "Label16",
         QT_TR_NOOP("Select a row here -->"), twipsRect(540, 1620, 1500, 600)},
        {&stepTwoNumber, "Label21", "2", 90, 3375, &stepTwoText, "Label17",
         QT_TR_NOOP("...to put the new info here..."), twipsRect(540, 3375, 1815, 600)},
        {&stepThreeNumber, "Label22", "3", 135, 4995, &stepThreeText, "Label19",
         QT_TR_NOOP("...when done click here! -->"), twipsRect(585, 5085, 1635, 600)},
    };
    for (const Step &step : steps) {
        *step.number =
            makeBoxLabel(this, step.numberName, QString::fromLatin1(step.digit), numberFont,
                         twipsRect(step.numberLeft, step.numberTop, 330, 615));
        setTextColor(*step.number, deepRed);
        setBordered(*step.number);
        *step.text = makeBoxLabel(this, step.textName, tr(step.caption), stepFont, step.textRect);
        setTextColor(*step.text, darkRed);
        setBordered(*step.text);
    }
}

void EntryWindow::buildRows() {
    const QFont plain = labelFont();
    const QFont bold = labelFont(true);
    // Column headers: the two long ones wrap over their narrow lists.
    nameHeader = fittedLabel(this, "Label12", tr("Name"), bold, twipsPoint(2520, 960));
    dateHeader = fittedLabel(this, "Label18", tr("Date Quit"), bold, twipsPoint(4110, 960));
    timeHeader = fittedLabel(this, "Label15", tr("Time"), bold, twipsPoint(5220, 960));
    cigarettesHeader =
        makeBoxLabel(this, "Label14", tr("Cigs per day"), bold, twipsRect(6045, 585, 540, 585),
                     Qt::AlignHCenter | Qt::AlignBottom);
    costHeader = makeBoxLabel(this, "Label13", tr("Cost per pack"), bold,
                              twipsRect(6585, 585, 600, 585), Qt::AlignHCenter | Qt::AlignBottom);
    currencyHeader = fittedLabel(this, "Label24", tr("Currency"), bold, twipsPoint(7290, 960));

    optionGroup_ = new QButtonGroup(this);
    optionGroup_->setExclusive(true);
    for (int r = 0; r < personCount; ++r) {
        auto *option = new CaptionlessRadioButton(this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(r));
        option->setGeometry(twipsRect(optionLeft, optionTop + r * optionStep, 225, optionStep));
        optionGroup_->addButton(option, r);
        rowOptions[static_cast<std::size_t>(r)] = option;
        connect(option, &QRadioButton::clicked, this, [this, r] { selectRow(r); });
    }

    struct ListPlace {
        QListWidget **list;
        const char *name;
        int left, width;
    };
    const ListPlace lists[] = {
        {&nameList, "List1", 2520, 1515}, {&dateList, "List2", 4110, 1065},
        {&timeList, "List3", 5220, 840},  {&cigarettesList, "List4", 6120, 390},
        {&costList, "List5", 6585, 540},  {&currencyList, "List6", 7290, 510},
    };
    for (const ListPlace &place : lists) {
        auto *list = new ListBox(this);
        list->setObjectName(QString::fromLatin1(place.name));
        list->setGeometry(twipsRect(place.left, listTop, place.width, listHeight));
        list->setFont(plain);
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        list->setLineWidth(1);
        list->setSpacing(0);
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // A text wider than its column ends in an ellipsis; the whole text is its tool tip.
        list->setTextElideMode(Qt::ElideRight);
        for (int r = 0; r < personCount; ++r) {
            auto *item = new QListWidgetItem(list);
            // Ten rows fill the list exactly and line up with the option buttons.
            item->setSizeHint(QSize(0, twips(listHeight) / personCount));
        }
        *place.list = list;
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!selecting_ && row >= 0 && row != model_.selectedRow())
                selectRow(row);
        });
        connect(list, &QListWidget::clicked, this,
                [this](const QModelIndex &index) { selectRow(index.row()); });
    }

    // Each list is named after the heading above it.
    const std::pair<QListWidget *, QLabel *> headed[] = {
        {nameList, nameHeader}, {dateList, dateHeader},
        {timeList, timeHeader}, {cigarettesList, cigarettesHeader},
        {costList, costHeader}, {currencyList, currencyHeader}};
    for (const auto &[list, heading] : headed)
        nameAfterLabel(list, heading);
}

void EntryWindow::buildFields() {
    const QFont plain = labelFont();
    struct Caption {
        QLabel **label;
        const char *name;
        const char *text;
        int left;
    };
    const Caption captions[] = {
        {&nameCaption, "Label8", QT_TR_NOOP("Name"), 180},
        {&dateCaption, "Label1", QT_TR_NOOP("Date Quit"), 1800},
        {&hourCaption, "Label2", QT_TR_NOOP("Hour"), 3105},
        {&minuteCaption, "Label3", QT_TR_NOOP("Minute"), 3870},
        {&secondCaption, "Label4", QT_TR_NOOP("Second"), 4605},
        {&cigarettesCaption, "Label5", QT_TR_NOOP("Cigs per day"), 5490},
        {&costCaption, "Label6", QT_TR_NOOP("Cost per pack"), 6525},
        {&currencyCaption, "Label25", QT_TR_NOOP("Currency"), 7470},
    };
    for (const Caption &caption : captions)
        *caption.label = fittedLabel(this, caption.name, tr(caption.text), plain,
                                     twipsPoint(caption.left, 4095));
    // "Cost per pack" is wider in this font than the gap to the next caption; a slightly
    // condensed face keeps the two apart.
    QFont narrow = plain;
    narrow.setStretch(QFont::SemiCondensed);
    costCaption->setFont(narrow);
    costCaption->adjustSize();

    // The limit holds for typing only: a longer name from the file shows whole and stays whole.
    nameField = new TypingLimitEdit(static_cast<int>(selectedNameLength), this);
    nameField->setObjectName(QStringLiteral("Text1(0)"));
    nameField->setGeometry(twipsRect(180, fieldTop, 1545, fieldHeight));
    refuseNonCp1252(nameField);
    nameField->installEventFilter(this);
    connect(nameField, &TypingLimitEdit::edited, this,
            [this](const QString &text) { onTyped(EntryField::Name, text); });
    nameCaption->setBuddy(nameField);

    struct Field {
        EntryComboBox **combo;
        const char *name;
        EntryField field;
        int left, width;
        QLabel *caption;
    };
    const Field fields[] = {
        {&dateField, "Combo1(0)", EntryField::Date, 1800, 1260, dateCaption},
        {&hourField, "Combo2(0)", EntryField::Hour, 3105, 750, hourCaption},
        {&minuteField, "Combo3(0)", EntryField::Minute, 3870, 750, minuteCaption},
        {&secondField, "Combo4(0)", EntryField::Second, 4605, 750, secondCaption},
        {&cigarettesField, "Combo5(0)", EntryField::Cigarettes, 5490, 750, cigarettesCaption},
        // Wider than the other number boxes, into the gap before the currency: at 750 twips a
        // cost such as "11.00" scrolled its first digit out of sight.
        {&costField, "Combo6(0)", EntryField::Cost, 6525, 885, costCaption},
        {&currencyField, "Combo7", EntryField::Currency, 7470, 780, currencyCaption},
    };
    for (const Field &f : fields) {
        auto *combo = new EntryComboBox(this);
        combo->setObjectName(QString::fromLatin1(f.name));
        combo->setGeometry(twipsRect(f.left, fieldTop, f.width, fieldHeight));
        combo->setFont(plain);
        refuseNonCp1252(combo->lineEdit());
        nameAfterLabel(combo, f.caption);
        const EntryField field = f.field;
        connect(combo, &EntryComboBox::typed, this,
                [this, field](const QString &text) { onTyped(field, text); });
        connect(combo, &EntryComboBox::picked, this,
                [this, field](const QString &text) { onPicked(field, text); });
        // What another language's form would make of a typed text must not reach the files: a
        // German "04/05/1998" would be stored as April, "2.15" read as two hundred and fifteen.
        const std::string_view refused =
            field == EntryField::Date ? refusedDateCharacters()
            : field == EntryField::Cost || field == EntryField::Cigarettes
                ? refusedNumberCharacters()
                : std::string_view();
        if (!refused.empty())
            combo->setValidator(new RefusingValidator(refused, combo));
        connect(combo, &EntryComboBox::focusEntered, this,
                [this, field] { onFieldFocused(field); });
        *f.combo = combo;
    }
}

void EntryWindow::buildButtons() {
    const QFont plain = labelFont();
    const QFont bold = labelFont(true);
    struct Button {
        QPushButton **button;
        const char *name;
        const char *text;
        int left, width;
        bool bold;
    };
    const Button buttons[] = {
        {&acceptButton, "Command1", QT_TR_NOOP("Accept"), 2340, 960, true},
        {&cancelButton, "Command2", QT_TR_NOOP("Cancel"), 3465, 960, false},
        {&helpButton, "Command3", QT_TR_NOOP("Help"), 4605, 855, false},
        {&deletePersonButton, "Command4", QT_TR_NOOP("Delete Person Above"), 5655, 1695, false},
    };
    for (const Button &b : buttons) {
        *b.button = namedButton(this, b.name, tr(b.text), b.bold ? bold : plain,
                                twipsRect(b.left, 5220, b.width, 315));
    }
    connect(acceptButton, &QPushButton::clicked, this, &EntryWindow::onAccept);
    connect(cancelButton, &QPushButton::clicked, this, &EntryWindow::onCancel);
    connect(helpButton, &QPushButton::clicked, this, &EntryWindow::onHelp);
    connect(deletePersonButton, &QPushButton::clicked, this, &EntryWindow::onDeletePersonAbove);

    priceHistoryLink =
        LinkLabel::place(this, "PriceHistoryLink", tr("Price history\u2026"), 5655, 5580);
    priceHistoryLink->setAccessibleDescription(
        tr("Lists and changes the earlier costs per pack of the selected person"));
    // The ellipsis belongs to the caption (the link opens a window), it is not a cut text.
    priceHistoryLink->setProperty("textFitEllipsisIsText", true);
    connect(priceHistoryLink, &LinkLabel::clicked, this, &EntryWindow::onPriceHistory);

    dateFormatNote = fittedLabel(this, "Label9",
                                 tr("The date format is mm/dd/yyyy. Example: April 5th, 1998, "
                                    "would be 04/05/1998."),
                                 plain, twipsPoint(855, 5895));
    timeFormatNote = fittedLabel(this, "Label11",
                                 tr("The time format is hh:mm:ss. Example: 8:30am is 08:30:00. "
                                    "8:30pm is 20:30:00."),
                                 plain, twipsPoint(930, 6120));
    formatWarning =
        fittedLabel(this, "Label10",
                    tr("If you enter a different date format this program may not be accurate."),
                    bold, twipsPoint(795, 6345));
    for (QLabel *note : {dateFormatNote, timeFormatNote, formatWarning})
        note->setAlignment(Qt::AlignCenter);
}

void EntryWindow::orderTabs() {
    // Tab runs through the fields, then the buttons, then the rows.
    QWidget *order[] = {nameField,        dateField,       hourField,  minuteField,
                        secondField,      cigarettesField, costField,  currencyField,
                        acceptButton,     cancelButton,    helpButton, deletePersonButton,
                        priceHistoryLink, rowOptions[0],   nameList,   dateList,
                        timeList,         cigarettesList,  costList,   currencyList};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void EntryWindow::fillFromModel() {
    const EntryDropDowns &lists = model_.dropDowns();
    for (EntryField field :
         {EntryField::Date, EntryField::Hour, EntryField::Minute, EntryField::Second,
          EntryField::Cigarettes, EntryField::Cost, EntryField::Currency}) {
        EntryComboBox *combo = comboOf(field);
        QStringList items;
        for (const std::string &entry : lists.of(field))
            items.append(toQt(shownEntry(field, entry)));
        combo->clear();
        combo->addItems(items);
    }
    for (int r = 0; r < personCount; ++r)
        showRow(r);

    const int row = model_.selectedRow();
    selecting_ = true;
    for (QListWidget *list : {nameList, dateList, timeList, cigarettesList, costList, currencyList})
        list->setCurrentRow(row);
    rowOptions[static_cast<std::size_t>(row)]->setChecked(true);
    selecting_ = false;
    showFields();
}

void EntryWindow::showItemText(QListWidget *list, int row, const QString &text) {
    QListWidgetItem *item = list->item(row);
    item->setText(text);
    // The list cuts what does not fit (with an ellipsis); the whole text shows as its tool tip.
    // A screen reader reads the item's whole text in any case.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->viewport()->width() - 2 * margin;
    item->setToolTip(list->fontMetrics().horizontalAdvance(text) > room ? text : QString());
}

void EntryWindow::showRow(int row) {
    const EntryRows &rows = model_.rows();
    const auto i = static_cast<std::size_t>(row);
    showItemText(nameList, row, toQt(rows.names[i]));
    showItemText(dateList, row, toQt(shownEntry(EntryField::Date, rows.dates[i])));
    showItemText(timeList, row, toQt(rows.times[i]));
    showItemText(cigarettesList, row, toQt(shownEntry(EntryField::Cigarettes, rows.cigarettes[i])));
    showItemText(costList, row, toQt(shownEntry(EntryField::Cost, rows.costs[i])));
    showItemText(currencyList, row, toQt(rows.currencies[i]));
    nameRowOption(row);
}

void EntryWindow::nameRowOption(int row) {
    // A screen reader hears whose row the button selects, as in the main window.
    const QString name = nameList->item(row)->text().trimmed();
    rowOptions[static_cast<std::size_t>(row)]->setAccessibleName(
        name.isEmpty() ? tr("Row %1, free").arg(row + 1) : tr("Row %1, %2").arg(row + 1).arg(name));
}

void EntryWindow::showFields() {
    const EntryFields &fields = model_.fields();
    nameField->showText(toQt(fields.name));
    for (EntryField field :
         {EntryField::Date, EntryField::Hour, EntryField::Minute, EntryField::Second,
          EntryField::Cigarettes, EntryField::Cost, EntryField::Currency})
        comboOf(field)->showText(toQt(shownEntry(field, fields[field])));
}

void EntryWindow::showEntry(EntryField field) {
    showItemText(listOf(field), model_.selectedRow(), toQt(shownEntry(field, model_.entry(field))));
    if (field == EntryField::Name)
        nameRowOption(model_.selectedRow());
}

// The one way to change rows, used by the option buttons, the lists and the fields gaining focus.
// The model changes first; if that throws, the highlights and the fields are left as they were.
// Then the six lists, the option button and the fields follow it.
void EntryWindow::selectRow(int row, bool focusName) {
    guarded([&] {
        // An invalid index has row -1 and ends here, before the row is used as an index into
        // rowOptions.
        if (row < 0 || row >= personCount)
            return;
        model_.selectRow(row);
        selecting_ = true;
        for (QListWidget *list :
             {nameList, dateList, timeList, cigarettesList, costList, currencyList}) {
            list->setCurrentRow(row);
            list->scrollToItem(list->item(row));
        }
        rowOptions[static_cast<std::size_t>(row)]->setChecked(true);
        selecting_ = false;
        showFields();
        // Moving the focus to the name field comes back here through eventFilter and
        // onFieldFocused. That inner call passes false, so it ends there without asking for the
        // focus again. By then selecting_ is already cleared and the fields are filled.
        if (focusName)
            nameField->setFocus();
    });
    // Needed when an exception leaves the block above between setting and clearing the flag. If it
    // stayed set, the lists would ignore every later move of the highlight by keyboard.
    selecting_ = false;
}

void EntryWindow::onFieldFocused(EntryField field) {
    // Entering a field selects the row highlighted in its list again, which copies the row into
    // the fields: after "Delete Person Above" the fields show the emptied row, so Accept cannot
    // bring the name back. The focus stays where the user put it.
    guarded([&] {
        // Asks the list that belongs to the field, for instance the time list for the minute.
        // Without a current row it gives -1, and row 0 is taken instead.
        const int highlighted = listOf(field)->currentRow();
        selectRow(highlighted < 0 ? 0 : highlighted, false);
    });
}

void EntryWindow::onTyped(EntryField field, const QString &text) {
    guarded([&] {
        model_.typeInto(field, storedEntry(field, fromQt(text)));
        showEntry(field);
    });
}

void EntryWindow::onPicked(EntryField field, const QString &text) {
    guarded([&] {
        model_.pick(field, storedEntry(field, fromQt(text)));
        showEntry(field);
        // The changed row stays in view, highlighted in the field's list.
        listOf(field)->setFocus();
    });
}

// Updates the name in the list and on the option button, but not the fields below. They keep their
// old text until one of them gains the focus or a row is selected.
void EntryWindow::onDeletePersonAbove() {
    guarded([&] {
        model_.deletePersonAbove();
        showEntry(EntryField::Name);
    });
}

void EntryWindow::onAccept() {
    if (!model_.hasName()) {
        guarded([&] { askToEndProgram(); });
        return;
    }
    try {
        // The price question is asked before the wait cursor, which only covers the writing.
        model_.accept(state_, ui_, clock_);
        showRow(model_.selectedRow());
    } catch (const std::exception &error) {
        // The table is unchanged and the message says what the files hold; the edits stay for
        // another try.
        guarded([&] {
            ui_.messageBox(acceptFailureText(error), MessageKind{Buttons::Ok, Icon::Exclamation});
        });
        return;
    }
    if (const auto &kept = model_.keptConflict()) {
        guarded([&] {
            QStringList names;
            for (const int row : kept->rows)
                names.append(toQt(state_.table[row].name));
            ui_.messageBox(
                fromQt(tr("While this window was open, the quit data of %1 was changed in the "
                          "data files by another computer or program, and here as well. The data "
                          "files keep that other version; the one you entered was kept as %2, so "
                          "that nothing is lost.")
                           .arg(names.join(QStringLiteral(", ")), toQt(kept->copyName))),
                MessageKind{Buttons::Ok, Icon::Exclamation});
        });
    }
    guarded([&] { main_.selectRowFromOtherWindow(model_.selectedRow()); });
    followed_ = true;
    close();
}

// Serves both the Cancel button and Esc. It closes without calling accept on the model; closeEvent
// still passes the selected row to the main window.
void EntryWindow::onCancel() {
    guarded([&] {
        if (model_.hasName())
            close();
        else
            askToEndProgram();
    });
}

void EntryWindow::onHelp() {
    guarded([&] {
        ui_.messageBox(entryHelpText(), MessageKind{}, translate("entry", entryHelpTitle));
    });
}

void EntryWindow::onPriceHistory() {
    guarded(
        [&] {
            const int row = model_.selectedRow();
            // The history belongs to a person in the files; a row typed here but not yet
            // accepted has no quit to count the periods from.
            if (state_.table[row].isFree()) {
                ui_.messageBox(priceHistoryNeedsPersonText,
                               MessageKind{Buttons::Ok, Icon::Exclamation});
                return;
            }
            // A child of this window: it is part of this window for the closing rule.
            showFreshWindow(priceWindow_, new PriceHistoryWindow(state_, ui_, clock_, row, this));
        },
        [&](const std::string &message) {
            ui_.messageBox(message, MessageKind{Buttons::Ok, Icon::Exclamation});
        });
}

void EntryWindow::askToEndProgram() {
    const Answer answer = ui_.messageBox(translate("entry", exitQuestionText),
                                         MessageKind{Buttons::YesNo, Icon::None});
    if (answer == Answer::Yes) {
        // Ending the program closes this window too; it must not refuse then.
        ending_ = true;
        main_.endProgram();
        return;
    }
    raise();
    activateWindow();
}

// Every way of closing passes through here, including the close calls in onAccept and onCancel and
// the window's own close button. Pressing that button without a name does nothing visible, whereas
// Cancel asks about ending the program.
void EntryWindow::closeEvent(QCloseEvent *event) {
    // Must be tested before the name: the program is ended from here precisely when there is no
    // name, and the next test would then refuse to close.
    if (ending_) {
        event->accept();
        return;
    }
    if (!model_.hasName()) {
        // Without a name there is nothing to calculate: only ending the program leaves.
        event->ignore();
        return;
    }
    // The main window follows the row selected here, also when the edits are dropped.
    if (!followed_)
        guarded([&] { main_.selectRowFromOtherWindow(model_.selectedRow()); });
    // A further close event leaves the row of the main window alone, which the user may have
    // changed by then.
    followed_ = true;
    event->accept();
}

// Acts on each activation, not just the first, and still hands the event on, so the base class
// handles it as usual.
bool EntryWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        takeMainWindowColor(main_);
    return SecondaryWindow::event(event);
}

// The result comes from the base class, so the focus event is only observed and still reaches the
// name field.
bool EntryWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == nameField && event->type() == QEvent::FocusIn)
        onFieldFocused(EntryField::Name);
    return SecondaryWindow::eventFilter(watched, event);
}

void EntryWindow::escapePressed() {
    onCancel();
}

// Maps the eight fields to six lists, since the three parts of the time share one. There is no
// default label, so a compiler can warn about an enumerator added later; Currency leaves the
// switch to reach the final return.
QListWidget *EntryWindow::listOf(EntryField field) const {
    switch (field) {
    case EntryField::Name:
        return nameList;
    case EntryField::Date:
        return dateList;
    case EntryField::Hour:
    case EntryField::Minute:
    case EntryField::Second:
        return timeList;
    case EntryField::Cigarettes:
        return cigarettesList;
    case EntryField::Cost:
        return costList;
    case EntryField::Currency:
        break;
    }
    return currencyList;
}

// The name is edited in nameField and has no combo box. Passing EntryField::Name gives the
// currency box, not null, so callers have to leave it out, as fillFromModel and showFields do.
EntryComboBox *EntryWindow::comboOf(EntryField field) const {
    switch (field) {
    case EntryField::Date:
        return dateField;
    case EntryField::Hour:
        return hourField;
    case EntryField::Minute:
        return minuteField;
    case EntryField::Second:
        return secondField;
    case EntryField::Cigarettes:
        return cigarettesField;
    case EntryField::Cost:
        return costField;
    case EntryField::Name:
    case EntryField::Currency:
        break;
    }
    return currencyField;
}

} // namespace larkwell::ui
