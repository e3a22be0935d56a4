// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the entry window's editing rules with a script taken from the input: rows selected,
// texts typed and picked into every field, people deleted, the time put together and Accept.
// Whatever is typed, the model must never crash, keep a row of the table selected, store what
// was typed in the selected row's column, and write a table that Accept can read back.
#include "FuzzWorkDirectory.h"
#include "core/data/PersonTable.h"
#include "core/entry/EntryModel.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace larkwell;

namespace {

// Reads the script: each step is an action byte, an argument byte and a text of up to 255
// bytes led by its length.
class Script {
  public:
    Script(const std::uint8_t *data, std::size_t size)
        : bytes_(reinterpret_cast<const char *>(data), size) {}

    [[nodiscard]] bool atEnd() const noexcept { return at_ >= bytes_.size(); }
    std::uint8_t byte() noexcept { return atEnd() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }
    std::string_view text() noexcept {
        const std::size_t length = byte();
        const std::string_view text = bytes_.substr(std::min(at_, bytes_.size()), length);
        at_ += text.size();
        return text;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

constexpr EntryField fields[] = {EntryField::Name,   EntryField::Date,    EntryField::Hour,
                                 EntryField::Minute, EntryField::Second,  EntryField::Cigarettes,
                                 EntryField::Cost,   EntryField::Currency};

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const larkwell::fuzz::WorkDirectory workDirectory;
    static const FixedClock clock(parseDateTime("12/20/2026 07:45:12"));
    AppState state;
    state.table[0].name = "Ann";
    state.table[0].quitDate = "03/14/2019";
    state.table[0].quitTime = "08:30:00";
    state.table[0].cigarettesPerDay = "20";
    state.table[0].costPerPack = "4.35";
    state.table[3].name = "Bo";
    state.table[3].quitDate = "11/02/2024";
    state.table[3].quitTime = "8:5:0"; // a time written by hand, without leading zeros
    Script script(data, size);
    EntryModel model;
    model.load(state.table, script.byte() % 12, clock); // 10 and 11: outside the table
    int accepts = 0;
    while (!script.atEnd()) {
        const std::uint8_t action = script.byte();
        const std::uint8_t argument = script.byte();
        const EntryField field = fields[argument % std::size(fields)];
        switch (action % 6) {
        case 0: {
            const int row = static_cast<int>(argument % 12);
            model.selectRow(row);
            if (row < personCount)
                check(model.selectedRow() == row && model.fields().name == model.rows().names[row]);
            break;
        }
        case 1:
        case 2: {
            const std::string text(script.text());
            if (action % 6 == 1)
                model.typeInto(field, text);
            else
                model.pick(field, text);
            check(model.fields()[field] == text);
            const bool timePart = field == EntryField::Hour || field == EntryField::Minute ||
                                  field == EntryField::Second;
            if (!timePart)
                check(model.entry(field) == text);
            break;
        }
        case 3:
            model.deletePersonAbove();
            check(model.entry(EntryField::Name).empty());
            break;
        case 4: {
            try {
                const std::string time = acceptedTimeText(
                    model.fields().hour, model.fields().minute, model.fields().second);
                check(time.find(':') != std::string::npos);
            } catch (const CalcError &) {
            }
            const PersonTable written = model.acceptedTable(state.table);
            for (int row = 0; row < personCount; ++row) {
                check(written[row].name == model.rows().names[static_cast<std::size_t>(row)]);
                check(!written[row].currencySymbol.empty());
            }
            break;
        }
        default:
            // Accept writes files: a few times per input keep the runs fast.
            if (accepts++ < 3) {
                try {
                    if (model.accept(state))
                        check(state.selectedRow == model.selectedRow());
                    else
                        check(!model.hasName());
                } catch (const CalcError &) {
                }
            }
            break;
        }
        check(model.selectedRow() >= 0 && model.selectedRow() < personCount);
    }
    return 0;
}
