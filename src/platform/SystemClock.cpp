/*
 * Converts the system clock's time since the Unix epoch to 100 ns ticks and shifts it to count
 * from 0001-01-01.
 */
#include "platform/SystemClock.h"

#include <chrono>

namespace Engine {

std::int64_t SystemClock::UtcNowTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UNIX_EPOCH_TICKS + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

}  // namespace Engine
