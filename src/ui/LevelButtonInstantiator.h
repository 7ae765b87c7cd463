// Makes the level buttons of the level selector, one index at a time, in the state each
// level is in.
#pragma once

#include <optional>
#include <vector>

#include "board/LevelId.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "progress/AbstractProgress.h"
#include "ui/ItemInstantiator.h"
#include "ui/LevelButton.h"

namespace Tolvik::UI::Core {
class Menu;
}

namespace Tolvik::Levels::Selector {

// Editor data: the button template cloned for a state.
struct LevelStateTemplate {
    LevelState state = LevelState::LOCKED;
    Engine::Template levelTemplate;
};

// The item with index i is level i + 1 of the selected pack. Its `parent` is the scroll
// content, so that clearing the scroll clears the buttons.
class LevelButtonInstantiator : public UI::Scroll::ItemInstantiator {
  public:
    Engine::Ref<Progress::AbstractProgress> progress;
    std::vector<LevelStateTemplate> levelStateTemplates;
    // Receives the buttons' taps; it must be a LevelButtonCallback.
    Engine::Ref<UI::Core::Menu> callbackMenu;
    Engine::Ref<LevelButtonCustomizer> customizer;

    // Fails at assembly for a missing piece, a callback menu that takes no taps of level
    // buttons, or a state without a template.
    void Awake() override;

    void ConfigureForCurrentLevel(const LevelId& currentLevelId);
    // The current level stays.
    void SetSelectedLevelPack(int selectedLevelPackNo);
    // Throws std::logic_error "Current level not set" before a current level is configured.
    Engine::GameObject* Instantiate(int index) override;
    static LevelState DetermineState(int currentLevel, int completedLevels);
    LevelButton& CreateAppropriateLevelButton(LevelState state);

    int GetSelectedLevelPackNo() const { return selectedLevelPackNo; }
    const std::optional<LevelId>& GetCurrentLevelId() const { return currentLevelId; }

  private:
    int selectedLevelPackNo = 0;
    std::optional<LevelId> currentLevelId;
};

}  // namespace Tolvik::Levels::Selector
