#include "play/LevelStarter.h"

#include "board/LevelPopulator.h"
#include "board/LevelReader.h"
#include "guidance/Pointers.h"
#include "guidance/SolutionFactory.h"
#include "moves/LevelMovement.h"
#include "moves/UndoManager.h"
#include "play/CurrentLevel.h"
#include "play/InputManager.h"
#include "presentation/CameraPositioner.h"
#include "services/GameAnalytics.h"
#include "ui/GameMenu.h"

namespace Game::Levels {

void LevelStarter::Start() {
    StartCurrentLevel(true, true);
}

void LevelStarter::StartCurrentLevel(bool newLevel, bool gameStartingUp) {
    CurrentLevel& current = *currentLevel;
    if (auto* events = analytics.Get()) {
        events->LevelStarted(current);
    }
    CancelAnyOngoingMovement();
    level = LevelReader::ReadFromResources(current.id);
    hasLevel = true;
    // The old board goes at once, before the new one is built.
    OpenLevel(level.blueprint, theme, DestroyStrategy::IMMEDIATE);
    if (auto* menu = gameMenu.Get()) {
        menu->LevelStarted(level);
    }
    if (auto* pointers = GetComponent<Guidance::Pointers>()) {
        pointers->InitializeForLevel(level, newLevel, gameStartingUp);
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

}  // namespace Game::Levels
