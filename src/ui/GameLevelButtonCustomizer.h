// The game's colours for level buttons: tinted by the level's theme, an edge on the level in
// play and on the next level to play, no pressed tint on a locked one.
#pragma once

#include "platform/Color.h"
#include "platform/Ref.h"
#include "ui/LevelButton.h"

namespace Engine {
class Button;
}
namespace Game::Coins {
class Expenditure;
}
namespace Game::Levels {
class ThemeSelector;
}

namespace Game::UI::Main {

class GameLevelButtonCustomizer : public Tolvik::Levels::Selector::LevelButtonCustomizer {
  public:
    static constexpr std::size_t EDGE = 0;
    static constexpr std::size_t STAR = 1;

    Engine::Ref<Levels::ThemeSelector> themeSelector;
    // Handed to the coin action of an unlockable button.
    Engine::Ref<Coins::Expenditure> expenditure;
    Engine::Color completedBackgroundColorMultiplier{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color unlockedBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color unlockedEdgeColorMultiplier{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color lockedBackgroundColor{0.6f, 0.6f, 0.6f, 1.0f};
    Engine::Color lockedTextColor{0.8f, 0.8f, 0.8f, 1.0f};
    Engine::Color unlockableBackgroundColor{0.8f, 0.8f, 0.8f, 1.0f};
    Engine::Color currentEdgeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color pressedBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    float pressedBackgroundColorIntensity = 0.25f;

    void Awake() override;
    void Customize(Tolvik::Levels::Selector::LevelButton& levelButton,
                   const Tolvik::Levels::Core::LevelId& currentLevelId) override;

    // The clamped blend from the colour towards pressedBackgroundColor.
    Engine::Color Pressed(const Engine::Color& color) const;
    // Normal, highlighted and disabled take `normal`, pressed takes `pressed`, at once.
    static void SetBackgroundColors(Engine::Button& button, const Engine::Color& normal,
                                    const Engine::Color& pressed);
};

}  // namespace Game::UI::Main
