#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Tolvik::UI::Core {

// The menu controller on the canvas: collects every menu under it at creation and switches
// from the current menu to another. Transitions are instant for now; the animated ones come
// with the menu screens.
class Menus : public Engine::Component {
  public:
    enum class State {
        INACTIVE = 0,
        ACTIVE_VEIL_UNCHANGED = 1,
        ACTIVE_VEIL_IN = 2,
        ACTIVE_VEIL_OUT = 3
    };

    // The menu on screen; its editor value is the menu shown when the scene starts.
    Engine::Ref<Menu> currentMenu;

    void Awake() override;

    // The menu of type T, active or not; nullptr when the scene has none.
    template <class T>
    T* Get() const {
        for (const auto& menu : allMenus) {
            if (auto* found = dynamic_cast<T*>(menu.Get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Leaves the current menu for the destination; nothing happens when it is already current.
    void Transition(Menu& destination);

    Menu* GetCurrentMenu() const { return currentMenu.Get(); }
    Menu* GetOriginMenu() const { return originMenu.Get(); }
    State GetState() const { return state; }
    const std::vector<Engine::Ref<Menu>>& AllMenus() const { return allMenus; }

  private:
    std::vector<Engine::Ref<Menu>> allMenus;
    Engine::Ref<Menu> originMenu;
    Engine::Ref<Menu> destinationMenu;
    State state = State::INACTIVE;
};

}  // namespace Tolvik::UI::Core
