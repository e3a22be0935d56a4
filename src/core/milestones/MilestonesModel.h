// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/milestones/MilestoneSchedule.h"
#include "core/milestones/TargetCalculators.h"
#include "core/state/AppState.h"

#include <optional>
#include <string>
#include <vector>

namespace larkwell {

// Texts of the milestones window.
inline constexpr const char *milestonesDesignCaption =
    QT_TRANSLATE_NOOP("milestones", "Milestones After Quitting Cigarettes");
inline constexpr const char *scheduleHeadingText =
    QT_TRANSLATE_NOOP("milestones", "Find a day to celebrate! Your next milestone is:");
inline constexpr const char *scheduleHeadingAfterClickText =
    QT_TRANSLATE_NOOP("milestones", "Find a day to celebrate!");
inline constexpr const char *startDateCaptionText =
    QT_TRANSLATE_NOOP("milestones", "Change Start Date");
inline constexpr const char *startDateReminderText =
    QT_TRANSLATE_NOOP("milestones", "Change Default Start Date!");
inline constexpr const char *milestonesRefusedText = QT_TRANSLATE_NOOP(
    "milestones", "Please select a displayed name for whom to collect milestones.");
inline constexpr const char *printedText = QT_TRANSLATE_NOOP(
    "milestones",
    "All information has been sent to the printer.\r\n\r\nIf you have any difficulty printing, "
    "copy the information to the clipboard, paste it into your favorite word processor and "
    "print it from there.");
inline constexpr const char *printFailedText = QT_TRANSLATE_NOOP(
    "milestones",
    "A problem occurred while trying to print. Unable to print. If you continue to have "
    "difficulty printing, copy the information to the clipboard, paste it into your favorite "
    "word processor and print it from there.");
inline constexpr const char *reportCopiedText = QT_TRANSLATE_NOOP(
    "milestones", "The clipboard is ready. Go to any word processor and click on Edit then Paste.");
// A setting that could not be stored, naming its file with the data folder's path.
[[nodiscard]] std::string minutesNotSavedText();
[[nodiscard]] std::string startDateNotSavedText();
// Why a typed minutes value is not taken.
[[nodiscard]] std::string minutesRefusedText(std::string_view typed);
inline constexpr const char *minutesTooLargeText =
    QT_TRANSLATE_NOOP("milestones", "The minutes per cigarette are too large to be stored.");
// An answer to Change Start Date that is not a date; nothing is stored.
[[nodiscard]] std::string startDateRefusedText(std::string_view answer);

// The interest rate, in percent, that the window opens with.
inline constexpr const char *initialRateText = "5";

// The entries of the interest-rate field's list: 2 to 25 in steps of 0.25.
std::vector<std::string> interestRateChoices();
// The entries of the minutes field's list: "Skip", then 1 to 20.
std::vector<std::string> minutesChoices();

// Whether the main window opens the milestones window for its selected row: only for a row
// whose name shows in the grid. Otherwise it says milestonesRefusedText.
[[nodiscard]] bool milestonesOpenFor(const AppState &state);

// Everything the milestones window shows and decides, without a window: the schedule, the three
// reports, the two setting fields, the captions and which buttons show. The window renders it
// and forwards its events here; each list carries a revision, so a window redraws only what a
// call rebuilt.
//
// Every call works for the row selected in `state` and never throws CalcError: what cannot be
// computed ends a report early or leaves milestones out, and what cannot be saved is told with a
// message.
class MilestonesModel {
  public:
    // Load: fills the fields' lists, sets the rate to "5" and the message title. Builds nothing.
    void load();

    // Activation: the steps before the builds (Print hidden, the texts that name the person,
    // the minutes field from the stored value), then the four builds in the window's order.
    void activate(const AppState &state, const Clock &clock, UiServices &ui);
    void prepareActivation(const AppState &state);
    void buildAll(const AppState &state, const Clock &clock, UiServices &ui);

    // The builders.
    void buildMilestoneSchedule(const AppState &state, const Clock &clock);
    void buildPensionReport(const AppState &state);
    void buildCurrentQuitStats(const AppState &state, const Clock &clock);
    void buildOldSmokingStats(const AppState &state, const Clock &clock, UiServices &ui);

    // The start-date reminder, once a second: while the row's start is still the default, the
    // button says so and its weight flips. True when the button changed.
    bool tickStartDateReminder(const AppState &state);

    // The interest-rate field's text was edited or chosen from its list: the old smoking stats
    // and the pension report follow it.
    void changeRate(std::string text, const AppState &state, const Clock &clock, UiServices &ui);
    // The minutes field's text as typed; it takes effect at Enter or a choice from the list.
    void typeMinutes(std::string text);
    // An entry chosen from the minutes field's list: it is stored, and the schedule and the two
    // stats reports are rebuilt (the pension report does not depend on it).
    void chooseMinutes(std::string text, AppState &state, const Clock &clock, UiServices &ui);
    // Enter in the minutes field (or leaving it): its text is stored and the schedule rebuilt.
    // Any number of minutes not below 0 is taken, in the list or not, and "Skip" stands for 0;
    // a negative number or a text that is no number is refused with a message, and the field
    // shows the stored value again. False when refused.
    bool enterMinutes(AppState &state, const Clock &clock, UiServices &ui);
    // A mouse button went down in the schedule: the selection no longer marks the next
    // milestone, and the heading says so for the rest of this opening.
    void pressSchedule();

