/*
 * Turns the 64-bit draws of one engine into ints and floats. Range and Value advance the same
 * engine, so the numbers after a seed depend on the order of the calls.
 */
#include "platform/MersenneRandomSource.h"

#include <limits>

namespace Engine {

MersenneRandomSource::MersenneRandomSource(std::uint64_t seed) : engine(seed) {}

std::uint64_t MersenneRandomSource::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int MersenneRandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first, because the span from the lowest to the highest int does not fit in an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    // The limit is a multiple of span: for a span of 10 the top six of the 2^64 draws are redrawn,
    // as they would favour 0 to 5.
    std::uint64_t draw = engine();
    while (draw >= limit) {
        draw = engine();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float MersenneRandomSource::Value() {
    // 24 random bits: every float in [0, 1) this can give is exact.
    return static_cast<float>(engine() >> 40) * (1.0f / 16777216.0f);
}

void MersenneRandomSource::Seed(std::uint64_t seed) {
    engine.seed(seed);
}

}  // namespace Engine
