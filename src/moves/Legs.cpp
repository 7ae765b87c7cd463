/*
 * Plays a list of legs in order by advancing an index, so several short legs can pass within one
 * call.
 */
#include "moves/Legs.h"

#include <utility>

namespace Game::Moves::Core {

Legs::Legs(LegList legs) : legs(std::move(legs)) {}

bool Legs::Apply(float deltaTime, const Assets::SharedAssets& a) {
    while (current < legs.size()) {
        Leg& leg = *legs[current];
        if (legJustChanged) {
            startedLegs.push_back(&leg);
            legJustChanged = false;
        }
        leg.Apply(deltaTime, a);
        if (!leg.IsDone()) {
            return false;
        }
        // If a leg has 0.1 s left and the step is 0.25 s, the next leg starts with 0.15 s.
        deltaTime = leg.GetSpillTime();
        ++current;
        if (current == legs.size()) {
            return true;
        }
        legJustChanged = true;
    }
    // Reached for an empty list or on calls after the last leg ended, neither of which reports a
    // finish.
    return false;
}

std::span<const std::unique_ptr<Leg>> Legs::GetLegs() const {
    return std::span<const std::unique_ptr<Leg>>(legs).subspan(current);
}

}  // namespace Game::Moves::Core
