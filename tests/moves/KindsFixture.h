/*
 * Lets tests plan moves for all kinds of creature on one board and read the result as text.
 * RosterSharedAssets takes the board fixture's assets and replaces their creature templates; a
 * template that builds a creature calls AddRosterMovement, which picks the movement component by
 * type and fills it from Durations. After a swipe, the two Describe functions turn the planned
 * move into strings for a table to compare. The templates refer back to the assets weakly, so the
 * returned pointer must be kept alive while creatures are still being built.
 */
#pragma once

// Creature templates that move as the game's roster says (ground, crawl, fly, jump, push),
// with fixed test durations, and a short text form of a planned move. Header-only.

#include <memory>
#include <string>

#include "board/CharacterType.h"
#include "board/LegTypes.h"
#include "board/Slot.h"
#include "moves/CrawlMovement.h"
#include "moves/EggPushSequence.h"
#include "moves/FlyingMovement.h"
#include "moves/GroundMovement.h"
#include "moves/HatchSequence.h"
#include "moves/JumpingMovement.h"
#include "moves/Move.h"
#include "moves/PushMovement.h"
#include "support/BoardFixture.h"

namespace KindsTest {

using Game::Levels::CharacterType;

// Test durations: all different, so that a wrong field shows in a timing.
struct Durations {
    // WALK and STOP serve the crawl, push and ground components alike, so changing one shifts
    // timings in all three.
    static constexpr float WALK = 0.25f;
    static constexpr float STOP = 0.2f;
    static constexpr float CRAWL = 0.4f;
    static constexpr float CRAWL_TO_STOP = 0.3f;
    static constexpr float TAKE_OFF = 0.21f;
    static constexpr float FLY = 0.22f;
    static constexpr float LAND = 0.23f;
    static constexpr float FLY_TO_BOUNCE = 0.24f;
    // The three bounce durations that start from a bounce are shared by flying and jumping; only
    // the way into the first bounce differs, FLY_TO_BOUNCE or JUMP_TO_BOUNCE.
    static constexpr float BOUNCE_TO_BOUNCE = 0.26f;
    static constexpr float BOUNCE_TO_GROUND = 0.27f;
    static constexpr float BOUNCE_TO_FALL = 0.28f;
    static constexpr float JUMP = 0.31f;
    static constexpr float JUMP_TO_BOUNCE = 0.32f;
    static constexpr float JUMP_TO_FALL = 0.33f;
    // The wait per place in a pushed row: the third pushee starts after 3 * 0.1 = 0.3, plus the
    // pusher's turn if it makes one.
    static constexpr float PUSHED_DELAY = 0.1f;
    static constexpr float PUSHED = 0.35f;
};

// The movement component of the roster for a kind, on a creature's root object.
inline void AddRosterMovement(Engine::GameObject& root, CharacterType type,
                              const std::shared_ptr<const Game::Assets::SharedAssets>& a) {
    using namespace Game::Characters;
    // Looked up for every type, but the GRASSHOPPER and BEETLE cases leave it unused, since their
    // components are given no distance.
    const int travel = TestSupport::TestTravelDistance(type);
    switch (type) {
        case CharacterType::COCKROACH: {
            auto* m = root.AddComponent<CrawlMovement>();
            m->travelDistance = travel;
            m->walkDuration = Durations::WALK;
            m->stopDuration = Durations::STOP;
            m->crawlDuration = Durations::CRAWL;
            m->crawlToStopDuration = Durations::CRAWL_TO_STOP;
            m->a = a;
            return;
        }
        case CharacterType::BUTTERFLY:
        case CharacterType::BUMBLEBEE: {
            // The distance goes in through the constructor here, whereas the crawl and ground
            // components get it as a field.
            auto* m = root.AddComponent<FlyingMovement>(travel);
            m->takeOffDuration = Durations::TAKE_OFF;
            m->flyDuration = Durations::FLY;
            m->landDuration = Durations::LAND;
            m->flyToBounceDuration = Durations::FLY_TO_BOUNCE;
            m->bounceToBounceDuration = Durations::BOUNCE_TO_BOUNCE;
            m->bounceToGroundDuration = Durations::BOUNCE_TO_GROUND;
            m->bounceToFallDuration = Durations::BOUNCE_TO_FALL;
            m->a = a;
            return;
        }
        case CharacterType::GRASSHOPPER: {
            auto* m = root.AddComponent<JumpingMovement>();
            m->jumpDuration = Durations::JUMP;
            m->jumpToBounceDuration = Durations::JUMP_TO_BOUNCE;
            m->jumpToFallDuration = Durations::JUMP_TO_FALL;
            m->bounceToBounceDuration = Durations::BOUNCE_TO_BOUNCE;
            m->bounceToGroundDuration = Durations::BOUNCE_TO_GROUND;
            m->bounceToFallDuration = Durations::BOUNCE_TO_FALL;
            m->a = a;
            return;
        }
        case CharacterType::BEETLE: {
            auto* m = root.AddComponent<PushMovement>();
            m->walkDuration = Durations::WALK;
            m->stopDuration = Durations::STOP;
            m->pushedDelay = Durations::PUSHED_DELAY;
            m->pushedDuration = Durations::PUSHED;
            m->a = a;
            return;
        }
        // Takes the types not listed above, SNAIL and SPIDER among them. A new CharacterType would
        // walk on the ground without any warning until it has a case of its own.
        default: {
            auto* m = root.AddComponent<GroundMovement>();
            m->travelDistance = travel;
            m->walkDuration = Durations::WALK;
            m->stopDuration = Durations::STOP;
            m->a = a;
            return;
        }
    }
}

// The board fixture's assets with every kind moving as in the roster.
inline std::shared_ptr<Game::Assets::SharedAssets> RosterSharedAssets() {
    using Engine::GameObject;
    auto assets = TestSupport::TestSharedAssets();
    // The lambdas below are stored inside the assets. A shared pointer captured there would make
    // the assets own themselves, and they would never be freed.
    std::weak_ptr<const Game::Assets::SharedAssets> weak = assets;
    // The loop appends one template per type in the order of the enum values, so a template's
    // position equals its type's number. That holds only if the list starts empty.
    assets->characterTemplatesPerType.clear();
    for (int value = 0; value < Game::Levels::CHARACTER_TYPE_COUNT; ++value) {
        // Relies on the enum values running from 0 to CHARACTER_TYPE_COUNT - 1 without gaps.
        const auto type = static_cast<CharacterType>(value);
        assets->characterTemplatesPerType.emplace_back(
            std::string(Game::Levels::CharacterTypeName(type)), [type, weak](GameObject& root) {
                root.AddComponent<Game::Characters::Character>()->type = type;
                // Once the assets are gone, lock() gives an empty pointer, and the component would
                // be left without assets.
                AddRosterMovement(root, type, weak.lock());
                root.CreateChild("Model")->AddComponent<Engine::Animator>()->AddState("idle");
            });
    }
    return assets;
}

// "character WALK STOP -> 2,1": the kind of sequence, its legs and its destination.
inline std::string Describe(const Game::Moves::Sequences::Sequence& sequence) {
    using namespace Game::Moves::Sequences;
    // Whatever is neither a hatch nor an egg push is called "character" without a further test, so
    // a new kind of sequence would carry that label until it is added here.
    std::string text = dynamic_cast<const HatchSequence*>(&sequence)     ? "hatch"
                       : dynamic_cast<const EggPushSequence*>(&sequence) ? "egg"
                                                                         : "character";
    for (const auto& leg : sequence.GetLegs().GetAllLegs()) {
        text += ' ';
        text += Game::Moves::Core::LegTypes::Name(leg->Type());
    }
    // Must not be null. For a fall it is the cell fallen into, which can lie beyond the picture:
    // an egg pushed off a row of three cells gives "4,1".
    const Game::Slots::Slot* destination = sequence.GetDestinationSlot();
    return text + " -> " + std::to_string(destination->x) + "," + std::to_string(destination->z);
}

// Keeps the order of the move's sequences, which the tables compare too: the swiped creature
// first, then those it sets in motion.
inline std::vector<std::string> Describe(const Game::Moves::Core::Move& move) {
    std::vector<std::string> sequences;
    for (const auto& sequence : move.GetSequences()) {
        sequences.push_back(Describe(*sequence));
    }
    return sequences;
}

}  // namespace KindsTest
