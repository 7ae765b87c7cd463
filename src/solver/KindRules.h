// How each creature kind moves, as the solver's compact model reads it.
#pragma once

#include <array>
#include <cstdint>

#include "board/CharacterType.h"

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

// The kinds are indexed by the character type values of the level files.
static_assert(KindRules::KIND_COUNT == Levels::CHARACTER_TYPE_COUNT);
static_assert(KindRules::CATERPILLAR == static_cast<int>(Levels::CharacterType::CATERPILLAR));

}  // namespace Game::Solver
