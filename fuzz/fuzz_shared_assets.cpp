// The shared-assets record: any text either loads, with the records it names from the shipped
// resource folder, into assets with one creature template per type, or fails with
// AssetFormatError naming the record.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "app/SharedAssetsLoader.h"
#include "board/AssetFormatError.h"
#include "board/CharacterType.h"
#include "platform/DirectoryResourceFolder.h"

namespace {

// The shipped resource folder with the record under test in place of the shipped one, so the
// record can name any resource path (the folder refuses those that climb out of it).
class Overlay : public Engine::ResourceFolder {
  public:
    std::string record;

    std::optional<std::string> ReadText(const std::string& path) const override {
        return path == "config/shared-assets.json" ? record : shipped.ReadText(path);
    }
    std::string Describe() const override { return shipped.Describe(); }

  private:
    Engine::DirectoryResourceFolder shipped{BURROW_SOURCE_ASSETS};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Overlay resources;
    resources.record = std::string(Fuzz::Text(data, size));
    try {
        const auto assets = App::LoadSharedAssets(resources);
        Fuzz::Check(assets->characterTemplatesPerType.size() ==
                        static_cast<std::size_t>(Game::Levels::CHARACTER_TYPE_COUNT),
                    "one creature template per type");
    } catch (const Game::Assets::AssetFormatError&) {
    }
    return 0;
}
