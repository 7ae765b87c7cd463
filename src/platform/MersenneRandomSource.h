#pragma once

#include <cstdint>
#include <random>

#include "platform/Services.h"

namespace Engine {

// The process's random source: a 64-bit Mersenne twister, mapped to ranges by our
// own code so that a seed gives the same numbers with every standard library.
class MersenneRandomSource : public RandomSource {
  public:
    explicit MersenneRandomSource(std::uint64_t seed = 0);
    // Seeded from the operating system's entropy, for unseeded runs.
    static std::uint64_t EntropySeed();

    // Returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;
    void Seed(std::uint64_t seed) override;

  private:
    std::mt19937_64 engine;
};

}  // namespace Engine
