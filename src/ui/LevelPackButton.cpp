// A pack button's looks from the progress record, and its tap.
#include "ui/LevelPackButton.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/Progress.h"
#include "ui/CenterChildren.h"
#include "ui/MainMenu.h"
#include "ui/ProgressBar.h"

namespace Game::UI::Main {

namespace {

// Draws a pack button from the progress record and passes its tap to the main menu. Refresh works
// out whether the pack is open, selected and completed, and sets every part from these, so it can
// be repeated after any change. The circle, number and progress bar are required by SetUp and used
// directly; the other parts may be absent and are skipped.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

void LevelPackButton::SetUp() {
    DisableableButton::SetUp();
    RequireWired(mainMenu.IsAlive(), "LevelPackButton", "the MainMenu");
    RequireWired(circle.IsAlive() && numberText.IsAlive() && progressBar.IsAlive(),
                 "LevelPackButton", "its circle, number and progress bar");
}

void LevelPackButton::Refresh(const Persistence::Progress& progress, int selectedPackNo) {
    const int stars = progress.CountCompletedLevels();
    // Stars are completed levels counted over the whole record, not just this pack; reaching the
    // exact number is enough.
    const bool open = stars >= levelPack.starsToUnlock;
    const bool selected = levelPack.number == selectedPackNo;
    const bool completed = progress.IsLevelPackCompleted(levelPack.number);

    SetEnabled(open);
    circle->color = DetermineColor(open, selected);
    numberText->color = open ? unlockedTextColor : lockedTextColor;
    numberText->text = std::to_string(levelPack.number);

    SetActive(ring, selected);
    SetActive(lockedIcon, !open);
    SetActive(unlockCriteria, !open);
    SetActive(newBanner, !selected && progress.IsNewPack(levelPack));
    // For an open pack the bar and the star exclude each other; a locked pack shows neither.
    progressBar->gameObject()->SetActive(open && !completed);
    SetActive(completedStar, open && completed);

    if (!open) {
        if (Engine::Text* text = unlockCriteriaText.Get()) {
            // Reads as progress towards opening: 12 stars of 30 gives "12/30".
            text->text = std::to_string(stars) + "/" + std::to_string(levelPack.starsToUnlock);
        }
        if (Engine::GameObject* criteria = unlockCriteria.Get()) {
            // Runs after the text is set, so the centring works with the new string.
            Tolvik::UI::Positioning::CenterChildren::RefreshAncestors(*criteria);
        }
    } else {
        progressBar->SetProgress(progress.GetCompletedLevelsForPack(levelPack.number),
                                 progress.GetLevelCountForPack(levelPack.number));
    }
}

Engine::Color LevelPackButton::DetermineColor(bool unlocked, bool selected) const {
    // The lock is tested first, so a locked pack keeps the locked colour even when it is selected.
    if (!unlocked) {
        return lockedBackgroundColor;
    }
    return selected ? levelPack.color : levelPack.inactiveColor;
}

void LevelPackButton::Clicked() {
    if (MainMenu* menu = mainMenu.Get()) {
        menu->LevelPackClicked(levelPack);
    }
}

}  // namespace Game::UI::Main
