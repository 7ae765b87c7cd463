// The death menu's two ways on: the fatal move taken back, or the level afresh.
#include "ui/DeathMenu.h"

#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace Game::UI::Death {

void DeathMenu::Awake() {
    RequireWired(static_cast<bool>(undoClicked), "DeathMenu", "an undo listener");
    RequireWired(static_cast<bool>(restartClicked), "DeathMenu", "a restart listener");
}

void DeathMenu::UndoClicked() {
    undoClicked();
    menus->Transition<Game::GameMenu>();
}

void DeathMenu::RestartClicked() {
    restartClicked();
}

}  // namespace Game::UI::Death
