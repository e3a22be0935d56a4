// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/journal/JournalModel.h"
#include "core/state/AppState.h"

#include "ui/foundation/OutsideChanges.h"
#include "ui/foundation/SecondaryWindow.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QListView;
class QPlainTextEdit;

namespace larkwell::ui {

class LinkLabel;

// The journal window of the selected row: writes new entries, lists the dates and reads one,
// empties the journal, or hands the file to the desktop's text editor. Built afresh each time the
// main window opens it (with Qt::WA_DeleteOnClose); it closes as soon as another window of the
// program becomes active, and an entry typed but not added goes with it.
class JournalWindow : public SecondaryWindow, public OutsideChangeListener {
    Q_OBJECT
  public:
    JournalWindow(AppState &state, UiServices &ui, const Clock &clock, QWidget *parent = nullptr);
    ~JournalWindow() override;

    [[nodiscard]] const JournalModel &model() const noexcept { return model_; }

    // The journal replaced from outside: a listed journal is listed anew; an entry being written
    // stays as typed, and goes into the journal as it is then.
    void dataFilesChangedOutside(const QStringList &names) override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc is Return, unless it would throw away an entry being written.
    void escapePressed() override;
    // A closing keeps an entry that was typed and not added, for the next opening.
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildControls();
    // Shows what the model holds; touches only what changed, so the user's caret and scroll
    // positions stay where they are.
    void showModel();

    void onNewEntry();
    void onViewJournal();
    void onEditEntries();
    void onDeleteJournal();
    void onInsertQuitSentence();
    void onAddToJournal();
    void onClear();
    void onCancel();
    void onDraftEdited();
    void onDateChosen(int row);

    AppState &state_;
    int row_; // the row the window opened for
    JournalModel model_;
    bool showing_ = false;        // controls are being set from the model
    unsigned shownDatesRead_ = 0; // the model's datesRead() that the list shows
    class DateListModel;
    DateListModel *dateModel_ = nullptr;

    QLabel *entryStampLabel = nullptr;    // Label2: the entry stamp, "Date: ..."
    LinkLabel *newEntryLink = nullptr;    // Label6: link "New Journal Entry"
    LinkLabel *viewJournalLink = nullptr; // Label5: link "View Journal"
    LinkLabel *editEntriesLink =
        nullptr; // Label9: link "Edit / Delete Entry": the desktop's text editor
    LinkLabel *deleteJournalLink = nullptr; // Label4: link "Delete Journal": empties the file
    LinkLabel *returnLink = nullptr;        // Label3: link "Return": closes the window
    QGroupBox *writingFrame = nullptr;      // Frame1: "New Journal Entry": the entry being written
    QPlainTextEdit *draftEditor = nullptr;  // Text2: the entry being written
    LinkLabel *clearLink = nullptr;         // Label1: link "Clear": empties the entry
    LinkLabel *addLink = nullptr;           // Label8: link "Add to Journal" (bold)
    LinkLabel *cancelLink = nullptr; // Label7: link "Cancel": empties the entry and hides the frame
    LinkLabel *insertLink = nullptr; // Label11: link "Click here to insert "
    LinkLabel *quitSentenceLink = nullptr; // Label10: link: the quit sentence, inserted on a click
    QGroupBox *readingFrame = nullptr;     // Frame2: "Click the date to view entry"
    QListView *dateList = nullptr;         // List1: the dates of the entries in file order
    QPlainTextEdit *entryViewer =
        nullptr; // Text1: the entry shown, read-only; passes the focus to dateList
};

} // namespace larkwell::ui
