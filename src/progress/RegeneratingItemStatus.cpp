#include "progress/RegeneratingItemStatus.h"

#include <stdexcept>

namespace Tolvik::Items {

std::int64_t RegeneratingItemStatus::GetRegenerationTime(
    std::int64_t regenerationIntervalSeconds) const {
    if (depletionTime == 0) {
        throw std::logic_error("Regeneration time not available when there is no depleted time");
    }
    return depletionTime + regenerationIntervalSeconds * TICKS_PER_SECOND;
}

}  // namespace Tolvik::Items
