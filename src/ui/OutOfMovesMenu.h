#pragma once

#include "ui/Menu.h"

namespace Game::UI::OutOfMoves {

// Opens when the move budget is used up and the level is not completed. Its restart, undo
// and extra-move buttons arrive with the menu screens.
class OutOfMovesMenu : public Tolvik::UI::Core::Menu {};

}  // namespace Game::UI::OutOfMoves
