// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/milestones/MilestoneCalendar.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/Cp1252.h"

#include <array>
#include <cstdio>

namespace larkwell {

namespace {

// Turns a milestone schedule into the text of an iCalendar file, returned as one string.
// milestoneCalendar writes the calendar head, one event for each milestone still ahead, and the
// end line. Each of these lines goes through appendLine, which folds it and ends it, so nothing
// else writes line ends. Free text passes through escaped before it is joined to its property
// name. The event's UID is built from unitKey and nameHash, whose results have to stay the same
// from one export to the next.
constexpr std::string_view lineEnd = "\r\n";
constexpr std::size_t maxLineOctets = 75;

// A content line, folded: no line longer than 75 octets, each continuation begun with a blank,
// and never inside a UTF-8 sequence.
void appendLine(std::string &out, std::string_view line) {
    // Octets on the current output line, not characters. 80 ASCII letters give a first line of 75,
    // then a continuation of one blank and the other 5.
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        std::size_t length = 1;
        // The lead byte tells how long the UTF-8 sequence is, so the whole sequence is measured
        // and copied at once and a fold can fall only between characters.
        if (byte >= 0xf0U)
            length = 4;
        else if (byte >= 0xe0U)
            length = 3;
        else if (byte >= 0xc0U)
            length = 2;
        // A sequence cut off at the end of the line counts just the octets that are there.
        length = std::min(length, line.size() - i);
        if (width + length > maxLineOctets) {
            out += lineEnd;
            out += ' ';
            // The blank that opens a continuation counts towards the 75, which leaves 74 octets
            // for text.
            width = 1;
        }
        out.append(line.substr(i, length));
        width += length;
        i += length - 1;
    }
    out += lineEnd;
}

// A TEXT value: backslash, semicolon, comma and line breaks escaped.
std::string escaped(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ';' || c == ',') {
            value += '\\';
            value += c;
        } else if (c == '\r' || c == '\n') {
            // CR LF is one line break and gives one \n; a lone CR or LF gives one as well.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            // The cast matters where char is signed: octets of UTF-8 sequences would be negative
            // there and be dropped with the control characters. Tab is the one control character
            // kept.
            value += "\\n";
        } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
            value += c;
        }
    }
    return value;
}

// Digits with leading zeros and no zone mark, as in 20240305T070809.
std::string localText(DateTime moment) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d%02d%02dT%02d%02d%02d", date.year, date.month,
                  date.day, time.hour, time.minute, time.second);
    return text.data();
}

// Splits the seconds into day and second of the day: 90061 is day 1 and second 3661, so
// 19700102T010101Z. Expects a count of 0 or more, as division truncates towards zero.
std::string utcText(std::int64_t seconds) {
    const DateTime moment{static_cast<std::int32_t>(seconds / secondsPerDay),
                          static_cast<std::int32_t>(seconds % secondsPerDay)};
    return localText(moment) + "Z";
}

// These keys are part of the UIDs: a changed or translated key would make a calendar take the
// milestones of an earlier export for other events. A new unit needs a key of its own, or it
// shares "other".
const char *unitKey(MilestoneUnit unit) {
    switch (unit) {
    case MilestoneUnit::Second:
        return "seconds";
    case MilestoneUnit::Minute:
        return "minutes";
    case MilestoneUnit::Hour:
        return "hours";
    case MilestoneUnit::Day:
        return "days";
    case MilestoneUnit::Week:
        return "weeks";
    case MilestoneUnit::Month:
        return "months";
    case MilestoneUnit::Year:
        return "years";
    case MilestoneUnit::Cigarette:
        return "cigarettes";
    case MilestoneUnit::Pack:
        return "packs";
    case MilestoneUnit::Money:
        return "money";
    case MilestoneUnit::LifeSecond:
        return "life-seconds";
    case MilestoneUnit::LifeMinute:
        return "life-minutes";
    case MilestoneUnit::LifeHour:
        return "life-hours";
    case MilestoneUnit::LifeDay:
        return "life-days";
    case MilestoneUnit::LifeWeek:
        return "life-weeks";
    case MilestoneUnit::LifeYear:
        return "life-years";
    }
    return "other";
}

// FNV-1a of the name: the same person gives the same UIDs, another person in the row others.
std::string nameHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        // Unsigned 32-bit arithmetic wraps on overflow, as the hash requires; the cast keeps
        // octets above 0x7f from being sign-extended.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%08x", hash);
    return text.data();
}

} // namespace

std::string milestoneCalendar(const MilestoneSchedule &schedule, const AppState &state,
                              DateTime now, std::int64_t stamp) {
    // The row's whole name: the selected person's copy is cut to what the windows show.
    const std::string &stored = state.table[state.selectedRow].name;
    const std::string name = cp1252ToUtf8(stored);
    // The hash is taken over the stored bytes, not the UTF-8 text. The row number keeps two rows
    // with the same name apart.
    const std::string who = "row" + std::to_string(state.selectedRow) + "-" + nameHash(stored);
    std::string out;
    appendLine(out, "BEGIN:VCALENDAR");
    appendLine(out, "VERSION:2.0");
    appendLine(out, "PRODID:-//Larkwell//Milestones " LARKWELL_VERSION "//EN");
    appendLine(out, "CALSCALE:GREGORIAN");
    appendLine(out, "METHOD:PUBLISH");
    appendLine(out, "X-WR-CALNAME:" + escaped(name + "'s milestones"));
    const std::string stampText = utcText(stamp);
    for (const MilestoneSchedule::Milestone &milestone : schedule.milestones()) {
        // A milestone falling exactly on `now` counts as past. With none ahead, the result is a
        // calendar without events.
        if (!(now < milestone.when))
            continue;
        const std::string label = cp1252ToUtf8(trimBlanks(milestone.label));
        appendLine(out, "BEGIN:VEVENT");
        // The milestone's moment is left out on purpose of the key: unit and count alone tell one
        // person's milestones apart, so two with the same pair would count as one event.
        appendLine(out, "UID:milestone-" + std::string(unitKey(milestone.unit)) + "-" +
                            std::to_string(milestone.count) + "-" + who + "@larkwell");
        appendLine(out, "DTSTAMP:" + stampText);
        appendLine(out, "DTSTART:" + localText(milestone.when));
        appendLine(out, "SUMMARY:" + escaped(label));
        appendLine(out, "DESCRIPTION:" + escaped("A milestone of " + name + "'s quit."));
        // Transparent events do not mark the time as busy.
        appendLine(out, "TRANSP:TRANSPARENT");
        appendLine(out, "END:VEVENT");
    }
    appendLine(out, "END:VCALENDAR");
    return out;
}

} // namespace larkwell
