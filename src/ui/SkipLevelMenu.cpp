#include "ui/SkipLevelMenu.h"

#include "progress/CurrentLevel.h"
#include "play/LevelStarter.h"
#include "progress/Progress.h"

namespace Game::UI::SkipLevel {

bool SkipLevelMenu::ShouldBeDisplayed() const {
    const auto* level = currentLevel.Get();
    const auto* record = progress.Get();
    if (level == nullptr || record == nullptr) {
        return false;
    }
    const int every = restartsBeforeDisplaying > 0 ? restartsBeforeDisplaying : 1;
    return level->restarts % every == 0 && !record->IsLevelCompleted(level->id) &&
           !record->IsLastLevelInPack(level->id);
}

void SkipLevelMenu::RestartClicked() {
    if (auto* starter = levelStarter.Get()) {
        starter->ConfirmRestart();
    }
}

}  // namespace Game::UI::SkipLevel
