#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "moves/Leg.h"

namespace Game::Moves::Core {

// The legs of one sequence, played one after another. A finished leg leaves the list of
// remaining legs but stays owned here, so the legs started in a frame can still be read
// (for their sounds) after they have finished within that frame.
class Legs {
  public:
    explicit Legs(LegList legs);

    // Advances the current leg; time a finished leg ran past its end goes to the next leg in
    // the same call. True on exactly the call that finishes the last leg.
    bool Apply(float deltaTime, const Assets::SharedAssets& a);

    // Legs that have begun since the list was last cleared, in order.
    const std::vector<Leg*>& GetStartedLegs() const { return startedLegs; }
    void ClearStartedLegs() { startedLegs.clear(); }

    // The legs not yet finished; the first is the current leg.
    std::span<const std::unique_ptr<Leg>> GetLegs() const;
    // Every leg, finished or not, in playing order.
    const LegList& GetAllLegs() const { return legs; }
    bool IsEmpty() const { return current >= legs.size(); }

  private:
    LegList legs;
    std::size_t current = 0;
    std::vector<Leg*> startedLegs;
    bool legJustChanged = true;
};

}  // namespace Game::Moves::Core
