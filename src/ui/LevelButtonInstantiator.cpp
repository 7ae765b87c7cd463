// Level buttons made for the selected pack: state from the completed count, the template of
// that state, then the customizer's colours.
#include "ui/LevelButtonInstantiator.h"

#include <stdexcept>
#include <string>

#include "platform/GameObject.h"
#include "ui/Menu.h"

namespace Tolvik::Levels::Selector {

// Builds the level buttons of one pack on demand, deriving each state from how many of the pack's
// levels are completed. A current level has to be configured before the first Instantiate; the
// selected pack may then be changed on its own. Each call picks the state, clones the matching
// template, initializes the button and hands it to the customizer.
void LevelButtonInstantiator::Awake() {
    RequireWired(progress.IsAlive(), "LevelButtonInstantiator", "the progress");
    RequireWired(parent.IsAlive(), "LevelButtonInstantiator", "a parent for the buttons");
    RequireWired(customizer.IsAlive(), "LevelButtonInstantiator", "a LevelButtonCustomizer");
    RequireWired(dynamic_cast<LevelButtonCallback*>(callbackMenu.Get()) != nullptr,
                 "LevelButtonInstantiator", "a callback menu that is a LevelButtonCallback");
    for (const LevelState state : {LevelState::COMPLETED, LevelState::UNLOCKED,
                                   LevelState::UNLOCKABLE, LevelState::LOCKED}) {
        // Uses the same test as CreateAppropriateLevelButton: an entry with an empty template does
        // not count, so a gap shows up here and not when the first button of that state is made.
        bool found = false;
        for (const LevelStateTemplate& entry : levelStateTemplates) {
            found = found || (entry.state == state && entry.levelTemplate);
        }
        RequireWired(found, "LevelButtonInstantiator", "a template for every level state");
    }
}

void LevelButtonInstantiator::ConfigureForCurrentLevel(const LevelId& currentLevelId) {
    // Also moves the selection to the current level's pack, so a different pack has to be selected
    // after this call.
    selectedLevelPackNo = currentLevelId.packNo;
    this->currentLevelId = currentLevelId;
}

void LevelButtonInstantiator::SetSelectedLevelPack(int packNo) {
    selectedLevelPackNo = packNo;
}

Engine::GameObject* LevelButtonInstantiator::Instantiate(int index) {
    if (selectedLevelPackNo == 0 || !currentLevelId) {
        throw std::logic_error("Current level not set");
    }
    const LevelState state =
        DetermineState(index + 1, progress->GetCompletedLevelsForPack(selectedLevelPackNo));
    LevelButton& button = CreateAppropriateLevelButton(state);
    button.Initialize(LevelId::Of(selectedLevelPackNo, index + 1), state,
                      dynamic_cast<LevelButtonCallback*>(callbackMenu.Get()));
    // Comes after Initialize, so the customizer can read the button's level and state.
    customizer->Customize(button, *currentLevelId);
    return button.gameObject();
}

// Relies on levels being completed in order. With 4 completed, levels 1 to 4 are COMPLETED, 5 is
// UNLOCKED, 6 is UNLOCKABLE and 7 onwards is LOCKED.
LevelState LevelButtonInstantiator::DetermineState(int currentLevel, int completedLevels) {
    if (currentLevel <= completedLevels) {
        return LevelState::COMPLETED;
    }
    if (currentLevel == completedLevels + 1) {
        return LevelState::UNLOCKED;
    }
    if (currentLevel == completedLevels + 2) {
        return LevelState::UNLOCKABLE;
    }
    return LevelState::LOCKED;
}

LevelButton& LevelButtonInstantiator::CreateAppropriateLevelButton(LevelState state) {
    for (const LevelStateTemplate& entry : levelStateTemplates) {
        if (entry.state != state || !entry.levelTemplate) {
            continue;
        }
        // The qualified name is needed because this class's own Instantiate(int) hides the
        // inherited one that clones templates.
        Engine::GameObject* object =
            Engine::Component::Instantiate(entry.levelTemplate, parent.Get());
        if (auto* button = object->GetComponent<LevelButton>()) {
            return *button;
        }
        throw std::logic_error("The level button template " + entry.levelTemplate.Name() +
                               " has no LevelButton");
    }
    throw std::logic_error("No level button template for state " +
                           std::to_string(static_cast<int>(state)));
}

}  // namespace Tolvik::Levels::Selector
