// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include <optional>
#include <string>
#include <string_view>

namespace larkwell {

// The nine targets the milestones window computes a date for.
enum class TargetKind { Money, Cigarettes, Seconds, Minutes, Hours, Days, Weeks, Months, Years };

// The kind named on the command line ("money", "cigarettes", "seconds", ... "years").
std::optional<TargetKind> targetKindNamed(std::string_view name);
// The caption of the window's link for the kind ("Money Saved", ... "Years").
const char *targetLinkCaption(TargetKind kind);

struct TargetResult {
    enum class Outcome {
        Cancelled, // the user cancelled the first message or the prompt: nothing is shown
        Answered,  // `text` is the answer that was shown
        Failed,    // `text` is the failure message that was shown, or empty when none was
    };
    Outcome outcome = Outcome::Cancelled;
    std::string text;
};

// Runs one calculator for the selected person: explains it (OK or Cancel), asks for the target
// and shows the date and time it is (or was) reached, counted from the quit. Every message is
// titled `messageTitle`; nothing is stored. Never throws CalcError: a target that cannot be
// computed is answered with the calculator's failure message (money and cigarettes) or ends
// without one (the time spans); a cancelled prompt ends any of them without a message.
//
// Minutes, hours, days and weeks have a fixed length, so a count with a fraction is computed
// exactly: the whole units, then the rest as seconds. Seconds, months and years step in whole
// units; the answer shows the rounded count it used. The money calculator takes the amount
// after a "$" or the person's own currency symbol as it takes a bare number.
//
// The money calculator walks the selected row's price history: earlier prices until the moments
// they applied, then the current one from there on, also past `now` (which decides which
// entries count; without it every entry after the quit does).
TargetResult runTargetCalculator(TargetKind kind, const AppState &state, UiServices &ui,
                                 const std::string &messageTitle,
                                 std::optional<DateTime> now = std::nullopt);

} // namespace larkwell
