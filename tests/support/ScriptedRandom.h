#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/MersenneRandomSource.h"
#include "platform/Services.h"

namespace Burrow::Testing {

// A random source that answers from scripts, in order, and records what it was asked.
// When a script runs out it falls back to a seeded generator, so long tests still get
// varied numbers. Scripted integers are returned as given (not clamped to the range),
// so a test can see a caller that trusts its random source too much.
class ScriptedRandom : public Engine::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> ints = {}, std::vector<float> floats = {},
                            std::uint64_t fallbackSeed = 1)
        : ints(ints.begin(), ints.end()),
          floats(floats.begin(), floats.end()),
          fallback(fallbackSeed) {}

    void PushInts(const std::vector<int>& values) {
        ints.insert(ints.end(), values.begin(), values.end());
    }
    void PushFloats(const std::vector<float>& values) {
        floats.insert(floats.end(), values.begin(), values.end());
    }

    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        if (ints.empty()) {
            return fallback.Range(minInclusive, maxExclusive);
        }
        const int value = ints.front();
        ints.pop_front();
        return value;
    }
    float Value() override {
        ++valueCalls;
        if (floats.empty()) {
            return fallback.Value();
        }
        const float value = floats.front();
        floats.pop_front();
        return value;
    }
    void Seed(std::uint64_t seed) override {
        seeds.push_back(seed);
        fallback.Seed(seed);
    }

    // Every Range call's bounds, in order.
    std::vector<std::pair<int, int>> ranges;
    std::size_t valueCalls = 0;
    std::vector<std::uint64_t> seeds;

  private:
    std::deque<int> ints;
    std::deque<float> floats;
    Engine::MersenneRandomSource fallback;
};

}  // namespace Burrow::Testing
