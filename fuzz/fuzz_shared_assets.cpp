// The shared-assets record: any text either loads (with the shipped leg configuration and
// creature kinds beside it) into assets with one creature template per type, or fails with
// AssetFormatError naming the record.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "app/SharedAssetsLoader.h"
#include "board/CharacterType.h"
#include "platform/DirectoryResourceFolder.h"
#include "presentation/AssetFormatError.h"

namespace {

std::string Shipped(const std::string& path) {
    std::ifstream in(std::string(BURROW_SOURCE_ASSETS) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string legs = Shipped("config/leg-configuration.json");
    static const std::string creatures = Shipped("config/creatures.json");
    Engine::MemoryResourceFolder resources;
    resources.Add("config/leg-configuration.json", legs);
    resources.Add("config/creatures.json", creatures);
    resources.Add("config/shared-assets.json", std::string(Fuzz::Text(data, size)));
    try {
        const auto assets = App::LoadSharedAssets(resources);
        Fuzz::Check(assets->characterTemplatesPerType.size() ==
                        static_cast<std::size_t>(Game::Levels::CHARACTER_TYPE_COUNT),
                    "one creature template per type");
    } catch (const Game::Assets::AssetFormatError&) {
    }
    return 0;
}
