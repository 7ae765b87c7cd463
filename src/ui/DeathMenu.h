#pragma once

#include "ui/Menu.h"

namespace Game::UI::Death {

// Opens when a creature or egg fell off the board, or no creature is left. Its restart and
// undo buttons arrive with the menu screens.
class DeathMenu : public Tolvik::UI::Core::Menu {};

}  // namespace Game::UI::Death
