#pragma once

#include <cstdint>

#include "moves/CharacterMovement.h"

namespace Game::Characters {

// A creature that walks like a walker but crawls past walls instead of being stopped by them;
// only what lies behind a wall can stop it.
class CrawlMovement : public CharacterMovement {
  public:
    // The most cells one move covers, past walls or not.
    std::int32_t travelDistance = 2;
    // Each walk leg, including the walk into a cell without platform, seconds.
    float walkDuration = 0.22f;
    // A stop leg; also the stop duration the caterpillar's retreat is timed from, seconds.
    float stopDuration = 0.2f;
    // Each crawl past a wall, seconds.
    float crawlDuration = 0.4f;
    // A crawl at a wall that what lies behind it stops, seconds.
    float crawlToStopDuration = 0.35f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
};

}  // namespace Game::Characters
