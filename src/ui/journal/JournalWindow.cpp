// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/JournalWindow.h"

#include "core/foundation/DisplayStyle.h"
#include "core/foundation/TextFile.h"
#include "core/journal/Journal.h"
#include "ui/controls/Cp1252Input.h"
#include "ui/controls/LineLimitedEdit.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/FreedMemory.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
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

// The list of dates, one uniform row each: a journal may hold a million entries, so the rows are
// made as they are drawn, never all at once. As the program's other lists do, it reports its
// current row to a screen reader as a focus change only while it has the focus, once whatever
// moved the row is done.
class DateListView : public QListView {
  public:
    using QListView::QListView;

  protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override {
        // The list view would report a focus change for every current row set, from code too;
        // the item view below it reports none.
        QAbstractItemView::currentChanged(current, // NOLINT(bugprone-parent-virtual-call)
                                          previous);
        if (!QAccessible::isActive() || reportQueued_)
            return;
        reportQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                reportQueued_ = false;
                const QModelIndex now = currentIndex();
                if (!now.isValid() || !hasFocus() || !QAccessible::isActive())
                    return;
                QAccessibleEvent event(this, QAccessible::Focus);
                event.setChild(now.row());
                QAccessible::updateAccessibility(&event);
            },
            Qt::QueuedConnection);
    }

  private:
    bool reportQueued_ = false;
};

} // namespace

// The journal model's dates as rows, each text made when the view asks for it.
class JournalWindow::DateListModel : public QAbstractListModel {
  public:
    DateListModel(const JournalModel &model, QObject *parent)
        : QAbstractListModel(parent), model_(model) {}

    [[nodiscard]] int rowCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(model_.dateCount());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override {
        const auto row = static_cast<std::size_t>(index.row());
        if (!index.isValid() || row >= model_.dateCount())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return toQt(shownDateOf(model_.date(row))); // the file keeps its own form
        return {};
    }

    // The model read its dates anew.
    void reset() {
        beginResetModel();
        endResetModel();
    }

  private:
    const JournalModel &model_;
};

JournalWindow::JournalWindow(AppState &state, UiServices &ui, const Clock &clock, QWidget *parent)
    : SecondaryWindow("Form6", QString(), parent), state_(state), row_(state.selectedRow),
      model_(state, clock, ui) {
    place({555, 795, 8625, 4215});
    setWindowColor(buttonFace);

    buildControls();
    guarded([&] {
        model_.load();
        // An entry typed and not added when the window last closed for this row is back in
        // its box, ready to go on with.
        // It is the window's again until it closes.
        auto &kept = state_.drafts.journalEntry.at(static_cast<std::size_t>(row_));
        if (kept) {
            model_.newEntry();
            model_.setDraft(*kept);
            kept.reset();
        }
    });
    setWindowTitle(toQt(model_.caption()));
    showModel();
    if (writingFrame->isVisibleTo(this)) {
        draftEditor->moveCursor(QTextCursor::End);
        draftEditor->setFocus();
    }
}

JournalWindow::~JournalWindow() {
    returnFreedMemoryLater();
}

