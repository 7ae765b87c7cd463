/*
 * Lets a test replace the random numbers or level files that the board code sees. A test builds a
 * ScriptedRandom or a resource folder, passes it through ServicesWith and installs the result for
 * a scope. It keeps its own shared pointer, so it can still read the recorded ranges afterwards.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace BoardTests {

// Answers Range calls from a script, in order, then the smallest value; records the ranges
// asked for.
class ScriptedRandom : public Engine::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> script) : script(std::move(script)) {}

    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        // Scripted numbers are not checked against the range, so a script must itself fit what the
        // caller asks for.
        return next < script.size() ? script[next++] : minInclusive;
    }
    float Value() override { return value; }
    void Seed(std::uint64_t) override {}

    std::vector<std::pair<int, int>> ranges;
    float value = 0.5f;

  private:
    std::vector<int> script;
    std::size_t next = 0;
};

inline Engine::Services ServicesWith(std::shared_ptr<Engine::RandomSource> random,
                                     std::shared_ptr<Engine::ResourceFolder> resources = nullptr) {
    // Starting from the current set keeps every service the caller passes as null.
    Engine::Services services = Engine::Services::Current();
    if (random) {
        services.random = std::move(random);
    }
    if (resources) {
        services.resources = std::move(resources);
    }
    return services;
}

}  // namespace BoardTests
