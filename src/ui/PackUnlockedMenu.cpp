/*
 * Decides whether the unlocked-pack menu is due, answering no when the progress reference is
 * empty.
 */
#include "ui/PackUnlockedMenu.h"

#include "progress/Progress.h"

namespace Game::UI::Proceed {

bool PackUnlockedMenu::ShouldBeDisplayed() const {
    const auto* record = progress.Get();
    return record != nullptr && record->WasLevelPackJustUnlocked();
}

}  // namespace Game::UI::Proceed
