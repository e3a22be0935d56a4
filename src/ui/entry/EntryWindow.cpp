#include "ui/entry/EntryWindow.h"

#include "core/foundation/CalcError.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/EntryComboBox.h"
#include "ui/foundation/FocusMark.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/TypingLimitEdit.h"
#include "ui/foundation/WaitCursor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace larkwell::ui {

namespace {

constexpr int listTop = 1170;
constexpr int listHeight = 1980;
constexpr int optionLeft = 2295;
constexpr int optionTop = 1185;
constexpr int optionStep = 195;
constexpr int fieldTop = 4320;
constexpr int fieldHeight = 315;

const QColor darkRed(0x80, 0x00, 0x00);

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                  int left, int top) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(twipsPoint(left, top));
    label->adjustSize();
    return label;
}

// A label of a fixed size, with the text centred in it.
QLabel *makeBoxLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                     const QRect &geometry, Qt::Alignment alignment = Qt::AlignCenter) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

} // namespace

EntryWindow::EntryWindow(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
                         QWidget *parent)
    : SecondaryWindow("Form2", QStringLiteral("LARKWELL - Entering Your Quit Date"), parent),
      state_(state), ui_(ui), main_(main) {
    place({735, 345, 8355, 6615});
    setWindowColor(QColor(0xC0, 0xC0, 0xC0));

    buildControls();

    // The picture is optional: without it the background colour shows. Loaded as the other
    // windows load it, so that a FIFO or a device under its name cannot block the window.
    loadPicture(QStringLiteral("clouds.bmp"));

    guarded([&] { model_.load(state_.table, state_.selectedRow, clock); });
    fillFromModel();
    Text1_0->setFocus();
}

EntryWindow::~EntryWindow() = default;

