// The prices and rewards of the coin economy, as integer assets that the rules charge and the
// texts show.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "localization/IntegerAsset.h"

namespace Engine {
class ResourceFolder;
}

namespace Game::Persistence {

// Editor data from config/economy.json. The earnings of a first completion and the free-hint
// stock are the progress record's (config/progress.json).
struct Economy {
    static constexpr const char* RESOURCE_PATH = "config/economy.json";

    using Asset = std::shared_ptr<Tolvik::Assets::Core::IntegerAsset>;

    Asset coinHintPrice = std::make_shared<Tolvik::Assets::Core::IntegerAsset>(25);
    Asset extraMovePrice = std::make_shared<Tolvik::Assets::Core::IntegerAsset>(10);
    Asset skipLevelPrice = std::make_shared<Tolvik::Assets::Core::IntegerAsset>(50);
    Asset unlockLevelEarlyPrice = std::make_shared<Tolvik::Assets::Core::IntegerAsset>(40);
    Asset socialPageReward = std::make_shared<Tolvik::Assets::Core::IntegerAsset>(50);
    // The skip is offered on every this-many-th restart of a level; at least 1.
    int skipOfferedEveryRestarts = 3;

    // Throws std::runtime_error "<source>: <problem>" for a missing, unknown or bad key.
    static Economy FromJson(std::string_view text, const std::string& source);
    // The shipped record, or the defaults when the resource folder has none.
    static Economy Load(const Engine::ResourceFolder& resources);
};

}  // namespace Game::Persistence