void JournalWindow::buildControls() {
    const auto link = [](QWidget *parent, const char *name, const QString &text, int left, int top,
                         bool bold = false) {
        return LinkLabel::place(parent, name, text, left, top, bold);
    };

    entryStampLabel = namedLabel(this, "Label2", QString(), labelFont(true));
    entryStampLabel->move(twipsPoint(225, 60));

    newEntryLink = link(this, "Label6", tr("New Journal Entry"), 225, linkTop);
    viewJournalLink = link(this, "Label5", tr("View Journal"), 1755, linkTop);
    editEntriesLink = link(this, "Label9", tr("Edit / Delete Entry"), 2925, linkTop);
    deleteJournalLink = link(this, "Label4", tr("Delete Journal"), 4365, linkTop);
    returnLink = link(this, "Label3", tr("Return"), 5625, linkTop);

    writingFrame = new QGroupBox(tr("New Journal Entry"), this);
    writingFrame->setObjectName(QStringLiteral("Frame1"));
    writingFrame->setGeometry(twipsRect(frameLeft, 810, frameWidth, 3255));
    draftEditor = new LineLimitedEdit(TextFile::maxLineLength, writingFrame);
    draftEditor->setObjectName(QStringLiteral("Text2"));
    draftEditor->setGeometry(twipsRect(120, 300, 7935, 2100));
    draftEditor->setFont(namedFont(QStringLiteral("Arial"), 9.75));
    draftEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    draftEditor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the box for the links below, as in any dialog.
    draftEditor->setTabChangesFocus(true);
    // The entry is stored in a Windows-1252 file.
    refuseNonCp1252(draftEditor);
    insertLink = link(writingFrame, "Label11", tr("Click here to insert "), 120, 2520);
    quitSentenceLink = link(writingFrame, "Label10", QString(), 120, 2520);
    addLink = link(writingFrame, "Label8", tr("Add to Journal"), 120, 2850, true);
    clearLink = link(writingFrame, "Label1", tr("Clear"), 1560, 2850);
    cancelLink = link(writingFrame, "Label7", tr("Cancel"), 2280, 2850);

    readingFrame = new QGroupBox(tr("Click the date to view entry"), this);
    readingFrame->setObjectName(QStringLiteral("Frame2"));
    readingFrame->setGeometry(twipsRect(frameLeft, 585, frameWidth, 3480));
    dateList = new DateListView(readingFrame);
    dateModel_ = new DateListModel(model_, dateList);
    dateList->setModel(dateModel_);
    dateList->setObjectName(QStringLiteral("List1"));
    dateList->setGeometry(twipsRect(120, 300, 2175, 3030));
    dateList->setFont(labelFont());
    dateList->setUniformItemSizes(true);
    dateList->setSelectionMode(QAbstractItemView::SingleSelection);
    dateList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    entryViewer = new QPlainTextEdit(readingFrame);
    entryViewer->setObjectName(QStringLiteral("Text1"));
    entryViewer->setGeometry(twipsRect(2415, 300, 5640, 3030));
    entryViewer->setFont(namedFont(QStringLiteral("Arial"), 9.75));
    entryViewer->setReadOnly(true);
    entryViewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The entry is only read here, but a keyboard user moves into it to scroll a long one and
    // to select from it; Tab leaves it again.
    entryViewer->setFocusPolicy(Qt::StrongFocus);
    entryViewer->setTabChangesFocus(true);
    entryViewer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    entryViewer->installEventFilter(this);

    // For a screen reader: the panes' names, and what the links do where their captions do not
    // say it.
    dateList->setAccessibleName(tr("Dates of the entries"));
    entryViewer->setAccessibleName(tr("Journal entry"));
    draftEditor->setAccessibleName(tr("New journal entry"));
    editEntriesLink->setAccessibleDescription(tr("Opens the journal file in the text editor"));
    returnLink->setAccessibleDescription(tr("Closes the journal"));
    insertLink->setAccessibleDescription(tr("Inserts the sentence beside it into the entry"));
    quitSentenceLink->setAccessibleDescription(tr("Inserts this sentence into the entry"));
    cancelLink->setAccessibleDescription(tr("Drops the new entry"));

    connect(newEntryLink, &LinkLabel::clicked, this, &JournalWindow::onNewEntry);
    connect(viewJournalLink, &LinkLabel::clicked, this, &JournalWindow::onViewJournal);
    connect(editEntriesLink, &LinkLabel::clicked, this, &JournalWindow::onEditEntries);
    connect(deleteJournalLink, &LinkLabel::clicked, this, &JournalWindow::onDeleteJournal);
    connect(returnLink, &LinkLabel::clicked, this, &QWidget::close);
    connect(insertLink, &LinkLabel::clicked, this, &JournalWindow::onInsertQuitSentence);
    connect(quitSentenceLink, &LinkLabel::clicked, this, &JournalWindow::onInsertQuitSentence);
    connect(addLink, &LinkLabel::clicked, this, &JournalWindow::onAddToJournal);
    connect(clearLink, &LinkLabel::clicked, this, &JournalWindow::onClear);
    connect(cancelLink, &LinkLabel::clicked, this, &JournalWindow::onCancel);
    connect(draftEditor, &QPlainTextEdit::textChanged, this, &JournalWindow::onDraftEdited);
    connect(dateList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                onDateChosen(current.isValid() ? current.row() : -1);
            });
    // A click on the date already selected reads the entry again (the file may have been
    // changed in the editor meanwhile).
    connect(dateList, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == model_.selectedDate())
            onDateChosen(index.row());
    });

    QWidget *order[] = {newEntryLink, viewJournalLink, editEntriesLink, deleteJournalLink,
                        returnLink,   draftEditor,     insertLink,      quitSentenceLink,
                        addLink,      clearLink,       cancelLink,      dateList,
                        entryViewer};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void JournalWindow::showModel() {
    showing_ = true;
    guarded([&] {
        // The stamp goes into the file as it stands; the label shows its date in the window's
        // form.
        const std::string &stamp = model_.entryStamp();
        const std::string_view prefix = journalDatePrefix;
        entryStampLabel->setText(toQt(
            stamp.starts_with(prefix)
                ? std::string(prefix) + shownDateOf(std::string_view(stamp).substr(prefix.size()))
                : stamp));
        entryStampLabel->adjustSize();

        const JournalView view = model_.view();
        writingFrame->setVisible(view == JournalView::Writing);
        readingFrame->setVisible(view == JournalView::Reading);

        quitSentenceLink->setText(toQt(model_.quitSentence()));
        quitSentenceLink->adjustSize();
        quitSentenceLink->move(insertLink->geometry().right() + 1, insertLink->y());
        insertLink->setVisible(model_.quitSentenceShown());
        quitSentenceLink->setVisible(model_.quitSentenceShown());

        if (fromTextBox(draftEditor->toPlainText()) != model_.draft()) {
            draftEditor->setPlainText(messageText(model_.draft()));
            draftEditor->moveCursor(QTextCursor::End);
        }

        if (shownDatesRead_ != model_.datesRead()) {
            shownDatesRead_ = model_.datesRead();
            dateModel_->reset();
        }
        const QModelIndex selected = dateModel_->index(model_.selectedDate(), 0);
        if (dateList->currentIndex() != selected)
            dateList->setCurrentIndex(selected);
        if (selected.isValid())
            dateList->scrollTo(selected);
        const QString entry = messageText(model_.shownEntry());
        if (entryViewer->toPlainText() != entry)
            entryViewer->setPlainText(entry);
    });
    showing_ = false;
}

