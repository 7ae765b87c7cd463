// A pack's badge for the pack menus: its number on a disc of its colour, a ring for a completed
// pack, a "new" mark for an opened one and stars for a completed one.
#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
}
namespace Game::UI::Common {
class LevelPackGraphics;
}

namespace App::Layouts {

class MenuContext;

Game::UI::Common::LevelPackGraphics& PackBadge(Engine::GameObject& parent,
                                               const MenuContext& context,
                                               const glm::vec2& position, float diameter);

}  // namespace App::Layouts
