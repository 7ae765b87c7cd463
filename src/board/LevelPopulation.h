#pragma once

#include <vector>

#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Slots {
class Slot;
}

namespace Game::Levels {

// What a board build made: every cell, column by column (x ascending, then z ascending), with
// and without platform, and the wall objects in the blueprint's order.
struct LevelPopulation {
    std::vector<Engine::Ref<Slots::Slot>> slots;
    std::vector<Engine::Ref<Engine::GameObject>> walls;
};

}  // namespace Game::Levels