void JournalWindow::onNewEntry() {
    guarded([&] {
        model_.newEntry();
        showModel();
        draftEditor->setFocus();
    });
}

void JournalWindow::dataFilesChangedOutside(const QStringList &names) {
    if (!names.contains(QString::fromStdString(model_.fileName())) ||
        model_.view() != JournalView::Reading)
        return;
    guarded([&] {
        {
            const WaitCursor wait;
            model_.viewJournal();
        }
        showModel();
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
        dateList->setFocus();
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
        QTextCursor cursor(draftEditor->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(toQt(model_.quitSentence()) + QLatin1Char('\n'));
        showing_ = false;
        draftEditor->setTextCursor(cursor);
        showModel();
        draftEditor->setFocus();
    });
}

void JournalWindow::onAddToJournal() {
    guarded([&] {
        const bool added = model_.addToJournal([this] { showModel(); });
        showModel();
        if (!added && writingFrame->isVisible())
            draftEditor->setFocus();
    });
}

void JournalWindow::onClear() {
    guarded([&] {
        model_.clearDraft();
        showModel();
        draftEditor->setFocus();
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
    guarded([&] { model_.setDraft(fromTextBox(draftEditor->toPlainText())); });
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
    if (watched == entryViewer) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Reading keys move and select; nothing typed reaches the entry.
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
                (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void JournalWindow::escapePressed() {
    close(); // what was typed stays for the next opening
}

void JournalWindow::closeEvent(QCloseEvent *event) {
    guarded([&] {
        auto &draft = state_.drafts.journalEntry.at(static_cast<std::size_t>(row_));
        if (model_.draft().empty())
            draft.reset();
        else
            draft = model_.draft();
    });
    SecondaryWindow::closeEvent(event);
}

} // namespace larkwell::ui
