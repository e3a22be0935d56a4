#include "ui/journal/JournalWindow.h"

#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/LinkLabel.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace larkwell::ui {

namespace {

constexpr int linkTop = 315;
constexpr int frameLeft = 225;
constexpr int frameWidth = 8175;

// The text boxes hold LF line ends; the journal's texts hold CR LF.
std::string fromTextBox(const QString &text) {
    std::string lf = fromQt(text);
    std::string crlf;
    crlf.reserve(lf.size() + lf.size() / 16);
    for (const char c : lf) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

} // namespace

JournalWindow::JournalWindow(const AppState &state, UiServices &ui, const Clock &clock,
                             QWidget *parent)
    : SecondaryWindow("Form6", QString(), parent), model_(state, clock, ui) {
    place({555, 795, 8625, 4215});
    setWindowColor(QColor(0xC0, 0xC0, 0xC0));

    buildControls();
    guarded([&] { model_.load(); });
    setWindowTitle(toQt(model_.caption()));
    showModel();
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::buildControls() {
    const auto link = [](QWidget *parent, const char *name, const char *text, int left, int top,
                         bool bold = false) {
        return LinkLabel::place(parent, name, QString::fromLatin1(text), left, top, bold);
    };

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(labelFont(true));
    Label2->move(twipsPoint(225, 60));

    Label6 = link(this, "Label6", "New Journal Entry", 225, linkTop);
    Label5 = link(this, "Label5", "View Journal", 1755, linkTop);
    Label9 = link(this, "Label9", "Edit / Delete Entry", 2925, linkTop);
    Label4 = link(this, "Label4", "Delete Journal", 4365, linkTop);
    Label3 = link(this, "Label3", "Return", 5625, linkTop);

    Frame1 = new QGroupBox(QStringLiteral("New Journal Entry"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(frameLeft, 810, frameWidth, 3255));
    Text2 = new QPlainTextEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twipsRect(120, 300, 7935, 2100));
    Text2->setFont(namedFont(QStringLiteral("Arial"), 9.75));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the box for the links below, as in any dialog.
    Text2->setTabChangesFocus(true);
    // The entry is stored in a Windows-1252 file.
    refuseNonCp1252(Text2->document());
    Label11 = link(Frame1, "Label11", "Click here to insert ", 120, 2520);
    Label10 = link(Frame1, "Label10", "", 120, 2520);
    Label8 = link(Frame1, "Label8", "Add to Journal", 120, 2850, true);
    Label1 = link(Frame1, "Label1", "Clear", 1560, 2850);
    Label7 = link(Frame1, "Label7", "Cancel", 2280, 2850);

    Frame2 = new QGroupBox(QStringLiteral("Click the date to view entry"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(frameLeft, 585, frameWidth, 3480));
    List1 = new QListWidget(Frame2);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(120, 300, 2175, 3030));
    List1->setFont(labelFont());
    List1->setUniformItemSizes(true);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Text1 = new QPlainTextEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(2415, 300, 5640, 3030));
    Text1->setFont(namedFont(QStringLiteral("Arial"), 9.75));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The entry is only read here: keys and the focus belong to the list of dates.
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text1->installEventFilter(this);

    connect(Label6, &LinkLabel::clicked, this, &JournalWindow::onNewEntry);
    connect(Label5, &LinkLabel::clicked, this, &JournalWindow::onViewJournal);
    connect(Label9, &LinkLabel::clicked, this, &JournalWindow::onEditEntries);
    connect(Label4, &LinkLabel::clicked, this, &JournalWindow::onDeleteJournal);
    connect(Label3, &LinkLabel::clicked, this, &QWidget::close);
    connect(Label11, &LinkLabel::clicked, this, &JournalWindow::onInsertQuitSentence);
    connect(Label10, &LinkLabel::clicked, this, &JournalWindow::onInsertQuitSentence);
    connect(Label8, &LinkLabel::clicked, this, &JournalWindow::onAddToJournal);
    connect(Label1, &LinkLabel::clicked, this, &JournalWindow::onClear);
    connect(Label7, &LinkLabel::clicked, this, &JournalWindow::onCancel);
    connect(Text2, &QPlainTextEdit::textChanged, this, &JournalWindow::onDraftEdited);
    connect(List1, &QListWidget::currentRowChanged, this, &JournalWindow::onDateChosen);
    // A click on the date already selected reads the entry again (the file may have been
    // changed in the editor meanwhile).
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (List1->row(item) == model_.selectedDate())
            onDateChosen(List1->row(item));
    });

    QWidget *order[] = {Label6,  Label5,  Label9, Label4, Label3, Text2,
                        Label11, Label10, Label8, Label1, Label7, List1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void JournalWindow::showModel() {
    showing_ = true;
    guarded([&] {
        Label2->setText(toQt(model_.entryStamp()));
        Label2->adjustSize();

        const JournalView view = model_.view();
        Frame1->setVisible(view == JournalView::Writing);
        Frame2->setVisible(view == JournalView::Reading);

        Label10->setText(toQt(model_.quitSentence()));
        Label10->adjustSize();
        Label10->move(Label11->geometry().right() + 1, Label11->y());
        Label11->setVisible(model_.quitSentenceShown());
        Label10->setVisible(model_.quitSentenceShown());

        if (fromTextBox(Text2->toPlainText()) != model_.draft()) {
            Text2->setPlainText(messageText(model_.draft()));
            Text2->moveCursor(QTextCursor::End);
        }

        if (shownDates_ != model_.dates()) {
            shownDates_ = model_.dates();
            List1->clear();
            QStringList items;
            items.reserve(static_cast<qsizetype>(shownDates_.size()));
            for (const std::string &date : shownDates_)
                items.append(toQt(date));
            List1->addItems(items);
        }
        if (List1->currentRow() != model_.selectedDate()) {
            List1->setCurrentRow(model_.selectedDate());
        }
        if (model_.selectedDate() >= 0)
            List1->scrollToItem(List1->item(model_.selectedDate()));
        const QString entry = messageText(model_.shownEntry());
        if (Text1->toPlainText() != entry)
            Text1->setPlainText(entry);
    });
    showing_ = false;
}

void JournalWindow::onNewEntry() {
    guarded([&] {
        model_.newEntry();
        showModel();
        Text2->setFocus();
    });
}

void JournalWindow::onViewJournal() {
    guarded([&] {
        {
            // A journal edited elsewhere may be long.
            WaitCursor wait;
            model_.viewJournal();
        }
        showModel();
        List1->setFocus();
    });
}

void JournalWindow::onEditEntries() {
    guarded([&] { model_.editEntries(); });
}

void JournalWindow::onDeleteJournal() {
    guarded([&] {
        model_.deleteJournal();
        showModel();
    });
}

void JournalWindow::onInsertQuitSentence() {
    guarded([&] {
        model_.insertQuitSentence();
        // Typed in at the end rather than set as a new text, so Undo can take it back.
        showing_ = true;
        QTextCursor cursor(Text2->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(toQt(model_.quitSentence()) + QLatin1Char('\n'));
        showing_ = false;
        Text2->setTextCursor(cursor);
        showModel();
        Text2->setFocus();
    });
}

void JournalWindow::onAddToJournal() {
    guarded([&] {
        const bool added = model_.addToJournal();
        showModel();
        if (!added && Frame1->isVisible())
            Text2->setFocus();
    });
}

void JournalWindow::onClear() {
    guarded([&] {
        model_.clearDraft();
        showModel();
        Text2->setFocus();
    });
}

void JournalWindow::onCancel() {
    guarded([&] {
        model_.cancelEntry();
        showModel();
    });
}

void JournalWindow::onDraftEdited() {
    if (showing_)
        return;
    guarded([&] { model_.setDraft(fromTextBox(Text2->toPlainText())); });
}

void JournalWindow::onDateChosen(int row) {
    if (showing_)
        return;
    guarded([&] {
        model_.selectDate(row);
        showModel();
    });
}

bool JournalWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::FocusIn:
            List1->setFocus();
            return true;
        default:
            break;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void JournalWindow::escapePressed() {
    if (!(Frame1->isVisible() && !model_.draft().empty()))
        close();
}

} // namespace larkwell::ui
