#pragma once

#include <cstdint>

#include "platform/Services.h"

namespace Engine {

// Ticks (100 ns) from 0001-01-01 to the Unix epoch.
inline constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

// The system's UTC clock.
class SystemClock : public Clock {
  public:
    std::int64_t UtcNowTicks() const override;
};

}  // namespace Engine
