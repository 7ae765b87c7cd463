// A level played outside the packs, such as the daily puzzle: its owner hands over the board
// and takes the completion, so the packs' record, coins and outcome menus stay out of it.
#pragma once

#include <functional>

#include "board/Level.h"
#include "platform/Component.h"

namespace Game::Levels {

// On the level's controlling object beside the level starter and the movement driver.
class OutsideLevel : public Engine::Component {
  public:
    // While set, the level starter starts `level` in place of the current level's file, the
    // restart count offers no skip, and the driver leaves the progress record alone.
    bool inPlay = false;
    Level level;
    // When every goal has swallowed a creature (the completing move may still be playing).
    std::function<void()> completed;
    // When the completing move has finished: instead of the packs' outcome menus.
    std::function<void()> outcome;
};

// The outside level on `object` while it is in play, else nullptr.
inline OutsideLevel* OutsideLevelInPlay(const Engine::Component& onObject) {
    OutsideLevel* outside = onObject.GetComponent<OutsideLevel>();
    return outside != nullptr && outside->inPlay ? outside : nullptr;
}

}  // namespace Game::Levels
