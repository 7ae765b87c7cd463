// The rules a level keeps to be solved and shipped, beyond what the game can load and play.
#pragma once

#include <string>
#include <vector>

#include "board/LevelBlueprint.h"

namespace Game::Levels {

// One checker of these rules, so that `burrow solve` and `burrow verify` name a broken rule in
// the same words. The game itself still plays such a level when the reader takes it.
//
// The rules: the level has a goal (else it can never be completed); every creature and egg
// stands on a platform; no character stands on a goal (it would stand there without having
// reached it; an egg may, since hatching it there or pushing it away are moves of the game);
// no character stands on an egg.
class LevelRules {
  public:
    // Every broken rule, one phrase each, in the order of the level file; empty when none.
    static std::vector<std::string> Problems(const LevelBlueprint& blueprint);
};

}  // namespace Game::Levels
