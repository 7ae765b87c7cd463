// The daily puzzle's outcome menu: its continue button and back key.
#include "ui/DailyCompletedMenu.h"

namespace Game::UI::Daily {

void DailyCompletedMenu::ContinueClicked() {
    if (continueClicked) {
        continueClicked();
    }
}

}  // namespace Game::UI::Daily
