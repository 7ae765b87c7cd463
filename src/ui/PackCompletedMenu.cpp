// The pack-completed menu: the pack's badge, the earnings of its last level, and the way to the
// main menu with the completed level started afresh behind it.
#include "ui/PackCompletedMenu.h"

#include "platform/GameObject.h"
#include "presentation/GameFx.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/CoinInventory.h"
#include "ui/DependentPosition.h"
#include "ui/GameMenu.h"
#include "ui/LevelPackGraphics.h"
#include "ui/Menus.h"

namespace Game::UI::PackCompleted {

// The coin flow's calls and openMainMenu are not demanded here, because each is tested before use
// and may stay unset.
void PackCompletedMenu::Awake() {
    RequireWired(currentLevel.IsAlive(), "PackCompletedMenu", "the CurrentLevel");
    RequireWired(progress.IsAlive(), "PackCompletedMenu", "the Progress");
    RequireWired(coinInventory.IsAlive(), "PackCompletedMenu", "the CoinInventory");
    RequireWired(earnedCoins.IsAlive(), "PackCompletedMenu", "the earned coins");
    RequireWired(levelPackGraphics.IsAlive(), "PackCompletedMenu", "the pack's badge");
    RequireWired(fx.IsAlive(), "PackCompletedMenu", "the GameFx");
    RequireWired(static_cast<bool>(restartLastLevel), "PackCompletedMenu",
                 "a restart-last-level listener");
}

// Asked once as the menu comes in and again when it has arrived. The coins' display and their
// animation agree only if the progress record keeps its answer in between.
bool PackCompletedMenu::ShouldShowEarnings() const {
    return progress->WasFirstCompletion();
}

void PackCompletedMenu::TransitionInStarting() {
    earnedCoins->SetActive(ShouldShowEarnings());
    // Runs whether or not there are earnings, so a flow from an earlier showing is cleaned up in
    // either case.
    coinFlow.CleanUp();
    levelPackGraphics->ConfigureForCompletion(progress->GetLevelPack(currentLevel->id.packNo));
    // Has to follow the SetActive on the earned coins, since these widgets are placed by whether
    // others are shown.
    for (const auto& dependent : dependents) {
        if (auto* position = dependent.Get()) {
            position->Refresh();
        }
    }
}

void PackCompletedMenu::TransitionInDone() {
    fx->Play(fx->allLevelsCompleted);
    if (ShouldShowEarnings()) {
        coinInventory->AnimateIfCoinsChanged();
        coinFlow.Start();
    }
}

void PackCompletedMenu::MenuClicked() {
    // The restart comes first, so whichever menu opens next does so after the level was started
    // afresh.
    restartLastLevel();
    if (openMainMenu) {
        openMainMenu();
    } else {
        menus->Transition<Game::GameMenu>();
    }
}

}  // namespace Game::UI::PackCompleted
