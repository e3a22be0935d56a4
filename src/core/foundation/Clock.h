// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <cstdint>

namespace larkwell {

// Where "now" comes from. The program reads the local wall clock; tests and the command-line
// tool's --now option pin it to one moment, so every figure is reproducible.
class Clock {
  public:
    virtual ~Clock() = default;
    // The local date-time, whole seconds.
    [[nodiscard]] virtual DateTime now() const = 0;
    // Seconds since local midnight, with fractions.
    [[nodiscard]] virtual double secondsSinceMidnight() const = 0;
};

class SystemClock final : public Clock {
  public:
    [[nodiscard]] DateTime now() const override;
    [[nodiscard]] double secondsSinceMidnight() const override;
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime moment) : moment_(moment) {}
    [[nodiscard]] DateTime now() const override { return moment_; }
    [[nodiscard]] double secondsSinceMidnight() const override { return moment_.second; }
    void set(DateTime moment) { moment_ = moment; }

  private:
    DateTime moment_;
};

// A local moment as seconds since 1970 UTC, by the system's time zone (for the few places that
// other programs read a real instant from: calendar stamps, archive member times). A moment the
// zone cannot place keeps its wall clock as UTC.
[[nodiscard]] std::int64_t utcSecondsOfLocal(DateTime local);

} // namespace larkwell
