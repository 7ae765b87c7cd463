#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game::Slots {

// A wall between two cells, one scene object shared by both.
class Wall : public Engine::Component {
  public:
    // The visible body, which the crawl animation lifts.
    Engine::Ref<Engine::GameObject> mainWallObject;
};

}  // namespace Game::Slots
