// When the rating request shows, and where its two answers lead.
#include "ui/RateMenu.h"

#include <algorithm>

#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/External.h"
#include "services/GameAnalytics.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace Game::UI::Rate {

void RateMenu::Awake() {
    RequireWired(external.IsAlive(), "RateMenu", "the External links");
    RequireWired(analytics.IsAlive(), "RateMenu", "the GameAnalytics");
    RequireWired(currentLevel.IsAlive(), "RateMenu", "the CurrentLevel");
    RequireWired(static_cast<bool>(changeToNextLevel), "RateMenu", "a next-level listener");
    RequireWired(progress.IsAlive(), "RateMenu", "the Progress");
}

bool RateMenu::ShouldBeDisplayed(const LevelId& levelCompleted) const {
    const bool listed = std::find(showAfterLevels.begin(), showAfterLevels.end(), levelCompleted) !=
                        showAfterLevels.end();
    return listed && !progress->HasRatedGame() && progress->WasFirstCompletion();
}

void RateMenu::DeclineClicked() {
    analytics->RateNo(currentLevel->id);
    NextLevel();
}

void RateMenu::RateClicked() {
    analytics->RateYes(currentLevel->id);
    external->Rate([self = Self<RateMenu>()] {
        if (RateMenu* menu = self.Get()) {
            menu->ReturnedAfterRatingGame();
        }
    });
    NextLevel();
}

void RateMenu::NextLevel() {
    changeToNextLevel();
    menus->Transition<::Game::UI::Game::GameMenu>();
}

void RateMenu::ReturnedAfterRatingGame() {
    if (!progress->HasRatedGame()) {
        progress->SetGameRated();
    }
}

}  // namespace Game::UI::Rate
