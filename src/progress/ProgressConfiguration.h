#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localization/IntegerAsset.h"
#include "progress/LevelPack.h"
#include "progress/RegeneratingItem.h"

namespace Engine {
class ResourceFolder;
}

namespace Game::Persistence {

// The editor data of Progress: the packs, the coins a first completion earns and the
// free-hint item. The earnings are integer assets, shared with the texts that show them.
struct ProgressConfiguration {
    static constexpr const char* RESOURCE_PATH = "config/progress.json";

    std::vector<Game::Assets::LevelPack> levelPacks;
    std::shared_ptr<Tolvik::Assets::Core::IntegerAsset> earningsPerLevel =
        std::make_shared<Tolvik::Assets::Core::IntegerAsset>(10);
    std::shared_ptr<Tolvik::Assets::Core::IntegerAsset> earningsLastLevel =
        std::make_shared<Tolvik::Assets::Core::IntegerAsset>(50);
    std::shared_ptr<Tolvik::Items::RegeneratingItem> videoHints =
        std::make_shared<Tolvik::Items::RegeneratingItem>();

    // One pack of one level and the default earnings and free hints.
    static ProgressConfiguration Defaults();
    // Throws std::runtime_error naming `source` and the problem.
    static ProgressConfiguration FromJson(std::string_view text, const std::string& source);
    // The shipped record, or the defaults when the resource folder has none.
    static ProgressConfiguration Load(const Engine::ResourceFolder& resources);
};

}  // namespace Game::Persistence
