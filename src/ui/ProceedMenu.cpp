// The completion menus: on to the next level, the earned coins counted into the counter as the
// menu arrives, and the compliment that changes each time.
#include "ui/ProceedMenu.h"

#include "localization/LanguageCache.h"
#include "localization/LocalizedTextAsset.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/AssetText.h"
#include "ui/CoinInventory.h"
#include "ui/GameMenu.h"
#include "ui/LevelCompletedMenu.h"
#include "ui/LevelPackGraphics.h"
#include "ui/Menus.h"
#include "ui/PackUnlockedMenu.h"
#include "ui/SeriesText.h"

namespace Game::UI::Proceed {

void ProceedMenu::Awake() {
    RequireWired(currentLevel.IsAlive(), "ProceedMenu", "the CurrentLevel");
    RequireWired(progress.IsAlive(), "ProceedMenu", "the Progress");
    RequireWired(coinInventory.IsAlive(), "ProceedMenu", "the CoinInventory");
    RequireWired(static_cast<bool>(changeToNextLevel), "ProceedMenu", "a next-level listener");
}

void ProceedMenu::NextLevelClicked() {
    Proceed();
}

void ProceedMenu::Proceed() {
    if (showRatingInstead && showRatingInstead(currentLevel->id)) {
        return;
    }
    changeToNextLevel();
    menus->Transition<Game::GameMenu>();
}

void LevelCompletedMenu::Awake() {
    ProceedMenu::Awake();
    RequireWired(earnedCoins.IsAlive(), "LevelCompletedMenu", "the earned coins");
    RequireWired(levelCompletedCompliment.IsAlive(), "LevelCompletedMenu", "the compliment");
}

bool LevelCompletedMenu::ShouldShowEarnings() const {
    return progress->WasFirstCompletion();
}

void LevelCompletedMenu::TransitionInStarting() {
    const bool earned = ShouldShowEarnings();
    earnedCoins->SetActive(earned);
    const float by = earned ? 0.0f : earningsHeight;
    if (by != closedUpBy && card) {
        card->sizeDelta.y -= by - closedUpBy;
        closedUpBy = by;
    }
    coinFlow.CleanUp();
}

void LevelCompletedMenu::TransitionInDone() {
    if (ShouldShowEarnings()) {
        coinInventory->AnimateIfCoinsChanged();
        coinFlow.Start();
    }
}

void LevelCompletedMenu::TransitionOutDone() {
    levelCompletedCompliment->Next();
}

void PackUnlockedMenu::Awake() {
    ProceedMenu::Awake();
    RequireWired(packGraphics.IsAlive(), "PackUnlockedMenu", "the pack's badge");
}

bool PackUnlockedMenu::ShouldBeDisplayed() const {
    return progress->WasLevelPackJustUnlocked();
}

void PackUnlockedMenu::TransitionInStarting() {
    const Assets::LevelPack& pack = progress->GetLevelPackThatWasJustUnlocked();
    packGraphics->ConfigureForUnlocked(pack);
    const auto index = static_cast<std::size_t>(pack.number - 1);
    if (auto* name = packName.Get();
        name != nullptr && index < packNames.size() && packNames[index]) {
        name->asset = packNames[index];
        name->SetText(Tolvik::Assets::Texts::Core::LanguageCache::GetLanguage());
    }
    coinFlow.CleanUp();
}

void PackUnlockedMenu::TransitionInDone() {
    // A pack opens only on a first completion, so coins were earned.
    coinInventory->AnimateIfCoinsChanged();
    coinFlow.Start();
}

void PackUnlockedMenu::MainMenuClicked() {
    changeToNextLevel();
    if (openMainMenu) {
        openMainMenu();
    } else {
        menus->Transition<Game::GameMenu>();
    }
}

}  // namespace Game::UI::Proceed