void EntryWindow::buildControls() {
    const QFont plain = labelFont();
    const QFont bold = labelFont(true);
    const QFont stepFont = namedFont(QStringLiteral("Arial"), 9.75, true);
    const QFont numberFont = namedFont(QStringLiteral("Arial"), 24, true);

    Label7 = makeLabel(
        this, "Label7",
        QStringLiteral("Enter quit dates (past, present or future). You MUST enter a name!"), bold,
        900, 150);
    Label7->setAlignment(Qt::AlignCenter);

    Label23 =
        makeBoxLabel(this, "Label23", QStringLiteral("As easy as 1-2-3!"),
                     namedFont(QStringLiteral("Arial"), 12, true), twipsRect(135, 720, 1860, 735));
    setTextColor(Label23, darkRed);
    Label23->setAutoFillBackground(true);
    {
        QPalette pal = Label23->palette();
        pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        Label23->setPalette(pal);
    }
    setBordered(Label23);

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
        {&Label20, "Label20", "1", 135, 1620, &Label16, "Label16", "Select a row here -->",
         twipsRect(540, 1620, 1500, 600)},
        {&Label21, "Label21", "2", 90, 3375, &Label17, "Label17", "...to put the new info here...",
         twipsRect(540, 3375, 1815, 600)},
        {&Label22, "Label22", "3", 135, 4995, &Label19, "Label19", "...when done click here! -->",
         twipsRect(585, 5085, 1635, 600)},
    };
    for (const Step &step : steps) {
        *step.number =
            makeBoxLabel(this, step.numberName, QString::fromLatin1(step.digit), numberFont,
                         twipsRect(step.numberLeft, step.numberTop, 330, 615));
        setTextColor(*step.number, QColor(0xFF, 0x00, 0x00));
        setBordered(*step.number);
        *step.text = makeBoxLabel(this, step.textName, QString::fromLatin1(step.caption), stepFont,
                                  step.textRect);
        setTextColor(*step.text, darkRed);
        setBordered(*step.text);
    }

    // Column headers: the two long ones wrap over their narrow lists.
    Label12 = makeLabel(this, "Label12", QStringLiteral("Name"), bold, 2520, 960);
    Label18 = makeLabel(this, "Label18", QStringLiteral("Date Quit"), bold, 4110, 960);
    Label15 = makeLabel(this, "Label15", QStringLiteral("Time"), bold, 5220, 960);
    Label14 = makeBoxLabel(this, "Label14", QStringLiteral("Cigs per day"), bold,
                           twipsRect(6045, 585, 540, 585), Qt::AlignHCenter | Qt::AlignBottom);
    Label13 = makeBoxLabel(this, "Label13", QStringLiteral("Cost per pack"), bold,
                           twipsRect(6585, 585, 600, 585), Qt::AlignHCenter | Qt::AlignBottom);
    Label24 = makeLabel(this, "Label24", QStringLiteral("Currency"), bold, 7290, 960);

    optionGroup_ = new QButtonGroup(this);
    optionGroup_->setExclusive(true);
    for (int r = 0; r < personCount; ++r) {
        auto *option = new CaptionlessRadioButton(this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(r));
        option->setGeometry(twipsRect(optionLeft, optionTop + r * optionStep, 225, optionStep));
        option->setAccessibleName(QStringLiteral("Row %1").arg(r + 1));
        optionGroup_->addButton(option, r);
        Option1[static_cast<std::size_t>(r)] = option;
        connect(option, &QRadioButton::clicked, this, [this, r] { selectRow(r); });
    }

    struct ListPlace {
        QListWidget **list;
        const char *name;
        int left, width;
    };
    const ListPlace lists[] = {
        {&List1, "List1", 2520, 1515}, {&List2, "List2", 4110, 1065}, {&List3, "List3", 5220, 840},
        {&List4, "List4", 6120, 390},  {&List5, "List5", 6585, 540},  {&List6, "List6", 7290, 510},
    };
    for (const ListPlace &place : lists) {
        auto *list = new QListWidget(this);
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
        list->setTextElideMode(Qt::ElideNone);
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

    struct Caption {
        QLabel **label;
        const char *name;
        const char *text;
        int left;
    };
    const Caption captions[] = {
        {&Label8, "Label8", "Name", 180},           {&Label1, "Label1", "Date Quit", 1800},
        {&Label2, "Label2", "Hour", 3105},          {&Label3, "Label3", "Minute", 3870},
        {&Label4, "Label4", "Second", 4605},        {&Label5, "Label5", "Cigs per day", 5490},
        {&Label6, "Label6", "Cost per pack", 6525}, {&Label25, "Label25", "Currency", 7470},
    };
    for (const Caption &caption : captions)
        *caption.label = makeLabel(this, caption.name, QString::fromLatin1(caption.text), plain,
                                   caption.left, 4095);
    // "Cost per pack" is wider in this font than the gap to the next caption; a slightly
    // condensed face keeps the two apart.
    QFont narrow = plain;
    narrow.setStretch(QFont::SemiCondensed);
    Label6->setFont(narrow);
    Label6->adjustSize();

    // The limit holds for typing only: a longer name from the file shows whole and stays whole.
    Text1_0 = new TypingLimitEdit(static_cast<int>(selectedNameLength), this);
    Text1_0->setObjectName(QStringLiteral("Text1(0)"));
    Text1_0->setGeometry(twipsRect(180, fieldTop, 1545, fieldHeight));
    refuseNonCp1252(Text1_0);
    Text1_0->installEventFilter(this);
    connect(Text1_0, &TypingLimitEdit::edited, this,
            [this](const QString &text) { onTyped(EntryField::Name, text); });
    Label8->setBuddy(Text1_0);

    struct Field {
        EntryComboBox **combo;
        const char *name;
        EntryField field;
        int left, width;
        QLabel *caption;
    };
    const Field fields[] = {
        {&Combo1_0, "Combo1(0)", EntryField::Date, 1800, 1260, Label1},
        {&Combo2_0, "Combo2(0)", EntryField::Hour, 3105, 750, Label2},
        {&Combo3_0, "Combo3(0)", EntryField::Minute, 3870, 750, Label3},
        {&Combo4_0, "Combo4(0)", EntryField::Second, 4605, 750, Label4},
        {&Combo5_0, "Combo5(0)", EntryField::Cigarettes, 5490, 750, Label5},
        {&Combo6_0, "Combo6(0)", EntryField::Cost, 6525, 750, Label6},
        {&Combo7, "Combo7", EntryField::Currency, 7470, 780, Label25},
    };
    for (const Field &f : fields) {
        auto *combo = new EntryComboBox(this);
        combo->setObjectName(QString::fromLatin1(f.name));
        combo->setGeometry(twipsRect(f.left, fieldTop, f.width, fieldHeight));
        combo->setFont(plain);
        refuseNonCp1252(combo->lineEdit());
        f.caption->setBuddy(combo);
        const EntryField field = f.field;
        connect(combo, &EntryComboBox::typed, this,
                [this, field](const QString &text) { onTyped(field, text); });
        connect(combo, &EntryComboBox::picked, this,
                [this, field](const QString &text) { onPicked(field, text); });
        connect(combo, &EntryComboBox::focusEntered, this,
                [this, field] { onFieldFocused(field); });
        *f.combo = combo;
    }

    struct Button {
        QPushButton **button;
        const char *name;
        const char *text;
        int left, width;
        bool bold;
    };
    const Button buttons[] = {
        {&Command1, "Command1", "Accept", 2340, 960, true},
        {&Command2, "Command2", "Cancel", 3465, 960, false},
        {&Command3, "Command3", "Help", 4605, 855, false},
        {&Command4, "Command4", "Delete Person Above", 5655, 1695, false},
    };
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(twipsRect(b.left, 5220, b.width, 315));
        button->setFont(b.bold ? bold : plain);
        // Enter presses the focused button, as Space does; it never presses another one.
        button->setAutoDefault(true);
        *b.button = button;
    }
    connect(Command1, &QPushButton::clicked, this, &EntryWindow::onAccept);
    connect(Command2, &QPushButton::clicked, this, &EntryWindow::onCancel);
    connect(Command3, &QPushButton::clicked, this, &EntryWindow::onHelp);
    connect(Command4, &QPushButton::clicked, this, &EntryWindow::onDeletePersonAbove);

    Label9 = makeLabel(this, "Label9",
                       QStringLiteral("The date format is mm/dd/yyyy. Example: April 5th, 1998, "
                                      "would be 04/05/1998."),
                       plain, 855, 5895);
    Label11 = makeLabel(this, "Label11",
                        QStringLiteral("The time format is hh:mm:ss. Example: 8:30am is 08:30:00. "
                                       "8:30pm is 20:30:00."),
                        plain, 930, 6120);
    Label10 = makeLabel(
        this, "Label10",
        QStringLiteral("If you enter a different date format this program may not be accurate."),
        bold, 795, 6345);
    for (QLabel *note : {Label9, Label11, Label10})
        note->setAlignment(Qt::AlignCenter);

    // Tab runs through the fields, then the buttons, then the rows.
    QWidget *order[] = {Text1_0, Combo1_0, Combo2_0, Combo3_0, Combo4_0, Combo5_0,   Combo6_0,
                        Combo7,  Command1, Command2, Command3, Command4, Option1[0], List1,
                        List2,   List3,    List4,    List5,    List6};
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
            items.append(toQt(entry));
        combo->clear();
        combo->addItems(items);
    }
    for (int r = 0; r < personCount; ++r)
        showRow(r);

    const int row = model_.selectedRow();
    selecting_ = true;
    for (QListWidget *list : {List1, List2, List3, List4, List5, List6})
        list->setCurrentRow(row);
    Option1[static_cast<std::size_t>(row)]->setChecked(true);
    selecting_ = false;
    showFields();
}

