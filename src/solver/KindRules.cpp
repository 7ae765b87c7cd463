#include "solver/KindRules.h"

namespace Game::Solver {

KindRules KindRules::Default() {
    KindRules rules{};
    rules.kinds = {{
        {Locomotion::GROUND, 1},    // SNAIL
        {Locomotion::GROUND, 100},  // SPIDER
        {Locomotion::JUMP, 1},      // GRASSHOPPER
        {Locomotion::GROUND, 2},    // LADYBUG
        {Locomotion::FLY, 2},       // BUTTERFLY
        {Locomotion::FLY, 3},       // BUMBLEBEE
        {Locomotion::GROUND, 1},    // CATERPILLAR
        {Locomotion::PUSH, 1},      // BEETLE
        {Locomotion::CRAWL, 2},     // COCKROACH
    }};
    rules.retreatTravel = 1;
    return rules;
}

}  // namespace Game::Solver
