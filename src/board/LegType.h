#pragma once

namespace Game::Moves::Core {

// One timed step of one creature. Values are stored and compared by number.
enum class LegType {
    ROTATION = 0,
    WALK = 1,
    STOP = 2,
    GROUND_TO_FALL = 3,
    TAKE_OFF = 4,
    FLY = 5,
    LAND = 6,
    FLY_TO_FALL = 7,
    FLY_TO_BOUNCE = 8,
    BOUNCE_TO_GROUND = 9,
    BOUNCE_TO_BOUNCE = 10,
    BOUNCE_TO_FALL = 11,
    JUMP = 12,
    JUMP_TO_BOUNCE = 13,
    JUMP_TO_FALL = 14,
    GOAL_REACHED = 15,
    NOOP = 16,
    PUSHED = 17,
    CRAWL = 18,
    CRAWL_TO_STOP = 19,
    HATCH = 20,
    RETREAT_REACTION = 21,
};

}  // namespace Game::Moves::Core