void EntryWindow::showRow(int row) {
    const EntryRows &rows = model_.rows();
    const auto i = static_cast<std::size_t>(row);
    List1->item(row)->setText(toQt(rows.names[i]));
    List2->item(row)->setText(toQt(rows.dates[i]));
    List3->item(row)->setText(toQt(rows.times[i]));
    List4->item(row)->setText(toQt(rows.cigarettes[i]));
    List5->item(row)->setText(toQt(rows.costs[i]));
    List6->item(row)->setText(toQt(rows.currencies[i]));
}

void EntryWindow::showFields() {
    const EntryFields &fields = model_.fields();
    Text1_0->showText(toQt(fields.name));
    for (EntryField field :
         {EntryField::Date, EntryField::Hour, EntryField::Minute, EntryField::Second,
          EntryField::Cigarettes, EntryField::Cost, EntryField::Currency})
        comboOf(field)->showText(toQt(fields[field]));
}

void EntryWindow::showEntry(EntryField field) {
    listOf(field)->item(model_.selectedRow())->setText(toQt(model_.entry(field)));
}

void EntryWindow::selectRow(int row, bool focusName) {
    guarded([&] {
        if (row < 0 || row >= personCount)
            return;
        model_.selectRow(row);
        selecting_ = true;
        for (QListWidget *list : {List1, List2, List3, List4, List5, List6}) {
            list->setCurrentRow(row);
            list->scrollToItem(list->item(row));
        }
        Option1[static_cast<std::size_t>(row)]->setChecked(true);
        selecting_ = false;
        showFields();
        if (focusName)
            Text1_0->setFocus();
    });
    selecting_ = false;
}

