// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include "core/foundation/Translate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a person logs when a craving comes, and the quit attempts that a slip can end.
namespace larkwell {

// What set a craving off. The order is the order of the window's choices and of the summaries.
enum class Trigger {
    WakingUp,
    CoffeeOrTea,
    AfterAMeal,
    Alcohol,
    Stress,
    Boredom,
    Driving,
    WithSmokers,
    PhoneOrScreen,
    Other,
};

struct TriggerName {
    Trigger trigger;
    std::string_view key;   // in the files and on the command line
    std::string_view label; // in the window and the summaries
};

inline constexpr std::array<TriggerName, 10> triggerNames = {{
    {Trigger::WakingUp, "waking-up", QT_TRANSLATE_NOOP("cravings", "Waking up")},
    {Trigger::CoffeeOrTea, "coffee-or-tea", QT_TRANSLATE_NOOP("cravings", "Coffee or tea")},
    {Trigger::AfterAMeal, "after-a-meal", QT_TRANSLATE_NOOP("cravings", "After a meal")},
    {Trigger::Alcohol, "alcohol", QT_TRANSLATE_NOOP("cravings", "Alcohol")},
    {Trigger::Stress, "stress", QT_TRANSLATE_NOOP("cravings", "Stress")},
    {Trigger::Boredom, "boredom", QT_TRANSLATE_NOOP("cravings", "Boredom")},
    {Trigger::Driving, "driving", QT_TRANSLATE_NOOP("cravings", "Driving")},
    {Trigger::WithSmokers, "with-smokers", QT_TRANSLATE_NOOP("cravings", "With smokers")},
    {Trigger::PhoneOrScreen, "phone-or-screen", QT_TRANSLATE_NOOP("cravings", "Phone or screen")},
    {Trigger::Other, "other", QT_TRANSLATE_NOOP("cravings", "Other")},
}};

[[nodiscard]] std::size_t triggerIndex(Trigger trigger) noexcept;
[[nodiscard]] std::string_view triggerKey(Trigger trigger) noexcept;
[[nodiscard]] std::string_view triggerLabel(Trigger trigger) noexcept;
// The trigger whose key is `key` exactly; nothing for any other text.
[[nodiscard]] std::optional<Trigger> triggerWithKey(std::string_view key) noexcept;
// The keys joined by ", ", for messages that list what may be given.
[[nodiscard]] std::string triggerKeyList();

inline constexpr int minimumIntensity = 1;
inline constexpr int maximumIntensity = 5;

// One craving, all texts UTF-8.
struct CravingRecord {
    DateTime moment;
    int row = 0;
    int intensity = minimumIntensity;
    Trigger trigger = Trigger::Other;
    std::string triggerText; // what the person added about the trigger; may be empty
    bool slip = false;       // the person smoked
    std::string note;        // may hold line breaks
    // Fields that a later version of the program wrote after ours, kept as stored.
    std::vector<std::string> laterFields;

    friend bool operator==(const CravingRecord &, const CravingRecord &) = default;
};

// A quit attempt that a slip ended, with its figures at that moment, computed as the main
// window computes a row's figures.
struct QuitAttempt {
    int row = 0;
    DateTime quitMoment;
    DateTime endMoment;
    std::int64_t seconds = 0; // from the quit moment to the end
    double cigarettesNotSmoked = 0;
    double moneySaved = 0;
    std::string currencySymbol = "$"; // UTF-8
    std::vector<std::string> laterFields;

    friend bool operator==(const QuitAttempt &, const QuitAttempt &) = default;
};

// Why a craving cannot be stored, as a one-line message; nothing when it can be. Checks the
// intensity, that the texts are UTF-8, and that the record's line stays within the data files'
// line limit.
[[nodiscard]] std::optional<std::string> cravingProblem(const CravingRecord &record);

} // namespace larkwell
