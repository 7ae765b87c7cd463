// The main menu's choices: packs, levels, opening a level early, and the outside links.
#include "ui/MainMenu.h"

#include <algorithm>

#include "foundation/LoopableAnimation.h"
#include "platform/GameObject.h"
#include "presentation/GameFx.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/External.h"
#include "services/GameAnalytics.h"
#include "ui/CoinInventory.h"
#include "ui/DynamicScroll.h"
#include "ui/GameMenu.h"
#include "ui/LevelButtonInstantiator.h"
#include "ui/LevelPackButton.h"
#include "ui/Menus.h"
#include "ui/SettingsMenu.h"
#include "ui/SocialMediaMenu.h"

namespace Game::UI::Main {

using Tolvik::Externals::External;

// Only collaborators that are used without a test are demanded here. The sounds and the selector's
// animation are left out because their users check for null and go on without them.
void MainMenu::Awake() {
    RequireWired(progress.IsAlive(), "MainMenu", "the Progress");
    RequireWired(static_cast<bool>(startOrResumeLevel), "MainMenu", "a level start listener");
    RequireWired(currentLevel.IsAlive(), "MainMenu", "the CurrentLevel");
    RequireWired(external.IsAlive(), "MainMenu", "the External links");
    RequireWired(analytics.IsAlive(), "MainMenu", "the GameAnalytics");
    RequireWired(coinInventory.IsAlive(), "MainMenu", "the CoinInventory");
    RequireWired(rewardAmount != nullptr, "MainMenu", "the social page's reward");
    RequireWired(levelButtonInstantiator.IsAlive(), "MainMenu", "a LevelButtonInstantiator");
    RequireWired(levelSelector.IsAlive(), "MainMenu", "the level selector");
    RequireWired(socialMediaMenu.IsAlive(), "MainMenu", "the SocialMediaMenu");
    RequireWired(levelPackButtonsParent.IsAlive(), "MainMenu", "the parent of the pack buttons");
}

// The social panel is folded at once, so the menu comes in with it closed even if it was open when
// the player left.
void MainMenu::TransitionInStarting() {
    levelSelector->TransitionStarting();
    socialMediaMenu->HideInstantly();
}

void MainMenu::TransitionOutStarting() {
    levelSelector->TransitionStarting();
}

// The listener runs first, so Persist stores the current level as the listener has left it, and
// the game menu comes up last, over a level already started or resumed.
void MainMenu::StartOrResumeLevel(const LevelId& levelId) {
    if (Audio::GameFx* sounds = fx.Get()) {
        sounds->Play(sounds->button);
    }
    startOrResumeLevel(levelId);
    currentLevel->Persist();
    menus->Transition<::Game::UI::Game::GameMenu>();
}

// A level is opened by marking the one before it as completed, so progress and analytics both get
// the predecessor, not levelId itself. The refreshes follow the progress change because the pack
// buttons are drawn from it. No coins are taken here.
void MainMenu::LevelUnlocked(const LevelId& levelId) {
    const LevelId previous = levelId.Previous();
    progress->LevelCompleted(previous, false, false);
    RefreshLevelPackButtons();
    levelSelector->RefreshInline();
    analytics->LevelSkipped(previous, Tracking::GameAnalytics::MENU_MAIN);
}

// Sets the selected pack before the pack buttons are refreshed, since they are given
// selectedPackNo. Level numbers count from 1 and selector indices from 0, so level 7 becomes index
// 6.
void MainMenu::RefreshForCurrentLevel() {
    const LevelId& current = currentLevel->id;
    selectedPackNo = current.packNo;
    RefreshLevelPackButtons();
    levelButtonInstantiator->ConfigureForCurrentLevel(current);
    levelSelector->RefreshForIndex(current.levelNo - 1,
                                   progress->GetLevelCountForPack(current.packNo));
}

// The buttons are collected on the first call and kept, so one added under the parent later is not
// picked up. Each is held as a Ref and skipped once it is gone.
void MainMenu::RefreshLevelPackButtons() {
    if (!levelPackButtons) {
        // The menu is usually still inactive at the first refresh.
        levelPackButtons.emplace();
        for (LevelPackButton* button :
             levelPackButtonsParent->GetComponentsInChildren<LevelPackButton>(true)) {
            levelPackButtons->emplace_back(button);
        }
    }
    for (const auto& button : *levelPackButtons) {
        if (LevelPackButton* live = button.Get()) {
            live->Refresh(*progress, selectedPackNo);
        }
    }
}

// The instantiator learns the new pack before the selector is refreshed with that pack's level
// count. A tap on the pack already selected still brings the selector back to its focus level, but
// without replaying the animation.
void MainMenu::LevelPackClicked(const Assets::LevelPack& levelPack) {
    const int previous = selectedPackNo;
    selectedPackNo = levelPack.number;
    RefreshLevelPackButtons();
    levelButtonInstantiator->SetSelectedLevelPack(selectedPackNo);
    const int index = DetermineIndexOfFocusLevel(selectedPackNo, currentLevel->id);
    levelSelector->RefreshForIndex(index, progress->GetLevelCountForPack(selectedPackNo));
    if (previous != selectedPackNo) {
        if (Tolvik::Animation::LoopableAnimation* animation = levelSelectorAnimation.Get()) {
            animation->enabled = true;
            animation->Restart(true);
        }
    }
}

// In the current level's pack this is that level. In another pack it is the first one after the
// completed count: 12 done of 20 gives index 12, the 13th level. With all 20 done the clamp gives
// 19, and an empty pack gives 0.
int MainMenu::DetermineIndexOfFocusLevel(int packNo, const LevelId& currentLevelId) const {
    if (packNo == currentLevelId.packNo) {
        return currentLevelId.levelNo - 1;
    }
    const int count = progress->GetLevelCountForPack(packNo);
    return std::clamp(progress->GetCompletedLevelsForPack(packNo), 0, std::max(count - 1, 0));
}

void MainMenu::ResumeClicked() {
    menus->Transition<::Game::UI::Game::GameMenu>();
}

void MainMenu::SettingsClicked() {
    menus->Transition<Settings::SettingsMenu>();
}

void MainMenu::RateClicked() {
    // The callback holds a Ref instead of this, so a return that comes after the menu is gone does
    // nothing.
    external->Rate([self = Self<MainMenu>()] {
        if (MainMenu* menu = self.Get()) {
            menu->ReturnedAfterRatingGame();
        }
    });
}

void MainMenu::SocialMediaClicked() {
    socialMediaMenu->ToggleAnimating();
}

void MainMenu::FacebookClicked() {
    OpenSocialMedia(External::FACEBOOK);
}

void MainMenu::TwitterClicked() {
    OpenSocialMedia(External::TWITTER);
}

void MainMenu::InstagramClicked() {
    OpenSocialMedia(External::INSTAGRAM);
}

void MainMenu::OpenSocialMedia(std::size_t network) {
    // A network without a page is not shown; a tap that comes anyway earns nothing.
    if (!external->IsSocialMediaAvailable(network)) {
        return;
    }
    external->OpenSocialMedia(network, [self = Self<MainMenu>()] {
        if (MainMenu* menu = self.Get()) {
            menu->ReturnedFromSocialMedia();
        }
    });
}

void MainMenu::ReturnedAfterRatingGame() {
    if (!progress->HasRatedGame()) {
        progress->SetGameRated();
    }
}

// One flag serves all the networks, so the reward is paid once in total: a visit to Facebook pays,
// and a later one to Twitter does not. The coins are added before the inventory is asked to
// animate, as it compares for a change.
void MainMenu::ReturnedFromSocialMedia() {
    if (progress->HasVisitedSocialMediaPage()) {
        return;
    }
    progress->SetVisitedSocialMediaPage();
    progress->AddCoins(rewardAmount->value);
    coinInventory->AnimateIfCoinsChanged();
}

}  // namespace Game::UI::Main
