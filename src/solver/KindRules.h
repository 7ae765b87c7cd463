#pragma once

#include <array>
#include <cstdint>

namespace Game::Solver {

// How a creature kind moves when it is swiped.
enum class Locomotion : std::uint8_t { GROUND, CRAWL, FLY, JUMP, PUSH };

struct KindRule {
    Locomotion locomotion;
    int travel;  // cells per swipe; unused by jumpers and pushers
};

// The movement of each creature kind, indexed by the character type's integer value.
// The defaults mirror the creature templates' movement components.
struct KindRules {
    static constexpr int KIND_COUNT = 9;
    static constexpr int CATERPILLAR = 6;

    std::array<KindRule, KIND_COUNT> kinds;
    int retreatTravel;  // how far a bumped caterpillar retreats

    static KindRules Default();
};

}  // namespace Game::Solver
