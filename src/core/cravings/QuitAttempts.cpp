// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/QuitAttempts.h"

#include "core/cravings/CravingFiles.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/NumberFormat.h"
#include "core/foundation/NumberReading.h"
#include "core/foundation/TextFile.h"
#include "core/foundation/Translate.h"
#include "core/stats/ElapsedText.h"
#include "core/stats/QuitFigures.h"

#include <cmath>
#include <optional>

namespace larkwell {
namespace {

std::string slipNotLoggedText(const char *problem) {
    return withArgs(
        utf8::translate("cravings", "The slip could not be logged: %1 Nothing was changed."),
        {problem});
}

} // namespace
QuitAttempt closeAttempt(const PersonRow &person, int row, DateTime now,
                         const PriceHistory *prices) {
    QuitAttempt attempt;
    attempt.row = row;
    attempt.quitMoment = quitMomentOf(person.quitDate, person.quitTime);
    attempt.endMoment = now;
    attempt.seconds = dateDiff(DateUnit::Second, attempt.quitMoment, now);
    attempt.cigarettesNotSmoked = cigarettesNotSmoked(attempt.seconds, person.cigarettesPerDay);
    if (prices != nullptr && !prices->empty())
        attempt.moneySaved = PriceSchedule(prices, attempt.quitMoment, now, person.cigarettesPerDay,
                                           val(person.costPerPack))
                                 .moneyAt(attempt.seconds, attempt.cigarettesNotSmoked);
    else
        attempt.moneySaved = moneySaved(attempt.cigarettesNotSmoked, val(person.costPerPack));
    attempt.currencySymbol =
        trimBlanks(person.currencySymbol).empty() ? "$" : cp1252ToUtf8(person.currencySymbol);
    return attempt;
}

std::string attemptSpanText(DateTime quit, DateTime end) {
    return std::string(trimBlanks(elapsedText(quit, end)));
}

AttemptTexts attemptTexts(const QuitAttempt &attempt) {
    AttemptTexts texts;
    texts.time = attemptSpanText(attempt.quitMoment, attempt.endMoment);
    texts.cigarettes = plainNumberText(std::floor(attempt.cigarettesNotSmoked));
    texts.money = shownMoney(attempt.currencySymbol, formatValue(attempt.moneySaved, "##,##0.00"));
    return texts;
}

void logCraving(AppState &state, const CravingRecord &record, SlipAnswer answer, SeenFile *seen) {
    if (!record.slip || answer == SlipAnswer::KeepQuitDate) {
        appendCraving(record, seen);
        return;
    }
    // The transaction below replaces the file: what was seen of it is no longer the file.
    if (seen != nullptr)
        seen->valid = false;

    // Everything that can be refused is refused before the first file changes.
    if (const std::optional<std::string> problem = cravingProblem(record))
        throw CalcError(*problem);
    const PersonRow &person = state.table[record.row];
    QuitAttempt ended;
    try {
        const DateTime quit = quitMomentOf(person.quitDate, person.quitTime);
        // Attempts follow one another: one that began at or after the slip would overlap the
        // new one, and every day between the two would count twice.
        if (record.moment <= quit)
            throw SlipRefused(withArgs(
                utf8::translate("cravings", "A new attempt must begin after the current one, "
                                            "which begins on %1. Nothing was changed."),
                {shownValue(quit, "mm/dd/yyyy hh:mm:ss")}));
        ended = closeAttempt(person, record.row, record.moment,
                             &state.prices.at(static_cast<std::size_t>(record.row)));
    } catch (const SlipRefused &) {
        throw;
    } catch (const CalcError &) {
        throw CalcError(utf8::translate(
            "cravings", "The current attempt cannot be ended, because its figures cannot be "
                        "calculated. Please correct the quit data. Nothing was changed."));
    }
    PersonTable written = state.table;
    written[record.row].quitDate = formatValue(record.moment, "mm/dd/yyyy");
    written[record.row].quitTime = formatValue(record.moment, "hh:mm:ss");

    // The slip, the ended attempt and the new quit date are one change: after a failure or a
    // crash at any point of it (and the next start), all of it is in the files or none.
    FolderTransaction transaction;
    try {
        transaction.replace(cravingsFileName(record.row), cravingsTextWith(record));
        transaction.replace(attemptsFileName(record.row), attemptsTextWith(ended));
        stagePeopleAndCurrencyFiles(transaction, written);
    } catch (const CalcError &error) {
        throw CalcError(slipNotLoggedText(error.what()));
    }
    try {
        transaction.commit();
    } catch (const TransactionError &error) {
        if (error.undone())
            throw CalcError(slipNotLoggedText(error.what()));
        throw CalcError(
            withArgs(utf8::translate("cravings", "The slip could not be logged whole: %1. Larkwell "
                                                 "completes or undoes it when it next starts."),
                     {error.what()}));
    }

    // Read back from what was just written; whatever cannot be read keeps the written text.
    PersonTable reloaded = written;
    reloadPersonTable(reloaded);
    state.table = std::move(reloaded);
    if (state.selectedRow == record.row)
        state.selectedPerson = selectedPersonOf(state.table[record.row]);
}

} // namespace larkwell
