#include "ui/Menus.h"

#include "platform/GameObject.h"

namespace Tolvik::UI::Core {

void Menu::SetMenus(Menus& value) {
    menus = &value;
}

void Menus::Awake() {
    allMenus.clear();
    for (Menu* menu : gameObject()->GetComponentsInChildren<Menu>(true)) {
        menu->SetMenus(*this);
        allMenus.emplace_back(menu);
    }
    for (const auto& menu : allMenus) {
        menu->gameObject()->SetActive(menu == currentMenu);
    }
}

void Menus::Transition(Menu& destination) {
    Menu* origin = currentMenu.Get();
    if (origin == &destination) {
        return;
    }
    originMenu = origin;
    destinationMenu = &destination;
    if (origin != nullptr) {
        origin->SetAllButtonsEnabled(false);
        origin->TransitionOutStarting();
    }
    destination.gameObject()->SetActive(true);
    destination.SetAllButtonsEnabled(false);
    destination.TransitionInStarting();
    currentMenu = &destination;
    if (origin != nullptr) {
        origin->TransitionOutDone();
        origin->gameObject()->SetActive(false);
    }
    destination.SetAllButtonsEnabled(true);
    destination.TransitionInDone();
}

}  // namespace Tolvik::UI::Core
