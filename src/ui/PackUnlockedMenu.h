#pragma once

#include "ui/ProceedMenu.h"

namespace Game::UI::Proceed {

// Opens after a completion that opened a pack.
class PackUnlockedMenu : public ProceedMenu {
  public:
    // The completion just recorded opened a pack.
    bool ShouldBeDisplayed() const;
};

}  // namespace Game::UI::Proceed