    // Change Start Date: asks for the date, stores it as typed in the row and bvstart.dat and
    // rebuilds the two stats reports; the button then reads "Change Start Date" in normal
    // weight. False when nothing changed: the answer was empty, or it is not a date (which is
    // said, and neither the row nor the file is touched).
    bool changeStartDate(AppState &state, const Clock &clock, UiServices &ui);

    // One of the nine target calculators.
    TargetResult runTarget(TargetKind kind, const AppState &state, UiServices &ui) const;

    // The four lists as one text (see milestonesExportText).
    [[nodiscard]] std::string exportText(const AppState &state) const;
    // Print: the export text to the default printer, then a message that tells how it went.
    // True when it was printed.
    bool print(const AppState &state, UiServices &ui) const;
    // Copy To Clipboard: the export text to the clipboard and a message. False when the
    // clipboard could not be set (no message then).
    bool copyToClipboard(const AppState &state, UiServices &ui) const;

    // Any closing: Print and Copy To Clipboard hidden, the schedule emptied.
    void close();

    // What the window shows.
    [[nodiscard]] const std::string &caption() const noexcept { return caption_; }
    [[nodiscard]] const std::string &scheduleHeading() const noexcept { return heading_; }
    [[nodiscard]] const std::string &targetIntroduction() const noexcept { return intro_; }
    [[nodiscard]] const std::string &currentQuitStatsHeading() const noexcept {
        return currentHeading_;
    }
    [[nodiscard]] const std::string &pensionHeading() const noexcept { return pensionHeading_; }
    [[nodiscard]] const MilestoneSchedule &schedule() const noexcept { return schedule_; }
    [[nodiscard]] const std::vector<std::string> &scheduleEntries() const noexcept {
        return schedule_.visibleEntries();
    }
    [[nodiscard]] int selectedEntry() const noexcept { return schedule_.selectedEntry(); }
    [[nodiscard]] const std::vector<std::string> &currentQuitStats() const noexcept {
        return current_;
    }
    [[nodiscard]] const std::vector<std::string> &oldSmokingStats() const noexcept { return old_; }
    [[nodiscard]] const std::vector<std::string> &pensionReport() const noexcept {
        return pension_;
    }
    [[nodiscard]] bool currentQuitStatsComplete() const noexcept { return currentComplete_; }
    [[nodiscard]] bool oldSmokingStatsComplete() const noexcept { return oldComplete_; }
    [[nodiscard]] const std::vector<std::string> &rateChoices() const noexcept {
        return rateChoices_;
    }
    [[nodiscard]] const std::vector<std::string> &minutesFieldChoices() const noexcept {
        return minutesChoices_;
    }
    [[nodiscard]] const std::string &rateText() const noexcept { return rateText_; }
    [[nodiscard]] const std::string &minutesText() const noexcept { return minutesText_; }
    void setRateText(std::string text) { rateText_ = std::move(text); }
    [[nodiscard]] const std::string &messageTitle() const noexcept { return messageTitle_; }
    [[nodiscard]] const std::string &smokingStartText() const noexcept { return smokingStartText_; }
    [[nodiscard]] bool printVisible() const noexcept { return printVisible_; }
    [[nodiscard]] bool copyVisible() const noexcept { return copyVisible_; }
    [[nodiscard]] const std::string &startDateCaption() const noexcept { return startDateCaption_; }
    [[nodiscard]] bool startDateBold() const noexcept { return startDateBold_; }

    // Bumped whenever a list is rebuilt or emptied.
    struct Revisions {
        unsigned schedule = 0;
        unsigned currentQuitStats = 0;
        unsigned oldSmokingStats = 0;
        unsigned pension = 0;
    };
    [[nodiscard]] const Revisions &revisions() const noexcept { return revisions_; }

  private:
    void showReportButtons(bool shown) noexcept;
    void saveMinutes(AppState &state, UiServices &ui) const;

    MilestoneSchedule schedule_;
    std::optional<DateTime> builtAt_; // the clock of the last schedule
    std::vector<std::string> current_;
    std::vector<std::string> old_;
    std::vector<std::string> pension_;
    bool currentComplete_ = false;
    bool oldComplete_ = false;

    std::vector<std::string> rateChoices_;
    std::vector<std::string> minutesChoices_;
    std::string rateText_;
    std::string minutesText_;
    std::string messageTitle_;
    std::string smokingStartText_;

    std::string caption_ = translate("milestones", milestonesDesignCaption);
    std::string heading_ = translate("milestones", scheduleHeadingText);
    std::string intro_ = translate("milestones", "To find a different milestone unique for your "
                                                 "quit date and smoking habit, click an option "
                                                 "below.");
    std::string currentHeading_;
    std::string pensionHeading_;
    std::string startDateCaption_ = translate("milestones", startDateCaptionText);
    bool startDateBold_ = false;
    bool printVisible_ = false;
    bool copyVisible_ = false;
    // "Quit date is before the start date?" was shown since the window opened or the start
    // date last changed: every rebuild (each keystroke in the rate field) would repeat it.
    bool startAfterQuitTold_ = false;
    Revisions revisions_;
};

} // namespace larkwell
