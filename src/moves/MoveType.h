#pragma once

namespace Game::Moves::Core {

// NORMAL: made by a swipe. RETREAT: a caterpillar's move away from a creature that ran into it.
enum class MoveType {
    NORMAL = 0,
    RETREAT = 1,
};

}  // namespace Game::Moves::Core
