// The welcome screen's two ways on: play the current level, or choose in the main menu.
#include "ui/WelcomeMenu.h"

#include "platform/GameObject.h"
#include "progress/Progress.h"
#include "ui/DependentPosition.h"
#include "ui/GameMenu.h"
#include "ui/MainMenu.h"
#include "ui/Menus.h"

namespace Game::UI::Welcome {

void WelcomeMenu::Awake() {
    RequireWired(static_cast<bool>(activateTutorialPointer), "WelcomeMenu",
                 "a tutorial pointer listener");
    RequireWired(progress.IsAlive(), "WelcomeMenu", "the Progress");
    RequireWired(menuButton.IsAlive(), "WelcomeMenu", "its main-menu button");
}

void WelcomeMenu::Start() {
    // The button must be switched before the loop, because DependentPosition::Refresh reads the
    // active flags of the objects it watches. In the other order the dependents would take places
    // for the button's old state.
    menuButton->SetActive(progress->AnyNewPacksOtherThanTheCurrentPack());
    for (const auto& dependent : dependents) {
        if (auto* live = dependent.Get()) {
            live->Refresh();
        }
    }
}

void WelcomeMenu::PlayClicked() {
    activateTutorialPointer();
    menus->Transition<::Game::UI::Game::GameMenu>();
}

void WelcomeMenu::MenuClicked() {
    activateTutorialPointer();
    // The refresh comes before the transition so that the main menu is already set for the current
    // level when it comes in. Without such a menu only the refresh is skipped.
    if (auto* mainMenu = menus->Get<Main::MainMenu>()) {
        mainMenu->RefreshForCurrentLevel();
    }
    menus->Transition<Main::MainMenu>();
}

}  // namespace Game::UI::Welcome
