// Moments of the clock (ticks since 0001-01-01 UTC) written as ISO 8601 UTC text.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// "2026-01-02T03:04:05.678Z": to the millisecond, truncated; years 1 to 9999.
std::string FormatIsoUtc(std::int64_t ticks);

}  // namespace Engine
