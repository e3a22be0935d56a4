// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/QuitAttempts.h"

#include "core/cravings/CravingFiles.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateText.h"
#include "core/foundation/NumberFormat.h"
#include "core/foundation/NumberReading.h"
#include "core/foundation/TextFile.h"
#include "core/stats/ElapsedText.h"
#include "core/stats/QuitFigures.h"

#include <cmath>
#include <optional>

namespace larkwell {
namespace {

// Works out the figures of a quit attempt and logs cravings, including the slip that ends one
// attempt and begins the next. closeAttempt computes the figures, which attemptTexts turns into
// display text and logCraving stores. For a new attempt, logCraving first checks, then prepares
// backups, then writes the cravings file, the attempts file and the people and currency files in
// that order, and changes the state last. When a later write fails, undoAndThrow puts the earlier
// files back from those backups.
const char *const unchangedText = " Nothing was changed.";

// Puts both files back; says so in the message when one of them could not be.
[[noreturn]] void undoAndThrow(FileBackup &cravings, std::optional<FileBackup> &attempts,
                               const std::string &message) {
    bool restored = cravings.restore();
    // There is a backup of the attempts file only when an attempt was ended. The restore stands
    // left of the && so that it runs even when the cravings file could not be put back.
    if (attempts)
        restored = attempts->restore() && restored;
    if (!restored)
        throw CalcError(message + " The slip may have been logged all the same.");
    throw CalcError(message + unchangedText);
}

} // namespace

QuitAttempt closeAttempt(const PersonRow &person, int row, DateTime now) {
    QuitAttempt attempt;
    attempt.row = row;
    attempt.quitMoment = quitMomentOf(person.quitDate, person.quitTime);
    attempt.endMoment = now;
    // Negative if the quit moment lay after now; currentAttempt and logCraving both compare the
    // two before they call.
    attempt.seconds = dateDiff(DateUnit::Second, attempt.quitMoment, now);
    attempt.cigarettesNotSmoked = cigarettesNotSmoked(attempt.seconds, person.cigarettesPerDay);
    // The money comes from the unrounded number of cigarettes. attemptTexts rounds that number
    // down for display only, so 412.7 is shown as 412 while the money still covers the 0.7.
    attempt.moneySaved = moneySaved(attempt.cigarettesNotSmoked, val(person.costPerPack));
    // Trimming only decides whether there is a symbol at all; a symbol that is kept goes in with
    // its blanks. The result is UTF-8, as attemptTexts needs to put it before the amount.
    attempt.currencySymbol =
        trimBlanks(person.currencySymbol).empty() ? "$" : cp1252ToUtf8(person.currencySymbol);
    return attempt;
}

AttemptTexts attemptTexts(const QuitAttempt &attempt) {
    AttemptTexts texts;
    texts.time = std::string(trimBlanks(elapsedText(attempt.quitMoment, attempt.endMoment)));
    texts.cigarettes = plainNumberText(std::floor(attempt.cigarettesNotSmoked));
    texts.money = attempt.currencySymbol + formatValue(attempt.moneySaved, "##,##0.00");
    return texts;
}

void logCraving(AppState &state, const CravingRecord &record, SlipAnswer answer) {
    if (!record.slip || answer == SlipAnswer::KeepQuitDate) {
        appendCraving(record);
        return;
    }

    // Everything that can be refused is refused before the first file changes.
    if (const std::optional<std::string> problem = cravingProblem(record))
        throw CalcError(*problem);
    const PersonRow &person = state.table[record.row];
    std::optional<QuitAttempt> ended;
    try {
        // With a quit moment after the slip, ended stays empty, and the attempts file is then
        // neither backed up nor written.
        if (quitMomentOf(person.quitDate, person.quitTime) <= record.moment)
            ended = closeAttempt(person, record.row, record.moment);
    } catch (const CalcError &) {
        throw CalcError("The current attempt cannot be ended, because its figures cannot be "
                        "calculated. Please correct the quit data." +
                        std::string(unchangedText));
    }
    // The new date goes into a copy, so every throw below leaves state.table as it was.
    PersonTable written = state.table;
    written[record.row].quitDate = formatValue(record.moment, "mm/dd/yyyy");
    written[record.row].quitTime = formatValue(record.moment, "hh:mm:ss");

    // The files as they are, staged for putting back, so that undoing needs renames alone.
    std::optional<FileBackup> cravings;
    std::optional<FileBackup> attempts;
    try {
        cravings.emplace(cravingsFileName(record.row));
        // Prepared before the first write, so that a backup that cannot be staged stops the slip
        // while the files are still unchanged.
        cravings->prepareRestore();
        if (ended) {
            attempts.emplace(attemptsFileName(record.row));
            attempts->prepareRestore();
        }
    } catch (const CalcError &error) {
        throw CalcError(std::string("The slip could not be logged: ") + error.what() +
                        unchangedText);
    }
    try {
        appendCraving(record);
    } catch (const CalcError &error) {
        // Nothing is restored here: this is the first write, and the message relies on a failed
        // append leaving its file as it was.
        throw CalcError(std::string("The slip could not be logged: ") + error.what() +
                        unchangedText);
    }
    try {
        if (ended)
            appendAttempt(*ended);
    } catch (const CalcError &error) {
        undoAndThrow(*cravings, attempts,
                     std::string("The attempt could not be ended: ") + error.what());
    }
    try {
        writePeopleAndCurrencyFiles(written);
    } catch (const PeopleSaveError &error) {
        // With CurrencyNotSaved the people file already holds the new quit date, so undoing the
        // other two files would contradict it. Control then goes on to the reload as after a full
        // save.
        if (error.kind() != PeopleSaveError::Kind::CurrencyNotSaved)
            undoAndThrow(*cravings, attempts,
                         std::string("The new quit date could not be saved: ") + error.what());
    } catch (const CalcError &error) {
        undoAndThrow(*cravings, attempts,
                     std::string("The new quit date could not be saved: ") + error.what());
    }

    // Read back from what was just written; whatever cannot be read keeps the written text.
    PersonTable reloaded = written;
    reloadPersonTable(reloaded);
    // The first change to the state, made once the writes are done. The reference person points
    // into the old table and must not be used after this.
    state.table = std::move(reloaded);
    if (state.selectedRow == record.row)
        state.selectedPerson = selectedPersonOf(state.table[record.row]);
}

} // namespace larkwell
