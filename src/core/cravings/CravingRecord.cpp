// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/CravingRecord.h"

#include "core/cravings/CravingFiles.h"
#include "core/cravings/Utf8.h"
#include "core/foundation/TextFile.h"

#include <algorithm>

namespace larkwell {

// Finds triggers in triggerNames by value and by key, and decides whether a craving may be stored.
// A trigger's value is its index in the table, so the table must keep the order of the enum; a key
// is searched for. cravingProblem measures the finished line that cravingLine builds, not the note
// alone.
std::size_t triggerIndex(Trigger trigger) noexcept {
    return static_cast<std::size_t>(trigger);
}

std::string_view triggerKey(Trigger trigger) noexcept {
    return triggerNames.at(triggerIndex(trigger)).key;
}

std::string_view triggerLabel(Trigger trigger) noexcept {
    return triggerNames.at(triggerIndex(trigger)).label;
}

std::optional<Trigger> triggerWithKey(std::string_view key) noexcept {
    const auto *found = std::find_if(triggerNames.begin(), triggerNames.end(),
                                     [key](const TriggerName &name) { return name.key == key; });
    if (found == triggerNames.end())
        return std::nullopt;
    return found->trigger;
}

std::string triggerKeyList() {
    std::string list;
    for (const TriggerName &name : triggerNames) {
        if (!list.empty())
            list += ", ";
        list += name.key;
    }
    return list;
}

// Stops at the first problem. Escapes count towards the length: a note of 600,000 line breaks
// takes 1,200,000 bytes, more than the 1,048,576 of 1 MiB.
std::optional<std::string> cravingProblem(const CravingRecord &record) {
    if (record.intensity < minimumIntensity || record.intensity > maximumIntensity)
        return "The intensity must be a whole number from 1 to 5.";
    if (!isUtf8(record.triggerText))
        return "The trigger's text is not UTF-8 text.";
    if (!isUtf8(record.note))
        return "The note is not UTF-8 text.";
    // Line breaks in the note are stored as \n, so the whole record is one line of the file.
    if (cravingLine(record).size() > TextFile::maxLineLength)
        return "The note is too long: a craving may take at most 1 MiB in its file.";
    return std::nullopt;
}

} // namespace larkwell
