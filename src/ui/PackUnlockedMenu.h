// Opens after a completion that opened a pack: the new pack's badge and name, on to the next
// level or to the main menu.
#pragma once

#include <memory>
#include <vector>

#include "ui/ProceedMenu.h"

namespace Tolvik::Assets::Texts::Components {
class AssetText;
}
namespace Tolvik::Assets::Texts::Core {
class LocalizedTextAsset;
}
namespace Game::UI::Common {
class LevelPackGraphics;
}

namespace Game::UI::Proceed {

class PackUnlockedMenu : public ProceedMenu {
  public:
    Engine::Ref<Common::LevelPackGraphics> packGraphics;
    // The opened pack's name: packNames[number - 1] on packName, when both are set.
    Engine::Ref<Tolvik::Assets::Texts::Components::AssetText> packName;
    std::vector<std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset>> packNames;
    // The main menu, refreshed for the current level; unset, the in-game menu instead.
    Tolvik::Data::Events::Callback openMainMenu;

    void Awake() override;

    // The completion just recorded opened a pack.
    bool ShouldBeDisplayed() const;
    void TransitionInStarting() override;
    void TransitionInDone() override;
    void MainMenuClicked();
};

}  // namespace Game::UI::Proceed
