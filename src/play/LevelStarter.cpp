/*
 * Puts levels into play on one scene object whose sibling components do most of the work. The
 * first frame, confirmed restarts and level changes all converge on StartCurrentLevel, which stops
 * running moves, takes the blueprint from an outside level or from the pack's text, and has
 * OpenLevel rebuild the board before the menu and the pointers are told. A change of level passes
 * the lock check in StartAsNewLevel, which updates currentLevel first because the later steps read
 * the id from it. The last level, its text and the ambient effect are kept between starts, so an
 * identical start can reuse them.
 */
#include "play/LevelStarter.h"

#include <glm/gtc/quaternion.hpp>

#include "board/LevelPopulator.h"
#include "board/LevelReader.h"
#include "guidance/Pointers.h"
#include "guidance/SolutionFactory.h"
#include "platform/GameObject.h"
#include "play/InputManager.h"
#include "play/LevelMovement.h"
#include "play/OutsideLevel.h"
#include "play/UndoManager.h"
#include "presentation/CameraPositioner.h"
#include "presentation/LevelIntroAnimation.h"
#include "presentation/LevelSpecificBackground.h"
#include "presentation/ThemeSelector.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/GameAnalytics.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"
#include "ui/SkipLevelMenu.h"

namespace Game::Levels {

void LevelStarter::Awake() {
    RequireWired(currentLevel.IsAlive(), "LevelStarter", "the CurrentLevel");
    RequireWired(levelSpecificBackground.IsAlive(), "LevelStarter", "the LevelSpecificBackground");
    RequireWired(cameraPositioner.IsAlive(), "LevelStarter", "the CameraPositioner");
    RequireWired(themeSelector.IsAlive(), "LevelStarter", "the ThemeSelector");
    RequireWired(environmentParticlesParent.IsAlive(), "LevelStarter",
                 "the environment particles' container");
    RequireWired(menus.IsAlive(), "LevelStarter", "the Menus");
    RequireWired(gameMenu.IsAlive(), "LevelStarter", "the GameMenu");
    RequireWired(progress.IsAlive(), "LevelStarter", "the Progress");
    RequireWired(analytics.IsAlive(), "LevelStarter", "the GameAnalytics");
    // Needs the check on menus above, since it dereferences them. Restart repeats this lookup and
    // uses the result untested.
    RequireWired(menus->Get<UI::SkipLevel::SkipLevelMenu>() != nullptr, "LevelStarter",
                 "a SkipLevelMenu among the Menus");
    // The siblings are checked here but not stored. The methods below fetch them again and
    // dereference them directly, so a newly used sibling needs a check here as well.
    RequireWired(GetComponent<LevelPopulator>() != nullptr, "LevelStarter",
                 "a LevelPopulator on its object");
    RequireWired(GetComponent<LevelMovement>() != nullptr, "LevelStarter",
                 "a LevelMovement on its object");
    RequireWired(GetComponent<Slots::InputManager>() != nullptr, "LevelStarter",
                 "an InputManager on its object");
    RequireWired(GetComponent<Undos::Core::UndoManager>() != nullptr, "LevelStarter",
                 "an UndoManager on its object");
    RequireWired(GetComponent<Guidance::Pointers>() != nullptr, "LevelStarter",
                 "Pointers on its object");
}

void LevelStarter::Start() {
    // StartCurrentLevel does not set the background, so this and StartAsNewLevel do it themselves,
    // and a plain restart keeps the one on show.
    SetBackgroundForCurrentLevel();
    StartCurrentLevel(true, true);
    // The tutorial pointer waits behind the welcome screen; with the board already on screen
    // there is nothing to wait for.
    if (menus->GetCurrentMenu() == gameMenu.Get()) {
        ActivateTutorialPointer();
    }
}

const Assets::Theme& LevelStarter::SelectTheme() const {
    return themeSelector->SelectTheme(currentLevel->id);
}

// Both flags go only to the pointers; the board, undo and the move budget are renewed in the same
// way for a restart and for a new level.
void LevelStarter::StartCurrentLevel(bool newLevel, bool gameStartingUp) {
    CurrentLevel& current = *currentLevel;
    const OutsideLevel* outside = OutsideLevelInPlay(*this);
    // The events count the packs' levels only.
    if (outside == nullptr) {
        analytics->LevelStarted(current);
    }
    // Comes before the old board is removed, because the driver plays lingering moves to their end
    // and they still act on its creatures and tiles. It also lifts levelOver, without which the
    // new level would refuse its first swipe.
    CancelAnyOngoingMovement();
    if (outside != nullptr) {
        level = outside->level;
        levelText.clear();  // the next level of the packs is read afresh
        hasLevel = true;
    } else {
        // The text is read on every start and only the parsing is saved, so a changed level text
        // takes effect on the next restart.
        std::string text = LevelReader::ReadTextFromResources(current.id);
        // The id is compared as well as the text, since two levels with equal text must still
        // carry their own ids.
        if (!hasLevel || !(level.id == current.id) || text != levelText) {
            // If Parse throws, level and levelText both keep their old values and still belong
            // together.
            level = Level{current.id, LevelReader::Parse(text, LevelReader::SourceName(current.id))};
            levelText = std::move(text);
            hasLevel = true;
        }
    }
    // A copy: the populator takes the theme as its own.
    const Assets::Theme theme = SelectTheme();
    // The old board goes at once, before the new one is built.
    const LevelPopulation population =
        OpenLevel(level.blueprint, theme, DestroyStrategy::IMMEDIATE);
    // Only a scene that plays the intro carries it (the tools' scenes may stand at once).
    if (auto* intro = GetComponent<LevelIntroAnimation>()) {
        intro->StartAnimation(population);
    }
    CreateEnvironmentParticles(theme);
    gameMenu->LevelStarted(level);
    // Called last, when the board, the move budget and the menu already belong to this level.
    GetComponent<Guidance::Pointers>()->InitializeForLevel(level, newLevel, gameStartingUp);
}

void LevelStarter::SetBackgroundForCurrentLevel() {
    levelSpecificBackground->SetBackgroundForLevel(currentLevel->id, SelectTheme());
}

void LevelStarter::CancelAnyOngoingMovement() {
    GetComponent<LevelMovement>()->CancelAnyOngoingMovement();
    // The driver returns control only when a move is settled, which never happens for a dropped
    // one, so the input has to be reset separately.
    GetComponent<Slots::InputManager>()->SetIdle();
}

// Does not stop running moves, so callers cancel them first, as StartCurrentLevel does.
LevelPopulation LevelStarter::OpenLevel(const LevelBlueprint& levelBlueprint,
                                        const Assets::Theme& levelTheme,
                                        DestroyStrategy destroyStrategy) {
    ClearSolution();
    const LevelPopulation population = GetComponent<LevelPopulator>()->PopulateFromBlueprint(
        levelBlueprint, levelTheme, destroyStrategy);
    // The recorded commands belong to the board just replaced and must not be played back on the
    // new one.
    GetComponent<Undos::Core::UndoManager>()->Clear();
    SetMovesLeft(levelBlueprint);
    cameraPositioner->PositionForLevel(levelBlueprint);
    return population;
}

void LevelStarter::ClearSolution() {
    GetComponent<Slots::InputManager>()->ClearSolution();
}

// A stored solution of 12 moves gives a budget of 12, and a level for which the factory returns
// none gets 100.
int LevelStarter::MoveBudget(const LevelBlueprint& levelBlueprint) {
    const auto solution =
        Solutions::SolutionFactory::Create(levelBlueprint.metadata.solutionString);
    return solution ? solution->GetMoveCount() : DEFAULT_MOVES;
}

void LevelStarter::SetMovesLeft(const LevelBlueprint& levelBlueprint) {
    gameMenu->SetMovesLeft(MoveBudget(levelBlueprint));
}

// The effect is placed where the camera positioner stands, so OpenLevel must have framed the new
// level first. The running effect is kept only if the template and position match, it is alive and
// not marked for destruction, and it is the container's only child; otherwise the container is
// emptied.
void LevelStarter::CreateEnvironmentParticles(const Assets::Theme& theme) {
    Engine::GameObject* parent = environmentParticlesParent.Get();
    const glm::vec3 at = cameraPositioner->transform().Position();
    // A restart, or a level of the same theme and size: the effect goes on as it is.
    if (theme.environmentParticles && particlesTemplate.SameAs(theme.environmentParticles) &&
        particlesAt == at && particles.IsAlive() && !particles->IsMarkedForDestruction() &&
        parent->ChildCount() == 1) {
        return;
    }
    for (Engine::GameObject* child : parent->Children()) {
        Destroy(child, DestroyStrategy::SAFE);
    }
    // The record is wiped before the early return, so after a theme without particles no later
    // start can match an effect that is gone.
    particles = Engine::Ref<Engine::GameObject>();
    particlesTemplate = Engine::Template();
    if (!theme.environmentParticles) {
        return;
    }
    Engine::GameObject* made = Instantiate(theme.environmentParticles, parent);
    made->transform().SetPosition(at);
    particles = Engine::Ref<Engine::GameObject>(made);
    particlesTemplate = theme.environmentParticles;
    particlesAt = at;
}

void LevelStarter::ActivateTutorialPointer() {
    GetComponent<Guidance::Pointers>()->ActivateTutorialPointer();
}

void LevelStarter::Restart() {
    // Counted before the offer, so the restart is on record even if the player then chooses to
    // skip.
    currentLevel->Restarted();
    auto* skip = menus->Get<UI::SkipLevel::SkipLevelMenu>();
    // The offer restarts or skips on the player's choice; a level outside the packs has
    // nothing to skip to.
    if (OutsideLevelInPlay(*this) == nullptr && skip->ShouldBeDisplayed()) {
        menus->Transition(*skip);
        // The board has not been touched yet; it is rebuilt only once ConfirmRestart is called.
        return;
    }
    ConfirmRestart();
}

void LevelStarter::ConfirmRestart() {
    ConfirmRestartInternal();
}

void LevelStarter::ConfirmRestartInternal() {
    // The level is rebuilt before the transition, so the game menu returns with the new move
    // budget already set.
    StartCurrentLevel(false, false);
    menus->Transition(*gameMenu);
}

// Unlike ConfirmRestart, this passes the lock check, sets the background again and tells the
// pointers that the level is new. It leaves the menu on screen as it is.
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
    // Refusing before ChangeTo leaves currentLevel and the board in step with each other.
    if (!progress->IsLevelUnlocked(newLevelId)) {
        return;
    }
    currentLevel->ChangeTo(newLevelId);
    SetBackgroundForCurrentLevel();
    StartCurrentLevel(true, false);
}

// The stored level is not reset, so GetLevel still returns the one last started.
void LevelStarter::ClearFromEditor() {
    GetComponent<LevelPopulator>()->Clear(DestroyStrategy::IMMEDIATE);
    ClearSolution();
    cameraPositioner->Reset();
}

}  // namespace Game::Levels
