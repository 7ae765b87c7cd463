#include "play/LevelStarter.h"

#include <glm/gtc/quaternion.hpp>

#include "board/LevelPopulator.h"
#include "board/LevelReader.h"
#include "guidance/Pointers.h"
#include "guidance/SolutionFactory.h"
#include "play/LevelMovement.h"
#include "play/UndoManager.h"
#include "platform/GameObject.h"
#include "progress/CurrentLevel.h"
#include "play/InputManager.h"
#include "presentation/CameraPositioner.h"
#include "presentation/LevelIntroAnimation.h"
#include "presentation/LevelSpecificBackground.h"
#include "presentation/ThemeSelector.h"
#include "progress/Progress.h"
#include "services/GameAnalytics.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"
#include "ui/SkipLevelMenu.h"

namespace Game::Levels {

void LevelStarter::Start() {
    SetBackgroundForCurrentLevel();
    StartCurrentLevel(true, true);
    // The tutorial pointer waits behind the welcome screen; with the board already on screen
    // there is nothing to wait for.
    auto* controller = menus.Get();
    if (controller != nullptr && gameMenu && controller->GetCurrentMenu() == gameMenu.Get()) {
        ActivateTutorialPointer();
    }
}

const Assets::Theme& LevelStarter::SelectTheme() const {
    if (const auto* selector = themeSelector.Get()) {
        return selector->SelectTheme(currentLevel->id);
    }
    if (const auto* populator = GetComponent<LevelPopulator>()) {
        return populator->theme;
    }
    return noTheme;
}

void LevelStarter::StartCurrentLevel(bool newLevel, bool gameStartingUp) {
    CurrentLevel& current = *currentLevel;
    if (auto* events = analytics.Get()) {
        events->LevelStarted(current);
    }
    CancelAnyOngoingMovement();
    level = LevelReader::ReadFromResources(current.id);
    hasLevel = true;
    // A copy: the populator takes the theme as its own.
    const Assets::Theme theme = SelectTheme();
    // The old board goes at once, before the new one is built.
    const LevelPopulation population =
        OpenLevel(level.blueprint, theme, DestroyStrategy::IMMEDIATE);
    if (auto* intro = GetComponent<LevelIntroAnimation>()) {
        intro->StartAnimation(population);
    }
    CreateEnvironmentParticles(theme);
    if (auto* menu = gameMenu.Get()) {
        menu->LevelStarted(level);
    }
    if (auto* pointers = GetComponent<Guidance::Pointers>()) {
        pointers->InitializeForLevel(level, newLevel, gameStartingUp);
    }
}

void LevelStarter::SetBackgroundForCurrentLevel() {
    if (auto* background = levelSpecificBackground.Get()) {
        background->SetBackgroundForLevel(currentLevel->id, SelectTheme());
    }
}

void LevelStarter::CancelAnyOngoingMovement() {
    if (auto* driver = GetComponent<LevelMovement>()) {
        driver->CancelAnyOngoingMovement();
    }
    if (auto* input = GetComponent<Slots::InputManager>()) {
        input->SetIdle();
    }
}

LevelPopulation LevelStarter::OpenLevel(const LevelBlueprint& levelBlueprint,
                                        const Assets::Theme& levelTheme,
                                        DestroyStrategy destroyStrategy) {
    ClearSolution();
    LevelPopulation population;
    if (auto* populator = GetComponent<LevelPopulator>()) {
        population = populator->PopulateFromBlueprint(levelBlueprint, levelTheme, destroyStrategy);
    }
    if (auto* undo = GetComponent<Undos::Core::UndoManager>()) {
        undo->Clear();
    }
    SetMovesLeft(levelBlueprint);
    if (auto* camera = cameraPositioner.Get()) {
        camera->PositionForLevel(levelBlueprint);
    }
    return population;
}

void LevelStarter::ClearSolution() {
    if (auto* input = GetComponent<Slots::InputManager>()) {
        input->ClearSolution();
    }
}

int LevelStarter::MoveBudget(const LevelBlueprint& levelBlueprint) {
    const auto solution =
        Solutions::SolutionFactory::Create(levelBlueprint.metadata.solutionString);
    return solution ? solution->GetMoveCount() : DEFAULT_MOVES;
}

void LevelStarter::SetMovesLeft(const LevelBlueprint& levelBlueprint) {
    if (auto* menu = gameMenu.Get()) {
        menu->SetMovesLeft(MoveBudget(levelBlueprint));
    }
}

void LevelStarter::CreateEnvironmentParticles(const Assets::Theme& theme) {
    Engine::GameObject* parent = environmentParticlesParent.Get();
    if (parent == nullptr) {
        return;
    }
    for (Engine::GameObject* child : parent->Children()) {
        Destroy(child, DestroyStrategy::SAFE);
    }
    if (!theme.environmentParticles) {
        return;
    }
    Engine::GameObject* particles = Instantiate(theme.environmentParticles, parent);
    if (const auto* camera = cameraPositioner.Get()) {
        particles->transform().SetPosition(camera->transform().Position());
    }
}

void LevelStarter::ActivateTutorialPointer() {
    if (auto* pointers = GetComponent<Guidance::Pointers>()) {
        pointers->ActivateTutorialPointer();
    }
}

void LevelStarter::Restart() {
    currentLevel->Restarted();
    auto* controller = menus.Get();
    auto* skip = controller != nullptr ? controller->Get<UI::SkipLevel::SkipLevelMenu>() : nullptr;
    // The offer restarts or skips on the player's choice.
    if (skip != nullptr && skip->ShouldBeDisplayed()) {
        controller->Transition(*skip);
        return;
    }
    ConfirmRestart();
}

void LevelStarter::ConfirmRestart() {
    ConfirmRestartInternal();
}

void LevelStarter::ConfirmRestartInternal() {
    StartCurrentLevel(false, false);
    auto* controller = menus.Get();
    if (controller != nullptr && gameMenu) {
        controller->Transition(*gameMenu);
    }
}

void LevelStarter::RestartLastLevel() {
    StartAsNewLevel(currentLevel->id);
}

void LevelStarter::ChangeToNextLevel() {
    StartAsNewLevel(currentLevel->id.Next());
}

void LevelStarter::StartOrResumeLevel(const LevelId& levelId) {
    if (!(levelId == currentLevel->id)) {
        StartAsNewLevel(levelId);
    }
}

void LevelStarter::StartAsNewLevel(const LevelId& newLevelId) {
    const auto* record = progress.Get();
    if (record == nullptr || !record->IsLevelUnlocked(newLevelId)) {
        return;
    }
    currentLevel->ChangeTo(newLevelId);
    SetBackgroundForCurrentLevel();
    StartCurrentLevel(true, false);
}

void LevelStarter::ClearFromEditor() {
    if (auto* populator = GetComponent<LevelPopulator>()) {
        populator->Clear(DestroyStrategy::IMMEDIATE);
    }
    ClearSolution();
    if (auto* camera = cameraPositioner.Get()) {
        camera->Reset();
    }
}

}  // namespace Game::Levels
