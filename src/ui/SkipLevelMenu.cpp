#include "ui/SkipLevelMenu.h"

#include "progress/CurrentLevel.h"
#include "progress/Progress.h"

namespace Game::UI::SkipLevel {

void SkipLevelMenu::Awake() {
    RequireWired(currentLevel.IsAlive(), "SkipLevelMenu", "the CurrentLevel");
    RequireWired(progress.IsAlive(), "SkipLevelMenu", "the Progress");
    RequireWired(static_cast<bool>(restartClicked), "SkipLevelMenu", "a restart listener");
}

bool SkipLevelMenu::ShouldBeDisplayed() const {
    const int every = restartsBeforeDisplaying > 0 ? restartsBeforeDisplaying : 1;
    return currentLevel->restarts % every == 0 && !progress->IsLevelCompleted(currentLevel->id) &&
           !progress->IsLastLevelInPack(currentLevel->id);
}

void SkipLevelMenu::RestartClicked() {
    restartClicked();
}

}  // namespace Game::UI::SkipLevel
