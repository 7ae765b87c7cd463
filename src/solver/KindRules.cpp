// The movement of each creature kind as the shipped creature templates give it.
#include "solver/KindRules.h"

namespace Game::Solver {

KindRules KindRules::Default() {
    using Levels::CharacterType;
    // Entries start zeroed, so a type left out of the calls below would silently be GROUND with
    // travel 0.
    KindRules rules{};
    auto set = [&rules](CharacterType type, Locomotion locomotion, int travel) {
        // The enum value is the index, so the order of the calls doesn't matter.
        rules.kinds[static_cast<int>(type)] = {locomotion, travel};
    };
    set(CharacterType::SNAIL, Locomotion::GROUND, 1);
    set(CharacterType::SPIDER, Locomotion::GROUND, 100);
    set(CharacterType::GRASSHOPPER, Locomotion::JUMP, 1);
    set(CharacterType::LADYBUG, Locomotion::GROUND, 2);
    set(CharacterType::BUTTERFLY, Locomotion::FLY, 2);
    set(CharacterType::BUMBLEBEE, Locomotion::FLY, 3);
    set(CharacterType::CATERPILLAR, Locomotion::GROUND, 1);
    set(CharacterType::BEETLE, Locomotion::PUSH, 1);
    set(CharacterType::COCKROACH, Locomotion::CRAWL, 2);
    // Separate from the table, since it is about a caterpillar that is bumped rather than swiped.
    rules.retreatTravel = 1;
    return rules;
}

}  // namespace Game::Solver
