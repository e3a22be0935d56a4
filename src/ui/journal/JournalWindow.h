#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/journal/JournalModel.h"
#include "core/state/AppState.h"

#include "ui/foundation/SecondaryWindow.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace larkwell::ui {

class LinkLabel;

// The journal window of the selected row: writes new entries, lists the dates and reads one,
// empties the journal, or hands the file to the desktop's text editor. Built afresh each time the
// main window opens it (with Qt::WA_DeleteOnClose); it closes as soon as another window of the
// program becomes active, and an entry typed but not added goes with it.
class JournalWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    JournalWindow(const AppState &state, UiServices &ui, const Clock &clock,
                  QWidget *parent = nullptr);
    ~JournalWindow() override;

    [[nodiscard]] const JournalModel &model() const noexcept { return model_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc is Return, unless it would throw away an entry being written.
    void escapePressed() override;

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

    JournalModel model_;
    bool showing_ = false; // controls are being set from the model
    std::vector<std::string> shownDates_;

    QLabel *Label2 = nullptr;        // the entry stamp, "Date: ..."
    LinkLabel *Label6 = nullptr;     // link "New Journal Entry"
    LinkLabel *Label5 = nullptr;     // link "View Journal"
    LinkLabel *Label9 = nullptr;     // link "Edit / Delete Entry": the desktop's text editor
    LinkLabel *Label4 = nullptr;     // link "Delete Journal": empties the file
    LinkLabel *Label3 = nullptr;     // link "Return": closes the window
    QGroupBox *Frame1 = nullptr;     // "New Journal Entry": the entry being written
    QPlainTextEdit *Text2 = nullptr; // the entry being written
    LinkLabel *Label1 = nullptr;     // link "Clear": empties the entry
    LinkLabel *Label8 = nullptr;     // link "Add to Journal" (bold)
    LinkLabel *Label7 = nullptr;     // link "Cancel": empties the entry and hides the frame
    LinkLabel *Label11 = nullptr;    // link "Click here to insert "
    LinkLabel *Label10 = nullptr;    // link: the quit sentence, inserted on a click
    QGroupBox *Frame2 = nullptr;     // "Click the date to view entry"
    QListWidget *List1 = nullptr;    // the dates of the entries in file order
    QPlainTextEdit *Text1 = nullptr; // the entry shown, read-only; passes the focus to List1
};

} // namespace larkwell::ui
