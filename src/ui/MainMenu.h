// The main menu: the pack buttons, the level selector of the selected pack, and the ways to
// resume, to the settings, to rate the game and to the maker's social pages.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/LevelId.h"
#include "localization/IntegerAsset.h"
#include "platform/Ref.h"
#include "progress/LevelPack.h"
#include "ui/LevelButton.h"
#include "ui/Menu.h"

namespace Engine {
class GameObject;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Tracking {
class GameAnalytics;
}
namespace Tolvik::Animation {
class LoopableAnimation;
}
namespace Tolvik::Externals {
class External;
}
namespace Tolvik::Levels::Selector {
class LevelButtonInstantiator;
}
namespace Tolvik::UI::Scroll {
class DynamicScroll;
}

namespace Game::UI::Common {
class CoinInventory;
}

namespace Game::UI::Main {

class LevelPackButton;
class SocialMediaMenu;

// The level controllers sit above the menus: starting a level reaches the level starter
// through startOrResumeLevel, which the scene assembly wires.
class MainMenu : public Tolvik::UI::Core::Menu,
                 public Tolvik::Levels::Selector::LevelButtonCallback {
  public:
    using LevelId = Tolvik::Levels::Core::LevelId;

    Engine::Ref<Persistence::Progress> progress;
    // Starts the level anew unless it is the one in play (the level starter).
    std::function<void(const LevelId&)> startOrResumeLevel;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Audio::GameFx> fx;
    Engine::Ref<Tolvik::Externals::External> external;
    Engine::Ref<Tracking::GameAnalytics> analytics;
    Engine::Ref<Common::CoinInventory> coinInventory;
    std::shared_ptr<const Tolvik::Assets::Core::IntegerAsset> rewardAmount;
    Engine::Ref<Tolvik::Levels::Selector::LevelButtonInstantiator> levelButtonInstantiator;
    Engine::Ref<Tolvik::UI::Scroll::DynamicScroll> levelSelector;
    Engine::Ref<Tolvik::Animation::LoopableAnimation> levelSelectorAnimation;
    Engine::Ref<SocialMediaMenu> socialMediaMenu;
    Engine::Ref<Engine::GameObject> levelPackButtonsParent;

    void Awake() override;
    void TransitionInStarting() override;
    void TransitionOutStarting() override;
    void StartOrResumeLevel(const LevelId& levelId) override;
    void LevelUnlocked(const LevelId& levelId) override;

    // Prepares the menu for the current level: its pack selected, its page centred.
    void RefreshForCurrentLevel();
    void RefreshLevelPackButtons();
    void LevelPackClicked(const Assets::LevelPack& levelPack);
    int DetermineIndexOfFocusLevel(int selectedPackNo, const LevelId& currentLevelId) const;

    void ResumeClicked();
    void SettingsClicked();
    void RateClicked();
    void SocialMediaClicked();
    void FacebookClicked();
    void TwitterClicked();
    void InstagramClicked();
    void ReturnedAfterRatingGame();
    void ReturnedFromSocialMedia();

    int GetSelectedPackNo() const { return selectedPackNo; }
    const std::optional<std::vector<Engine::Ref<LevelPackButton>>>& GetLevelPackButtons() const {
        return levelPackButtons;
    }

  private:
    void OpenSocialMedia(std::size_t network);

    std::optional<std::vector<Engine::Ref<LevelPackButton>>> levelPackButtons;
    int selectedPackNo = 0;
};

}  // namespace Game::UI::Main
