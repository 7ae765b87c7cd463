/*
 * Turns command-line text into values and assembles the services a tool runs on. Bad input is
 * reported in two ways: a level id that does not parse comes back as nullopt, so the caller can
 * try another reading, while a missing option value, a bad seed or a resource folder that is not
 * found throws UsageError.
 */
#include "app/Cli.h"

#include <optional>

#include "platform/DirectoryResourceFolder.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/MersenneRandomSource.h"
#include "platform/SystemClock.h"

namespace App {

std::string TakeValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) {
        throw UsageError("option " + args[i] + " needs a value");
    }
    // Moves the caller's index onto the value, so a loop that then increments it skips the value:
    // for --seed 7 with i at 0, this returns "7" and leaves i at 1.
    return args[++i];
}

std::optional<Tolvik::Levels::Core::LevelId> ParseLevelId(std::string_view text) {
    // Splits at the first dash, so "2-3" is pack 2, level 3. In "1-2-3" the level part is "2-3",
    // which ParseDigits refuses. Whether the level exists is not checked.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto pack = ParseDigits<std::int32_t>(text.substr(0, dash));
    const auto level = ParseDigits<std::int32_t>(text.substr(dash + 1));
    if (!pack || !level) {
        return std::nullopt;
    }
    return Tolvik::Levels::Core::LevelId(*pack, *level);
}

std::uint64_t ParseSeed(const std::string& value) {
    const auto seed = ParseDigits<std::uint64_t>(value);
    if (!seed) {
        throw UsageError("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                         value + "\"");
    }
    return *seed;
}

std::filesystem::path ResourceRoot(const GlobalOptions& options) {
    std::optional<std::filesystem::path> dataDir;
    if (!options.dataDir.empty()) {
        dataDir = options.dataDir;
    }
    try {
        return Engine::FindResourceFolder(dataDir, Engine::ExecutableDirectory());
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
}

Engine::Services ToolServices(std::shared_ptr<Engine::ResourceFolder> resources,
                              std::uint64_t seed) {
    Engine::Services services;
    services.clock = std::make_shared<Engine::SystemClock>();
    services.random = std::make_shared<Engine::MersenneRandomSource>(seed);
    services.preferences = std::make_shared<Engine::MemoryPreferenceStore>();
    services.dataFolder = std::make_shared<Engine::MemoryDataFolder>();
    services.resources = std::move(resources);
    return services;
}

}  // namespace App
