// The progress asset record: any text either reads as a configuration that a fresh record
// can start in (pack 1 exists, pack numbers are unique) or fails with std::runtime_error.

#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "FuzzCheck.h"
#include "progress/ProgressConfiguration.h"

using Game::Persistence::ProgressConfiguration;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgressConfiguration configuration;
    try {
        configuration = ProgressConfiguration::FromJson(Fuzz::Text(data, size), "fuzz");
    } catch (const std::runtime_error&) {
        return 0;
    }
    std::set<int> numbers;
    for (const auto& pack : configuration.levelPacks) {
        Fuzz::Check(numbers.insert(pack.number).second, "pack numbers are unique");
        Fuzz::Check(pack.levelCount >= 0 && pack.starsToUnlock >= 0, "counts are not negative");
    }
    Fuzz::Check(numbers.contains(1), "pack 1 exists");
    Fuzz::Check(configuration.videoHints != nullptr && configuration.videoHints->capacity >= 0 &&
                    configuration.videoHints->regenerationIntervalSeconds >= 0,
                "the free hints are configured");
    return 0;
}
