// The skip offer: restart without being asked again, or skip the level for coins.
#include "ui/SkipLevelMenu.h"

#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/GameAnalytics.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace Game::UI::SkipLevel {

void SkipLevelMenu::Awake() {
    RequireWired(currentLevel.IsAlive(), "SkipLevelMenu", "the CurrentLevel");
    RequireWired(progress.IsAlive(), "SkipLevelMenu", "the Progress");
    RequireWired(analytics.IsAlive(), "SkipLevelMenu", "the GameAnalytics");
    RequireWired(static_cast<bool>(restartClicked), "SkipLevelMenu", "a restart listener");
    RequireWired(static_cast<bool>(changeToNextLevel), "SkipLevelMenu", "a next-level listener");
}

bool SkipLevelMenu::ShouldBeDisplayed() const {
    const int every = restartsBeforeDisplaying > 0 ? restartsBeforeDisplaying : 1;
    return currentLevel->restarts % every == 0 && !progress->IsLevelCompleted(currentLevel->id) &&
           !progress->IsLastLevelInPack(currentLevel->id);
}

void SkipLevelMenu::RestartClicked() {
    restartClicked();
}

void SkipLevelMenu::SkipTriggered() {
    const Tolvik::Levels::Core::LevelId level = currentLevel->id;
    progress->LevelCompleted(level, true, false);
    analytics->LevelSkipped(level, Tracking::GameAnalytics::MENU_SKIP);
    changeToNextLevel();
    menus->Transition<Game::GameMenu>();
}

}  // namespace Game::UI::SkipLevel
