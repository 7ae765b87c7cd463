#pragma once

#include "ui/ProceedMenu.h"

namespace Game::UI::Proceed {

// Opens after a level was completed, unless the pack was completed or a pack was unlocked.
class LevelCompletedMenu : public ProceedMenu {};

}  // namespace Game::UI::Proceed
