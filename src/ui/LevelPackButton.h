// A pack button of the main menu: open or locked, how far played, new, selected.
#pragma once

#include "platform/Color.h"
#include "platform/Ref.h"
#include "progress/LevelPack.h"
#include "ui/DisableableButton.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Game::Persistence {
class Progress;
}
namespace Tolvik::UI::State {
class ProgressBar;
}

namespace Game::UI::Main {

class MainMenu;

// A locked pack cannot be tapped; it shows its lock and the stars it still needs.
class LevelPackButton : public Tolvik::UI::State::DisableableButton {
  public:
    Assets::LevelPack levelPack;
    Engine::Ref<MainMenu> mainMenu;
    Engine::Ref<Engine::Image> circle;
    Engine::Ref<Engine::GameObject> ring;
    Engine::Ref<Engine::Text> numberText;
    Engine::Ref<Engine::GameObject> lockedIcon;
    Engine::Ref<Engine::GameObject> unlockCriteria;
    Engine::Ref<Engine::Text> unlockCriteriaText;
    Engine::Ref<Engine::GameObject> newBanner;
    Engine::Ref<Tolvik::UI::State::ProgressBar> progressBar;
    Engine::Ref<Engine::GameObject> completedStar;
    Engine::Color lockedBackgroundColor{0.6f, 0.6f, 0.6f, 1.0f};
    Engine::Color lockedTextColor{0.8f, 0.8f, 0.8f, 1.0f};
    Engine::Color unlockedTextColor{1.0f, 1.0f, 1.0f, 1.0f};

    void SetUp() override;

    void Refresh(const Persistence::Progress& progress, int selectedPackNo);
    Engine::Color DetermineColor(bool unlocked, bool selected) const;
    void Clicked();
};

}  // namespace Game::UI::Main
