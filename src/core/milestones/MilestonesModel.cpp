// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/milestones/MilestonesModel.h"

#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/milestones/MilestoneExport.h"
#include "core/milestones/MilestoneReports.h"
#include "core/stats/TimeLifeSaved.h"

namespace larkwell {

// Counts from 8 to 100 quarters, so the 93 texts run from 8 / 4 = 2 through 9 / 4 = 2.25 up to 100
// / 4 = 25.
std::vector<std::string> interestRateChoices() {
    std::vector<std::string> choices;
    // Quarters are exact in binary, so counting them keeps every entry a clean number.
    for (int quarters = 8; quarters <= 100; ++quarters)
        choices.push_back(plainNumberText(quarters / 4.0));
    return choices;
}

// "Skip" takes position 0, so the text for n minutes sits at index n, up to 20.
std::vector<std::string> minutesChoices() {
    std::vector<std::string> choices = {"Skip"};
    for (int minutes = 1; minutes <= 20; ++minutes)
        choices.push_back(std::to_string(minutes));
    return choices;
}

// Decided by the first grid cell of the selected row, not by the person table the reports read; an
// empty cell means there is nobody to open the window for.
bool milestonesOpenFor(const AppState &state) {
    return !state.grid.cell(state.selectedRow, 0).empty();
}

std::string minutesNotSavedText() {
    return withArgs(translate("milestones", "The minutes per cigarette could not be saved. Check "
                                            "that the file %1 can be written and try again."),
                    {dataFilePathText(minutesFileName)});
}

std::string startDateNotSavedText() {
    return withArgs(translate("milestones", "The start date could not be saved. Check that the "
                                            "file %1 can be written and try again."),
                    {dataFilePathText(startFileName)});
}

std::string startDateRefusedText(std::string_view answer) {
    return withArgs(translate("milestones", "\"%1\" is not a date. Enter the date you started "
                                            "smoking as MM/DD/YYYY, or as MM/DD/YYYY HH:MM:SS "
                                            "with one space between the year and the hour. The "
                                            "start date stays as it was."),
                    {answer});
}

// Sets only what does not depend on a person. The minutes text comes from the selected row, so
// prepareActivation has to run before a report is built.
void MilestonesModel::load() {
    startAfterQuitTold_ = false;
    rateChoices_ = interestRateChoices();
    rateText_ = std::string(initialRateText);
    messageTitle_ = std::string(applicationTitle);
    minutesChoices_ = minutesChoices();
}

namespace {

// What the minutes field shows for a stored value: the number without blanks ("0", not "Skip").
std::string minutesFieldText(const std::string &stored) {
    try {
        return plainNumberText(val(stored));
    } catch (const CalcError &) {
        // A stored number beyond any double: the field shows it as stored, and the figures
        // that read it stop there.
        return std::string(trimBlanks(stored));
    }
}

} // namespace

void MilestonesModel::prepareActivation(const AppState &state) {
    printVisible_ = false;
    const PersonRow &row = state.table[state.selectedRow];
    intro_ = withArgs(translate("milestones", "To find a different milestone unique for %1's quit "
                                              "date and smoking habit, click an option below."),
                      {row.name});
    pensionHeading_ = translate("milestones", "Your Pension for Quitting");
    currentHeading_ = translate("milestones", "Current Quit Stats");
    minutesText_ = minutesFieldText(row.minutesPerCigarette);
}

// The order matters twice. The current stats can set smokingStartText_, which the old smoking
// stats read, so they must come first. Both stats reports also set the button visibility outright,
// so the last one built decides it, even after the schedule has failed and hidden the buttons.
void MilestonesModel::buildAll(const AppState &state, const Clock &clock, UiServices &ui) {
    buildMilestoneSchedule(state, clock);
    buildPensionReport(state);
    buildCurrentQuitStats(state, clock);
    buildOldSmokingStats(state, clock, ui);
}

void MilestonesModel::activate(const AppState &state, const Clock &clock, UiServices &ui) {
    prepareActivation(state);
    buildAll(state, clock, ui);
}

void MilestonesModel::buildMilestoneSchedule(const AppState &state, const Clock &clock) {
    builtAt_ = clock.now();
    schedule_.build(state, minutesText_, *builtAt_);
    caption_ = schedule_.caption();
    if (schedule_.failed()) {
        // The stats reports that follow show the buttons again when they complete.
        showReportButtons(false);
    }
    ++revisions_.schedule;
}

// Leaves the report buttons alone, because this report cannot fail and so has no completeness to
// pass on.
void MilestonesModel::buildPensionReport(const AppState &state) {
    pension_ = larkwell::pensionReport(state, rateText_);
    ++revisions_.pension;
}

void MilestonesModel::buildCurrentQuitStats(const AppState &state, const Clock &clock) {
    // smokingStartText_ is handed over by reference and written only when the report gets far
    // enough; if it stops earlier, the previous text stays for the old smoking stats.
    Report report = larkwell::currentQuitStats(state, minutesText_, clock.now(), smokingStartText_);
    current_ = std::move(report.lines);
    currentComplete_ = report.complete;
    showReportButtons(report.complete);
    ++revisions_.currentQuitStats;
}

void MilestonesModel::buildOldSmokingStats(const AppState &state, const Clock &clock,
                                           UiServices &ui) {
    // The list is empty while the report is built, also while its message is open.
    old_.clear();
    ++revisions_.oldSmokingStats;
    Report report =
        larkwell::oldSmokingStats(state, minutesText_, rateText_, smokingStartText_, clock.now());
    if (report.startAfterQuit && !startAfterQuitTold_) {
        startAfterQuitTold_ = true;
        ui.messageBox(translate("milestones", startAfterQuitText), MessageKind{}, messageTitle_);
    }
    old_ = std::move(report.lines);
    oldComplete_ = report.complete;
    showReportButtons(report.complete);
    ++revisions_.oldSmokingStats;
}

bool MilestonesModel::tickStartDateReminder(const AppState &state) {
    const std::string start =
        formatValue(state.table[state.selectedRow].smokingStartDateTime, "mm/dd/yyyy hh:mm:ss");
    if (start != defaultSmokingStart)
        return false;
    startDateCaption_ = translate("milestones", startDateReminderText);
    startDateBold_ = !startDateBold_;
    return true;
}

// Only the old smoking stats and the pension are given the rate text, so the schedule and the
// current stats stay as they are.
void MilestonesModel::changeRate(std::string text, const AppState &state, const Clock &clock,
                                 UiServices &ui) {
    rateText_ = std::move(text);
    buildOldSmokingStats(state, clock, ui);
    buildPensionReport(state);
}

// Stores the text without rebuilding or saving. Any later build reads it, even one started by a
// rate change.
void MilestonesModel::typeMinutes(std::string text) {
    minutesText_ = std::move(text);
}

void MilestonesModel::saveMinutes(AppState &state, UiServices &ui) const {
    try {
        (void)val(minutesText_);
    } catch (const CalcError &) {
        // A number beyond any double: nothing is stored, and the figures that read it stop.
        ui.messageBox(translate("milestones", minutesTooLargeText),
                      MessageKind{Buttons::Ok, Icon::Exclamation}, messageTitle_);
        return;
    }
    try {
        saveMinutesPerCigarette(state, minutesText_);
    } catch (const CalcError &) {
        // The row holds the new value for this session; the figures follow the field anyway.
        ui.messageBox(minutesNotSavedText(), MessageKind{Buttons::Ok, Icon::Exclamation},
                      messageTitle_);
    }
}

void MilestonesModel::chooseMinutes(std::string text, AppState &state, const Clock &clock,
                                    UiServices &ui) {
    minutesText_ = std::move(text);
    // The three lists that depend on the minutes are emptied and their revisions raised before
    // saving, since saveMinutes may open a message and the old figures would otherwise stand
    // behind it.
    schedule_.clear();
    old_.clear();
    current_.clear();
    ++revisions_.schedule;
    ++revisions_.oldSmokingStats;
    ++revisions_.currentQuitStats;
    saveMinutes(state, ui);
    buildMilestoneSchedule(state, clock);
    buildCurrentQuitStats(state, clock);
    buildOldSmokingStats(state, clock, ui);
}

std::string minutesRefusedText(std::string_view typed) {
    return withArgs(translate("milestones", "\"%1\" is not a number of minutes. Type the minutes "
                                            "one cigarette takes, such as 10 or 7.5, or choose "
                                            "Skip."),
                    {trimBlanks(typed)});
}

namespace {

// A number of minutes not below 0, or "Skip"; the list offers only some of them.
bool acceptableMinutes(std::string_view typed) {
    const std::string_view text = trimBlanks(typed);
    if (text == "Skip")
        return true;
    try {
        return toNumber(text) >= 0.0;
    } catch (const CalcError &) {
    }
    // A number too large for a double is a number all the same: storing it says so.
    try {
        (void)val(text);
        return false;
    } catch (const CalcError &) {
        return true;
    }
}

} // namespace

bool MilestonesModel::enterMinutes(AppState &state, const Clock &clock, UiServices &ui) {
    if (!acceptableMinutes(minutesText_)) {
        const std::string refused = minutesText_;
        minutesText_ = minutesFieldText(state.table[state.selectedRow].minutesPerCigarette);
        ui.messageBox(minutesRefusedText(refused), MessageKind{Buttons::Ok, Icon::Exclamation},
                      messageTitle_);
        return false;
    }
    // Everything that reads the minutes follows them, as after a choice from the list: a copy
    // or a print right after Enter never mixes the old minutes with the new, and the buttons
    // follow the rebuilt reports.
    std::string typed = minutesText_;
    chooseMinutes(std::move(typed), state, clock, ui);
    return true;
}

void MilestonesModel::pressSchedule() {
    heading_ = translate("milestones", scheduleHeadingAfterClickText);
}

bool MilestonesModel::changeStartDate(AppState &state, const Clock &clock, UiServices &ui) {
    PersonRow &row = state.table[state.selectedRow];
    // The prompt proposes and reads the date in the window's form; the file keeps its own.
    const std::string proposed =
        shownDateOf(formatValue(row.smokingStartDateTime, "mm/dd/yyyy hh:mm:ss"));
    const std::string typed = ui.inputBox(
        translate("milestones",
                  "Enter the date you started smoking. If you don't know for sure, just guess.\r\r"
                  "The date format is MM/DD/YYYY. This means that for April 5th, 1995 you would "
                  "enter 04/05/1995. If you enter another format, it won't work.\r\r"
                  "If you want to put in a start time, the format is MM/DD/YYYY HH:MM:SS with one "
                  "space between the year and the hour."),
        translate("milestones", "Enter the date you started smoking..."), proposed);
    if (typed.empty())
        return false;
    const std::string answer = fileFormOfShownDate(typed);
    try {
        // In another language than English only that language's form counts: a German
        // "04/05/1995" is not taken for April.
        if (!shownStyle().isStoredForm() && !readShownDate(typed))
            throw CalcError("not in the window's date form");
        (void)parseDateTime(answer);
    } catch (const CalcError &) {
        // A good start date is not overwritten with something no report can read.
        ui.messageBox(startDateRefusedText(typed), MessageKind{Buttons::Ok, Icon::Exclamation},
                      messageTitle_);
        return false;
    }
    // Stored as typed, which the date reading accepts.
    row.smokingStartDateTime = answer;
    try {
        writeStartFile(state.table);
    } catch (const CalcError &) {
        // The new start date holds for this session, and the reports show it.
        ui.messageBox(startDateNotSavedText(), MessageKind{Buttons::Ok, Icon::Exclamation},
                      messageTitle_);
    }
    smokingStartText_ = formatValue(answer, "mm/dd/yyyy hh:mm:ss");
    startDateCaption_ = translate("milestones", startDateCaptionText);
    startDateBold_ = false;
    startAfterQuitTold_ = false;
    buildCurrentQuitStats(state, clock);
    buildOldSmokingStats(state, clock, ui);
    return true;
}

TargetResult MilestonesModel::runTarget(TargetKind kind, const AppState &state,
                                        UiServices &ui) const {
    // The price history counts as it did when the window's figures were built.
    return runTargetCalculator(kind, state, ui, messageTitle_, builtAt_);
}

// Joins the lists as last built, without recalculating, and takes the schedule in its month-first
// form.
std::string MilestonesModel::exportText(const AppState &state) const {
    return milestonesExportText(state.selectedPerson.name, schedule_.visibleEntries(), current_,
                                old_, pension_);
}

bool MilestonesModel::print(const AppState &state, UiServices &ui) const {
    try {
        // The export text ends with a line end; the printer gets one more.
        ui.printLine(exportText(state));
        if (!ui.endDocument())
            return false; // the user cancelled the print dialog: nothing to say
    } catch (const CalcError &) {
        ui.messageBox(translate("milestones", printFailedText), MessageKind{}, messageTitle_);
        return false;
    }
    ui.messageBox(translate("milestones", printedText), MessageKind{}, messageTitle_);
    return true;
}

bool MilestonesModel::copyToClipboard(const AppState &state, UiServices &ui) const {
    try {
        ui.setClipboardText(exportText(state));
    } catch (const CalcError &) {
        return false;
    }
    ui.messageBox(translate("milestones", reportCopiedText), MessageKind{}, messageTitle_);
    return true;
}

// Empties only the schedule; the report lines, the rate and the caption are kept. The next
// activation rebuilds everything and may show the start date message again.
void MilestonesModel::close() {
    startAfterQuitTold_ = false;
    showReportButtons(false);
    schedule_.clear();
    ++revisions_.schedule;
}

void MilestonesModel::showReportButtons(bool shown) noexcept {
    printVisible_ = shown;
    copyVisible_ = shown;
}

} // namespace larkwell
