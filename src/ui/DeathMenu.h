// Opens when a creature or egg fell off the board, or no creature is left: take the fatal move
// back, or start again.
#pragma once

#include "foundation/Callback.h"
#include "ui/OutcomeMenu.h"

namespace Game::UI::Death {

class DeathMenu : public Common::OutcomeMenu {
  public:
    // The undo manager takes the move back; the level starter restarts. Wired by the assembly.
    Tolvik::Data::Events::Callback undoClicked;
    Tolvik::Data::Events::Callback restartClicked;

    void Awake() override;

    // The board as it was before the fatal move, back in the in-game menu.
    void UndoClicked();
    void RestartClicked();
};

}  // namespace Game::UI::Death
