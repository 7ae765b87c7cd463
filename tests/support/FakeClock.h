/*
 * Holds a tick count that tests set or move by hand, so code reading the time through the clock
 * interface gets repeatable answers.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/Services.h"

namespace Burrow::Testing {

// A clock that only moves when told to.
class FakeClock : public Engine::Clock {
  public:
    explicit FakeClock(std::int64_t ticks = 0) : ticks(ticks) {}

    std::int64_t UtcNowTicks() const override { return ticks; }
    void Set(std::int64_t value) { ticks = value; }
    void Advance(std::int64_t delta) { ticks += delta; }
    void AdvanceSeconds(double seconds) {
        // Rounds to the nearest tick; the cast alone would cut fractions off.
        ticks += static_cast<std::int64_t>(std::llround(seconds * Engine::TICKS_PER_SECOND));
    }

  private:
    std::int64_t ticks;
};

}  // namespace Burrow::Testing
