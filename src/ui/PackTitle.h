// The name of the pack the main menu shows, over its level selector.
#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::Assets::Core {
class StringableAsset;
}

namespace Game::UI::Main {

class MainMenu;

// Beside an AssetText, whose asset it swaps for the selected pack's name.
class PackTitle : public Engine::Component {
  public:
    Engine::Ref<MainMenu> mainMenu;
    // The names of packs 1, 2, ...; a pack beyond them shows the last.
    std::vector<std::shared_ptr<const Tolvik::Assets::Core::StringableAsset>> names;

    void Awake() override;
    void Update(float dt) override;

  private:
    int shownPack = -1;
};

}  // namespace Game::UI::Main
