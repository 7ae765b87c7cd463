/*
 * Wraps a 64-bit Mersenne Twister as the engine's random source, so equal seeds and equal calls
 * give equal values.
 */
#pragma once

#include <cstdint>
#include <random>

#include "platform/Services.h"

namespace Game::Solver::Testing {

// A seeded random source for generating test boards.
class SeededRandom : public Engine::RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine(seed) {}
    int Range(int minInclusive, int maxExclusive) override {
        // An empty range draws nothing, so the sequence stays put.
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        return minInclusive +
               static_cast<int>(engine() % static_cast<std::uint64_t>(maxExclusive - minInclusive));
    }
    // The shift leaves 24 bits, which a float holds exactly, so the result stays below 1.
    float Value() override { return static_cast<float>(engine() >> 40) / 16777216.0f; }
    void Seed(std::uint64_t seed) override { engine.seed(seed); }

  private:
    std::mt19937_64 engine;
};

}  // namespace Game::Solver::Testing