void EntryWindow::onFieldFocused(EntryField field) {
    // Entering a field selects the row highlighted in its list again, which copies the row into
    // the fields: after "Delete Person Above" the fields show the emptied row, so Accept cannot
    // bring the name back. The focus stays where the user put it.
    guarded([&] {
        const int highlighted = listOf(field)->currentRow();
        selectRow(highlighted < 0 ? 0 : highlighted, false);
    });
}

void EntryWindow::onTyped(EntryField field, const QString &text) {
    guarded([&] {
        model_.typeInto(field, fromQt(text));
        showEntry(field);
    });
}

void EntryWindow::onPicked(EntryField field, const QString &text) {
    guarded([&] {
        model_.pick(field, fromQt(text));
        showEntry(field);
        // The changed row stays in view, highlighted in the field's list.
        listOf(field)->setFocus();
    });
}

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
        {
            WaitCursor wait;
            model_.accept(state_);
        }
        showRow(model_.selectedRow());
    } catch (const std::exception &error) {
        // The table is unchanged and the message says what the files hold; the edits stay for
        // another try.
        guarded([&] {
            ui_.messageBox(acceptFailureText(error), MessageKind{Buttons::Ok, Icon::Exclamation});
        });
        return;
    }
    guarded([&] { main_.selectRowFromOtherWindow(model_.selectedRow()); });
    followed_ = true;
    close();
}

void EntryWindow::onCancel() {
    guarded([&] {
        if (model_.hasName())
            close();
        else
            askToEndProgram();
    });
}

void EntryWindow::onHelp() {
    guarded([&] { ui_.messageBox(entryHelpText(), MessageKind{}, std::string(entryHelpTitle)); });
}

void EntryWindow::askToEndProgram() {
    const Answer answer = ui_.messageBox(exitQuestionText, MessageKind{Buttons::YesNo, Icon::None});
    if (answer == Answer::Yes) {
        // Ending the program closes this window too; it must not refuse then.
        ending_ = true;
        main_.endProgram();
        return;
    }
    raise();
    activateWindow();
}

void EntryWindow::closeEvent(QCloseEvent *event) {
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
    followed_ = true;
    event->accept();
}

bool EntryWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        takeMainWindowColor(main_);
    return SecondaryWindow::event(event);
}

bool EntryWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1_0 && event->type() == QEvent::FocusIn)
        onFieldFocused(EntryField::Name);
    return SecondaryWindow::eventFilter(watched, event);
}

void EntryWindow::escapePressed() {
    onCancel();
}

QListWidget *EntryWindow::listOf(EntryField field) const {
    switch (field) {
    case EntryField::Name:
        return List1;
    case EntryField::Date:
        return List2;
    case EntryField::Hour:
    case EntryField::Minute:
    case EntryField::Second:
        return List3;
    case EntryField::Cigarettes:
        return List4;
    case EntryField::Cost:
        return List5;
    case EntryField::Currency:
        break;
    }
    return List6;
}

EntryComboBox *EntryWindow::comboOf(EntryField field) const {
    switch (field) {
    case EntryField::Date:
        return Combo1_0;
    case EntryField::Hour:
        return Combo2_0;
    case EntryField::Minute:
        return Combo3_0;
    case EntryField::Second:
        return Combo4_0;
    case EntryField::Cigarettes:
        return Combo5_0;
    case EntryField::Cost:
        return Combo6_0;
    case EntryField::Name:
    case EntryField::Currency:
        break;
    }
    return Combo7;
}

} // namespace larkwell::ui
