// The free-hint stock's stored state: consuming, the depletion moment and the refill time.
#include "progress/RegeneratingItemStatus.h"

#include <limits>
#include <stdexcept>

#include "foundation/Times.h"
#include "platform/Services.h"

namespace Tolvik::Items {

void RegeneratingItemStatus::Consume() {
    if (remaining <= 0) {
        throw std::logic_error("Consumable already depleted");
    }
    remaining -= 1;
    if (remaining == 0) {
        SetDepletedNow();
    }
}

void RegeneratingItemStatus::SetDepletedNow() {
    if (remaining != 0) {
        throw std::logic_error("Consumable not actually depleted");
    }
    depletionTime = Data::Time::Times::Now();
}

std::int64_t RegeneratingItemStatus::GetRegenerationTime(
    std::int64_t regenerationIntervalSeconds) const {
    if (depletionTime == 0) {
        throw std::logic_error("Regeneration time not available when there is no depleted time");
    }
    // The depletion moment comes from the save file, so it can be anything; a moment beyond
    // the range of ticks saturates instead of wrapping round into the past.
    const std::int64_t limit = regenerationIntervalSeconds >= 0
                                   ? std::numeric_limits<std::int64_t>::max()
                                   : std::numeric_limits<std::int64_t>::min();
    std::int64_t interval = 0;
    std::int64_t time = 0;
    if (__builtin_mul_overflow(regenerationIntervalSeconds, Engine::TICKS_PER_SECOND, &interval) ||
        __builtin_add_overflow(depletionTime, interval, &time)) {
        return limit;
    }
    return time;
}

}  // namespace Tolvik::Items
