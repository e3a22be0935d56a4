// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/QuitCountdown.h"
#include "core/foundation/DisplayStyle.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/foundation/NumberFormat.h"
#include "core/foundation/Translate.h"
#include "core/stats/ElapsedText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace larkwell {
namespace {

// Turns a quit that is still ahead into the texts and the two straight-line curves of its
// countdown. buildQuitCountdown reads the quit line at now and again one day on, and stores what
// is left; countdownFiguresText later scales those stored amounts for a moment on the chart
// without going back to the quit line. Both write amounts through the same two helpers, so
// headline and tooltip round alike.
constexpr const char *momentPattern = "mm/dd/yyyy hh:mm:ss";

std::string cigarettesText(double cigarettes) {
    const double whole = wholeCigarettesToCome(cigarettes);
    const std::string count = plainNumberText(whole);
    std::string english = count + (whole == 1 ? " cigarette" : " cigarettes");
    if (whole > 2e9) // beyond the counts a language's forms are chosen by
        return english;
    // When no translated form comes back, the English text built above is used.
    return translateShownCount("progress", QT_TRANSLATE_N_NOOP("progress", "%n cigarette(s)"),
                               static_cast<std::int64_t>(whole), count)
        .value_or(english);
}

std::string moneyText(const std::string &currency, double money) {
    return shownMoney(currency, formatValue(money, "##,##0.00"));
}

} // namespace

double wholeCigarettesToCome(double left) noexcept {
    // Taking off a millionth before rounding up drops tiny remainders: 25.0000005 gives 25, while
    // 25.01 gives 26. For 0 the ceiling is minus zero; std::max returns its first argument on a
    // tie, so the result is a plain 0.
    return std::max(0.0, std::ceil(left - 1e-6));
}

std::optional<QuitCountdown> buildQuitCountdown(const std::string &name, const QuitLine &line,
                                                DateTime now) {
    // A quit exactly at now counts as reached. Beyond this check the quit moment lies after now,
    // which countdownFiguresText needs because it divides by the span between them.
    if (line.quitMoment() <= now)
        return std::nullopt;
    QuitCountdown countdown;
    countdown.name = name;
    countdown.currency = line.currency();
    countdown.now = now;
    countdown.quitMoment = line.quitMoment();
    // Before the quit the figures count up from below zero: what is still to come is their
    // opposite.
    const QuitFiguresAt left = line.at(now);
    countdown.cigarettesLeft = -left.cigarettes;
    countdown.moneyLeft = -left.money;
    // A day's cost is the difference between two readings: -69 now and -44 a day on give 25. It
    // holds for the coming day, even when the quit is less than a day away.
    const QuitFiguresAt dayOn = line.at(dateAdd(DateUnit::Day, 1, now));
    countdown.cigarettesPerDay = dayOn.cigarettes - left.cigarettes;
    countdown.moneyPerDay = dayOn.money - left.money;
    countdown.cigarettes = {translate("progress", "Cigarettes until the quit"),
                            {{now, countdown.cigarettesLeft}, {line.quitMoment(), 0}},
                            ChartUnit::Cigarettes};
    countdown.money = {translate("progress", "Money until the quit"),
                       {{now, countdown.moneyLeft}, {line.quitMoment(), 0}}};

    // The chart is redrawn once a minute: the time left is told in whole minutes, rounded up
    // (a quit 20 seconds away is "in 1 Minute").
    const std::int64_t seconds = toSerialSeconds(line.quitMoment()) - toSerialSeconds(now);
    // Integer division drops the remainder, so adding one second less than a minute first rounds
    // up: 90 seconds become 149 / 60 * 60 = 120. The start is counted back from the quit moment,
    // which itself stays exact.
    const DateTime fromMinute =
        fromSerialSeconds(toSerialSeconds(line.quitMoment()) -
                          (seconds + secondsPerMinute - 1) / secondsPerMinute * secondsPerMinute);
    countdown.title = withArgs(translate("progress", "%1 quits in %2, on %3 at %4"),
                               {name, trimBlanks(elapsedText(fromMinute, line.quitMoment())),
                                shownValue(line.quitMoment(), "mm/dd/yyyy"),
                                shownValue(line.quitMoment(), "hh:mm:ss")});
    // A day's cigarettes as the person counts them (12.5 a day stays 12.5).
    const double perDay = std::round(countdown.cigarettesPerDay * 100) / 100;
    // A translation gets the sentence as one template, so it can order the parts freely. The
    // English text below is joined piece by piece because it picks the singular when the rounded
    // daily figure is exactly 1.
    if (hasTranslationHook()) {
        countdown.costText = withArgs(
            translate("progress", "Until the quit: %1 cigarettes and %2 a day, %3 and %4 in all"),
            {shownNumber(plainNumberText(perDay)),
             moneyText(countdown.currency, countdown.moneyPerDay),
             cigarettesText(countdown.cigarettesLeft),
             moneyText(countdown.currency, countdown.moneyLeft)});
        return countdown;
    }
    countdown.costText = "Until the quit: " + shownNumber(plainNumberText(perDay)) +
                         (perDay == 1 ? " cigarette and " : " cigarettes and ") +
                         moneyText(countdown.currency, countdown.moneyPerDay) + " a day, " +
                         cigarettesText(countdown.cigarettesLeft) + " and " +
                         moneyText(countdown.currency, countdown.moneyLeft) + " in all";
    return countdown;
}

std::string countdownFiguresText(const QuitCountdown &countdown, DateTime moment) {
    // Both ends belong to the countdown: at now the whole amount is left, at the quit moment
    // nothing.
    if (moment < countdown.now || moment > countdown.quitMoment)
        return {};
    // The curves fall evenly from now to the quit.
    const double total =
        static_cast<double>(toSerialSeconds(countdown.quitMoment) - toSerialSeconds(countdown.now));
    // One hour into a four-hour countdown the share is 0.75, so 40 cigarettes left at the start
    // have become 30.
    const double share =
        static_cast<double>(toSerialSeconds(countdown.quitMoment) - toSerialSeconds(moment)) /
        total;
    return shownValue(moment, momentPattern) + "\r\n" +
           withArgs(translate("progress", "%1 until the quit"),
                    {cigarettesText(countdown.cigarettesLeft * share)}) +
           "\r\n" +
           withArgs(translate("progress", "%1 until the quit"),
                    {moneyText(countdown.currency, countdown.moneyLeft * share)});
}

} // namespace larkwell
