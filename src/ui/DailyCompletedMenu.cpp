// The daily puzzle's outcome menu: its continue button and back key.
#include "ui/DailyCompletedMenu.h"

#include "platform/GameObject.h"
#include "ui/LocalizedTemplateText.h"

namespace Game::UI::Daily {

void DailyCompletedMenu::Fill(int coinsEarned, int daysInARow) {
    if (auto* earned = earnedText.Get()) {
        earned->gameObject()->SetActive(coinsEarned > 0);
        if (coinsEarned > 0) {
            earned->Populate({coinsEarned});
        }
    }
    // The exact opposite of the condition above, so zero or negative earnings show this text in
    // place of the amount.
    if (auto* comeBack = comeBackText.Get()) {
        comeBack->SetActive(coinsEarned <= 0);
    }
    if (auto* streak = streakText.Get()) {
        streak->Populate({daysInARow});
    }
}

void DailyCompletedMenu::ContinueClicked() {
    // The listener is optional: when none is set, the button and the back key both do nothing.
    if (continueClicked) {
        continueClicked();
    }
}

}  // namespace Game::UI::Daily
