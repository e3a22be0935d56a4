// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/JournalModel.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/journal/Journal.h"

#include <algorithm>
#include <exception>

namespace larkwell {

namespace {

// Supplies the journal's message texts and the state behind a journal window: a draft being
// written, an index of the stored entries and the one entry on show. openJournalLink comes first,
// as it makes sure that a valid row with a name is selected and its file is there. Writing then
// runs from newEntry through the draft to addToJournal, and reading from viewJournal to
// selectDate, which share the view state and take the file name from the selected row at each
// call. File errors are caught here and end as a message box or a plain result.
constexpr MessageKind yesNoDefaultNo{Buttons::YesNo, Icon::None, true};

} // namespace

// The path is filled in after translation, so a translated text must keep its %1.
std::string journalProblemText(const std::string &fileName) {
    return withArgs(translate("journal",
                              "There was a problem trying to open the diary using WordPad or "
                              "Write. Please make sure this program exists on your computer and "
                              "that the journal, %1 also exists."),
                    {dataFilePathText(fileName)});
}

std::string noEditorText(const std::string &fileName) {
    return withArgs(translate("journal", "There was an error while trying to find the programs "
                                         "WordPad or Write.\r\rTo modify the Journal, use a word "
                                         "processor to edit the file %1"),
                    {dataFilePathText(fileName)});
}

std::string journalNotCreatedText(const std::string &fileName) {
    return withArgs(translate("journal", "The journal could not be created. Check that the file "
                                         "%1 can be written in the data folder, then try again."),
                    {dataFilePathText(fileName)});
}

std::string deleteJournalQuestionText(const std::string &name) {
    return withArgs(translate("journal", "Are you sure you want to delete the journal for %1?"),
                    {name});
}

std::string journalErasedText(const std::string &name) {
    return withArgs(translate("journal", "The contents of %1's Journal has been erased."), {name});
}

std::string journalNotSavedText(const std::string &fileName) {
    return withArgs(translate("journal", "The journal could not be saved. Check that the file %1 "
                                         "can be written, then click Add to Journal again."),
                    {dataFilePathText(fileName)});
}

std::string journalNotErasedText(const std::string &fileName) {
    return withArgs(translate("journal", "The journal could not be erased. Check that the file "
                                         "%1 can be written, then try again."),
                    {dataFilePathText(fileName)});
}

// The outer handler turns whatever else goes wrong, a failing message box included, into Failed,
// so the caller has only the result to check.
JournalLink openJournalLink(AppState &state, UiServices &ui) {
    try {
        // The row indexes the table just below and names the file, so one out of range is replaced
        // by row 0 first.
        if (state.selectedRow < 0 || state.selectedRow >= personCount)
            selectRow(state, 0);
        if (state.table[state.selectedRow].name.empty()) {
            ui.messageBox(translate("journal", journalNeedsNameText));
            return JournalLink::NoName;
        }
        const std::string name = journalFileName(state.selectedRow);
        try {
            ensureJournalFile(name, state.defaultFiles);
        } catch (const CalcError &) {
            ui.messageBox(journalNotCreatedText(name), MessageKind{Buttons::Ok, Icon::Exclamation});
            return JournalLink::Failed;
        }
        return JournalLink::Open;
    } catch (const std::exception &) {
        return JournalLink::Failed;
    }
}

JournalModel::JournalModel(const AppState &state, const Clock &clock, UiServices &ui)
    : state_(state), clock_(clock), ui_(ui) {}

// With KeepInMemory a missing journal is never created, so indexing it would throw; viewJournal
// asks here first and shows an empty list instead of an error.
bool JournalModel::missingReadsEmpty(const std::string &name) const {
    return state_.defaultFiles == DefaultFiles::KeepInMemory && dataFileMissing(name);
}

const PersonRow &JournalModel::row() const {
    return state_.table[state_.selectedRow];
}

std::string JournalModel::fileName() const {
    return journalFileName(state_.selectedRow);
}

// The new stamp is built completely before it is assigned, so a failure in the clock or the
// formatting leaves the old one whole. The result is a full date line without its line end, as
// appendJournalEntry takes it.
void JournalModel::renewStamp() noexcept {
    try {
        entryStamp_ =
            std::string(journalDatePrefix) + formatValue(clock_.now(), "mm/dd/yyyy hh:mm:ss");
    } catch (const std::exception &) {
        // A clock outside the calendar keeps the stamp it had.
    }
}

void JournalModel::load() {
    caption_ = withArgs(translate("journal", "%1's Journal"), {state_.selectedPerson.name});
    renewStamp();
    view_ = JournalView::Nothing;
}

void JournalModel::setDraft(std::string_view text) {
    draft_ = text;
}

void JournalModel::newEntry() {
    view_ = JournalView::Writing;
    try {
        quitSentence_ = withArgs(translate("journal", "I quit %1 ago."), {row().timeNotSmokedText});
    } catch (const std::exception &) {
        quitSentence_ = withArgs(translate("journal", "I quit %1 ago."), {""});
    }
    // The entry is dated when writing begins, not when it is added; addToJournal uses this stamp
    // unchanged.
    renewStamp();
    quitSentenceShown_ = true;
}

void JournalModel::insertQuitSentence() {
    draft_ += quitSentence_;
    draft_ += "\r\n";
}

void JournalModel::clearDraft() {
    draft_.clear();
}

// The draft goes in any view, but only the writing view is closed: a journal being read stays on
// show.
void JournalModel::cancelEntry() {
    draft_.clear();
    if (view_ == JournalView::Writing)
        view_ = JournalView::Nothing;
}

bool JournalModel::addToJournal(const std::function<void()> &shown) {
    try {
        // Trimming serves only this test; the draft is stored with its blanks as typed.
        if (trimBlanks(draft_).empty()) {
            ui_.messageBox(translate("journal", nothingToAddText), MessageKind{},
                           Title{applicationTitle});
            return false;
        }
        // Declared outside the try so that the handler below can still put the file's name in its
        // message.
        std::string name;
        try {
            name = fileName();
            // JournalEntryRefused is itself a CalcError, so its handler has to come first, or the
            // user would get the general "could not be saved" text instead of the reason.
            appendJournalEntry(name, entryStamp_, draft_);
        } catch (const JournalEntryRefused &refused) {
            // Stored, the entry would make the whole journal unreadable.
            ui_.messageBox(refused.what(), MessageKind{Buttons::Ok, Icon::Exclamation});
            return false;
        } catch (const CalcError &) {
            // Nothing was written; the entry stays in the box for another try.
            ui_.messageBox(journalNotSavedText(name), MessageKind{Buttons::Ok, Icon::Exclamation});
            return false;
        }
        // Cleared only once the entry is stored: a failed add keeps the text, and a second click
        // after a good one finds nothing to add.
        draft_.clear();
        if (view_ == JournalView::Writing)
            view_ = JournalView::Nothing;
        // The callback runs after the draft and view have changed and before the message, so it
        // sees the finished state.
        if (shown)
            shown();
        ui_.messageBox(translate("journal", journalUpdatedText), MessageKind{},
                       Title{translate("journal", journalUpdatedTitle)});
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool JournalModel::viewJournal() {
    view_ = JournalView::Reading;
    // Everything from the last reading is dropped before the file is opened, so a failed read
    // leaves an empty list and not another state's entries.
    index_ = JournalIndex{};
    // Goes up whenever index_ is replaced, here and in selectDate, so a changed value means that a
    // list of dates taken earlier is out of date.
    ++datesRead_;
    selectedDate_ = -1;
    shownEntry_.clear();
    try {
        std::string name;
        try {
            name = fileName();
            if (!missingReadsEmpty(name))
                index_ = indexJournal(name);
        } catch (const CalcError &) {
            ui_.messageBox(journalProblemText(name));
            return false;
        }
        // New entries are added at the end, so the last is the newest: with 3 entries, index 2 is
        // selected. An empty journal selects nothing and still counts as success.
        if (index_.count() > 0)
            selectDate(static_cast<int>(index_.count()) - 1);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void JournalModel::selectDate(int index) {
    if (index_.count() == 0)
        return;
    shownEntry_.clear();
    // An index outside the list, such as -1, clears the selection and the text without touching
    // the file.
    if (index < 0 || index >= static_cast<int>(index_.count())) {
        selectedDate_ = -1;
        return;
    }
    selectedDate_ = index;
    try {
        std::string name;
        try {
            name = fileName();
            auto entry = static_cast<std::size_t>(index);
            try {
                // A changed file is indexed again and retried once. If it changes again before the
                // second read, that JournalChanged reaches the outer CalcError handler and gives
                // the problem message.
                shownEntry_ = readJournalEntry(name, index_, entry);
            } catch (const JournalChanged &) {
                // Edited elsewhere since it was listed: the same date is looked up in the
                // journal as it is now, and the list shows the journal as it is now.
                const std::string date(index_.date(entry));
                // The date was copied beforehand because index_.date() is a view into the index
                // that this line replaces.
                index_ = indexJournal(name);
                ++datesRead_;
                // The old position is tried first because dates can repeat. With dates A, B, B and
                // the third selected, an unchanged order keeps the third, where a search would
                // stop at the second. If A was removed, position 2 is past the end and the search
                // finds the first B.
                if (entry >= index_.count() || index_.date(entry) != date) {
                    entry = 0;
                    while (entry < index_.count() && index_.date(entry) != date)
                        ++entry;
                }
                if (entry < index_.count()) {
                    selectedDate_ = static_cast<int>(entry);
                    shownEntry_ = readJournalEntry(name, index_, entry);
                } else {
                    // The date is gone from the journal; the text was already cleared above, so
                    // nothing stays selected or shown.
                    selectedDate_ = -1;
                }
            }
        } catch (const CalcError &) {
            // Changed or removed since it was listed.
            ui_.messageBox(journalProblemText(name));
        }
    } catch (const std::exception &) {
    }
}

// The index is not renewed here: edits made in the other program are noticed when selectDate next
// reads an entry, or when viewJournal runs again.
void JournalModel::editEntries() {
    try {
        if (ui_.messageBox(translate("journal", editEntriesQuestionText), yesNoDefaultNo,
                           Title{translate("journal", editEntriesTitle)}) != Answer::Yes)
            return;
        const std::string name = fileName();
        try {
            ui_.openFile(name);
        } catch (const CalcError &) {
            ui_.messageBox(noEditorText(name));
        }
    } catch (const std::exception &) {
    }
}

// Only the contents go; the file stays with zero length. The view closes before the question is
// asked, so it is closed even when the answer is No.
void JournalModel::deleteJournal() {
    view_ = JournalView::Nothing;
    try {
        const std::string &person = state_.selectedPerson.name;
        if (ui_.messageBox(deleteJournalQuestionText(person), yesNoDefaultNo,
                           Title{translate("journal", deleteJournalTitle)}) != Answer::Yes)
            return;
        const std::string name = fileName();
        try {
            emptyJournal(name);
        } catch (const CalcError &) {
            ui_.messageBox(journalNotErasedText(name), MessageKind{Buttons::Ok, Icon::Exclamation});
            return;
        }
        ui_.messageBox(journalErasedText(person));
    } catch (const std::exception &) {
    }
}

} // namespace larkwell
