// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Translate.h"

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/journal/Journal.h"
#include "core/state/AppState.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// The texts of the journal's messages.
inline constexpr const char *journalNeedsNameText =
    QT_TRANSLATE_NOOP("journal", "Please select a person above for the journal entry.");
inline constexpr const char *nothingToAddText =
    QT_TRANSLATE_NOOP("journal", "There is nothing to add!");
inline constexpr const char *journalUpdatedText =
    QT_TRANSLATE_NOOP("journal", "Journal has been updated");
inline constexpr const char *journalUpdatedTitle = QT_TRANSLATE_NOOP("journal", "Journal Update");
inline constexpr const char *editEntriesQuestionText = QT_TRANSLATE_NOOP(
    "journal",
    "To modify and delete items from the Journal this program brings up the program Write or "
    "WordPad. You can then make any changes you desire. Be sure to save your changes (as plain "
    "text) when done.\r\rProceed?");
inline constexpr const char *editEntriesTitle =
    QT_TRANSLATE_NOOP("journal", "Modifying Journal Entries");
inline constexpr const char *deleteJournalTitle = QT_TRANSLATE_NOOP("journal", "Deleting Journal!");
// "There was a problem trying to open the diary ..." naming the file with the data folder's
// path.
std::string journalProblemText(const std::string &fileName);
// "There was an error while trying to find the programs WordPad or Write. ..." naming the file
// with the data folder's path, as the user has to find it.
std::string noEditorText(const std::string &fileName);
// The main window's link could not create a missing journal.
std::string journalNotCreatedText(const std::string &fileName);
std::string deleteJournalQuestionText(const std::string &name);
std::string journalErasedText(const std::string &name);
// When an entry cannot be added or the journal cannot be emptied (a read-only file, a full
// disk): the typed entry stays where it is.
std::string journalNotSavedText(const std::string &fileName);
std::string journalNotErasedText(const std::string &fileName);

// What the main window's "Journal Entry" link found.
enum class JournalLink {
    Open,   // the journal file exists: show the journal window
    NoName, // the selected row has no name; the message has been shown
    Failed, // the file is missing and could not be created; the message has been shown
};

// The main window's "Journal Entry" link: selects row 0 when no row is selected, refuses a row
// without a name (with its message) and creates the row's journal file empty when it is missing
// (unless state.defaultFiles keeps defaults in memory), saying so when it cannot.
JournalLink openJournalLink(AppState &state, UiServices &ui);

// Which of the journal window's two frames is shown.
enum class JournalView {
    Nothing, // after loading, after an entry was added or cancelled, after Delete Journal
    Writing, // "New Journal Entry": the new-entry frame
    Reading, // "View Journal": the list of dates and the entry shown
};

// Everything the journal window computes, decides and writes, without a window. It reads the
// shared state (the selected row, its name and time not smoked) at each action and shows its
// dialogs through `ui`. Every action catches its own failures: none of them throws.
class JournalModel {
  public:
    JournalModel(const AppState &state, const Clock &clock, UiServices &ui);

    // The window opens: caption and entry stamp set, nothing shown.
    void load();

    [[nodiscard]] const std::string &caption() const noexcept { return caption_; }
    // "Date: mm/dd/yyyy hh:mm:ss", the date line of the next entry.
    [[nodiscard]] const std::string &entryStamp() const noexcept { return entryStamp_; }
    // "I quit ... ago.", shown as a link once "New Journal Entry" was clicked.
    [[nodiscard]] const std::string &quitSentence() const noexcept { return quitSentence_; }
    [[nodiscard]] bool quitSentenceShown() const noexcept { return quitSentenceShown_; }
    [[nodiscard]] JournalView view() const noexcept { return view_; }
    // The entry being written, line ends as CR LF.
    [[nodiscard]] const std::string &draft() const noexcept { return draft_; }
    // The dates listed by "View Journal", the selected one (-1: none) and the entry shown.
    [[nodiscard]] std::size_t dateCount() const noexcept { return index_.count(); }
    [[nodiscard]] std::string_view date(std::size_t i) const noexcept { return index_.date(i); }
    // All of them, copied: for a few.
    [[nodiscard]] std::vector<std::string> dates() const { return index_.dates(); }
    [[nodiscard]] int selectedDate() const noexcept { return selectedDate_; }
    // Counts the times the dates were read anew, so a view redraws its list only then.
    [[nodiscard]] unsigned datesRead() const noexcept { return datesRead_; }
    [[nodiscard]] const std::string &shownEntry() const noexcept { return shownEntry_; }
    // The selected row's journal file.
    [[nodiscard]] std::string fileName() const;

    // The user typed: the entry box now holds `text`.
    void setDraft(std::string_view text);

    // "New Journal Entry": the new-entry frame with a fresh stamp and quit sentence; the text
    // already typed stays.
    void newEntry();
    // "Click here to insert": the quit sentence and CR LF at the end of the entry.
    void insertQuitSentence();
    // "Clear" empties the entry; "Cancel" also hides the new-entry frame.
    void clearDraft();
    void cancelEntry();
    // "Add to Journal". Refuses an entry of blanks only; otherwise appends it and empties the
    // box. True when the entry was added. When the journal cannot be written, or the entry has
    // a line too long to read back, the user is told and the entry stays in the box. `shown`
    // runs once the entry has left the box and before the confirmation, so the window shows an
    // empty box behind the message.
    bool addToJournal(const std::function<void()> &shown = {});
    // "View Journal": lists the dates and shows the newest entry. False when the journal could
    // not be read (the problem message was shown).
    bool viewJournal();
    // A date of the list was selected (-1: none): shows its entry.
    void selectDate(int index);
    // "Edit / Delete Entry": asks, then hands the file to the desktop's plain-text application.
    void editEntries();
    // "Delete Journal": asks, then empties the file.
    void deleteJournal();

  private:
    [[nodiscard]] const PersonRow &row() const;
    // A journal that the link did not create because the folder is another program's.
    [[nodiscard]] bool missingReadsEmpty(const std::string &name) const;
    void renewStamp() noexcept;

    const AppState &state_;
    const Clock &clock_;
    UiServices &ui_;

    std::string caption_;
    std::string entryStamp_;
    std::string quitSentence_;
    bool quitSentenceShown_ = false;
    JournalView view_ = JournalView::Nothing;
    std::string draft_;
    JournalIndex index_; // the journal as "View Journal" read it
    unsigned datesRead_ = 0;
    int selectedDate_ = -1;
    std::string shownEntry_;
};

} // namespace larkwell
