// A special transition for given pairs of menus, which may also serve the way back.
#pragma once

#include "foundation/MenuTransition.h"
#include "platform/Ref.h"

namespace Tolvik::UI::Core {

class Menu;

// Editor data inside the menu controller. An empty origin or destination matches any menu.
struct CustomTransitionDefinition {
    Engine::Ref<Menu> origin;
    Engine::Ref<Menu> destination;
    // Also serves destination to origin, played backwards.
    bool reverseEnabled = false;
    MenuTransitionDefinition transition;
};

}  // namespace Tolvik::UI::Core
