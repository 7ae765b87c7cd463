/*
 * Plans a whole move as a list of timed legs by walking cell by cell from the start slot. At a
 * wall the content of the cell behind it decides between crawling through, crawling to a stop and
 * falling; without a wall the same questions choose walk, stop or fall legs. Planning ends at the
 * first obstacle or after travelDistance cells. The legs then become one character sequence,
 * merged with the retreat of a bumped character if there is one.
 */
#include "moves/CrawlMovement.h"

#include <stdexcept>
#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "board/Wall.h"
#include "moves/CharacterSequence.h"
#include "moves/CrawlLegAnimation.h"
#include "moves/GroundMovement.h"
#include "moves/Move.h"
#include "moves/TranslationLegAnimation.h"
#include "platform/GameObject.h"

namespace Game::Characters {

namespace {

// The part of the wall that the crawl animation moves out of the way.
Engine::GameObject& WallBody(Engine::GameObject& wallObject) {
    // A missing Wall component and an unset mainWallObject both end in the fallback, so the caller
    // gets a reference it need not test.
    if (const auto* wall = wallObject.GetComponent<Slots::Wall>()) {
        if (Engine::GameObject* body = wall->mainWallObject.Get()) {
            return *body;
        }
    }
    return wallObject;
}

}  // namespace

std::unique_ptr<Moves::Core::Move> CrawlMovement::CreateMove(Slot& fromSlot,
                                                             const Direction& direction) {
    Character* character = fromSlot.GetCharacter();
    if (character == nullptr) {
        throw std::logic_error("Slot has no Character: " + fromSlot.ToString());
    }
    LegList legs;
    std::unique_ptr<Move> retreat;
    ConsiderAddingRotationLeg(legs, *character, fromSlot, direction, a);

    Slot* current = &fromSlot;
    // With the default distance of 2, an open cell followed by a walled one gives a walk leg of
    // 0.22 s and a crawl leg of 0.4 s, 0.62 s together, plus the rotation leg if one was added.
    for (int step = 0; step < travelDistance; ++step) {
        Slot* next = current->GetNeighborInDirection(direction);
        if (next == nullptr) {
            // Only a creature placed off the platforms, on the board's outer ring, has no cell
            // ahead; it stays where it is.
            AddStopLeg(legs, *character, *current, *current, stopDuration, a);
            break;
        }
        if (Engine::GameObject* wallObject = current->GetWallInDirectionOrNull(direction)) {
            Engine::GameObject& body = WallBody(*wallObject);
            // The platform is tested before the occupants, so a cell without one leads to a fall
            // whatever else it reports.
            if (!next->HasPlatform()) {
                legs.push_back(std::make_unique<Leg>(a->lc.crawl.Animate(*character, body), current,
                                                     next, crawlDuration));
                legs.push_back(std::make_unique<Leg>(a->lc.groundToFall.Animate(*character),
                                                     current, next, a->lc.standardFallDuration));
                break;
            }
            // The stop leg must be in the list before the retreat is timed, because the delay is
            // computed from the total duration so far. With no earlier legs that is 0.35 - 0.2 =
            // 0.15 s, plus 0.2 s times the configured multiplier.
            if (next->HasCharacter()) {
                legs.push_back(std::make_unique<Leg>(a->lc.crawlToStop.Animate(*character, body),
                                                     current, next, crawlToStopDuration));
                // Timed from the crawler's stop duration, as after a plain stop.
                retreat = GroundMovement::ConsiderCreatingRetreatMove(legs, *next, direction,
                                                                      stopDuration, a);
                break;
            }
            if (next->HasEgg()) {
                legs.push_back(std::make_unique<Leg>(a->lc.crawlToStop.Animate(*character, body),
                                                     current, next, crawlToStopDuration));
                break;
            }
            legs.push_back(std::make_unique<Leg>(a->lc.crawl.Animate(*character, body), current,
                                                 next, crawlDuration));
            current = next;
            // Skips the open-ground checks below, which would otherwise add a second leg into the
            // cell just crawled to.
            continue;
        }
        if (!next->HasPlatform()) {
            GroundMovement::AddLegsForSlotWithoutPlatform(legs, *character, *current, *next,
                                                          walkDuration, a);
            break;
        }
        // The bumped character is planned from its own cell in the same direction; the helper
        // returns null unless it is a caterpillar.
        if (next->HasCharacter()) {
            AddStopLeg(legs, *character, *current, *next, stopDuration, a);
            retreat = GroundMovement::ConsiderCreatingRetreatMove(legs, *next, direction,
                                                                  stopDuration, a);
            break;
        }
        if (next->HasEgg()) {
            AddStopLeg(legs, *character, *current, *next, stopDuration, a);
            break;
        }
        legs.push_back(
            std::make_unique<Leg>(a->lc.walk.Animate(*character), current, next, walkDuration));
        current = next;
    }

    // The destination and the goal leg are settled while legs is still filled; it is moved into
    // the sequence right after and must not be read again. A null result means the move ends where
    // it began.
    Slot* destination = DetermineDestinationSlot(legs);
    if (destination == nullptr) {
        destination = &fromSlot;
    }
    ConsiderAddingGoalReachedLeg(legs, *character, *destination, a);
    auto move = std::make_unique<Move>(std::make_unique<Moves::Sequences::CharacterSequence>(
        std::move(legs), &fromSlot, destination, a, character, direction, true));
    // retreat is null when nobody was bumped or the bumped character does not retreat.
    move->MergeWith(std::move(retreat));
    return move;
}

}  // namespace Game::Characters
