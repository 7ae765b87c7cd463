#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace BoardTests {

// Answers Range calls from a script, in order, and records the ranges asked for.
class ScriptedRandom : public Engine::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> script) : script(std::move(script)) {}

    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        if (next >= script.size()) {
            throw std::logic_error("ScriptedRandom ran out of values");
        }
        return script[next++];
    }
    float Value() override { return 0.5f; }
    void Seed(std::uint64_t) override {}

    std::vector<std::pair<int, int>> ranges;

  private:
    std::vector<int> script;
    std::size_t next = 0;
};

// Always answers the same value.
class ConstantRandom : public Engine::RandomSource {
  public:
    explicit ConstantRandom(int value = 0) : value(value) {}
    int Range(int, int) override { return value; }
    float Value() override { return 0.25f; }
    void Seed(std::uint64_t) override {}

  private:
    int value;
};

class MemoryResources : public Engine::ResourceFolder {
  public:
    std::map<std::string, std::string> files;

    std::optional<std::string> ReadText(const std::string& path) const override {
        const auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::string Describe() const override { return "memory"; }
};

inline Engine::Services ServicesWith(std::shared_ptr<Engine::RandomSource> random,
                                     std::shared_ptr<Engine::ResourceFolder> resources = nullptr) {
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
