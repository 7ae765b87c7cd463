/*
 * Turns the start of a leg into sound, choosing the clip by the leg's type and, where creatures
 * differ, by the creature's kind. A creature's own legs, the legs of a pushed egg and those of a
 * hatching egg enter by separate methods, so the same leg type can sound in one and stay silent in
 * another. Walking, flying and bouncing are passed on to helpers that look at the creature or at
 * the slot the leg starts from. A combination without a clip simply plays nothing.
 */
#include "presentation/GameFx.h"

#include "board/Character.h"
#include "board/Slot.h"
#include "moves/Leg.h"

namespace Game::Audio {

using Levels::CharacterType;
using Moves::Core::LegType;

// There is no default case, so a leg type that is not listed stays silent.
void GameFx::PlayCharacterLegAudio(const Characters::Character& character,
                                   const Moves::Core::Leg& leg) {
    switch (leg.Type()) {
        case LegType::WALK:
            PlayWalk(character);
            break;
        case LegType::STOP:
        case LegType::CRAWL_TO_STOP:
            Play(stop);
            break;
        case LegType::GROUND_TO_FALL:
        case LegType::FLY_TO_FALL:
        case LegType::JUMP_TO_FALL:
            Play(fall);
            break;
        case LegType::TAKE_OFF:
            Play(takeOff);
            break;
        case LegType::FLY:
        // The flight up to a bounce sounds like any other flight; the bounce clip belongs to the
        // leg that starts with the bounce.
        case LegType::FLY_TO_BOUNCE:
            PlayFly(character);
            break;
        case LegType::LAND:
            Play(land);
            break;
        case LegType::BOUNCE_TO_GROUND:
        case LegType::BOUNCE_TO_BOUNCE:
            PlayBounce(leg);
            break;
        // Two clips are started for this one leg, the bounce first.
        case LegType::BOUNCE_TO_FALL:
            Play(bounce);
            Play(fall);
            break;
        case LegType::JUMP:
        case LegType::JUMP_TO_BOUNCE:
            Play(jump);
            break;
        case LegType::GOAL_REACHED:
            Play(goalReached);
            break;
        case LegType::PUSHED:
            Play(pushed);
            break;
        case LegType::CRAWL:
            Play(crawlCockroach);
            break;
        case LegType::RETREAT_REACTION:
            Play(retreat);
            break;
        // Listed to show that they are silent on purpose; HATCH gets its clip in
        // PlayHatchLegAudio.
        case LegType::ROTATION:
        case LegType::NOOP:
        case LegType::HATCH:
            break;
    }
}

// An egg has sounds only for being pushed and for falling off the ground; its other leg types pass
// silently.
void GameFx::PlayEggPushLegAudio(const Moves::Core::Leg& leg) {
    if (leg.Type() == LegType::GROUND_TO_FALL) {
        Play(fall);
    } else if (leg.Type() == LegType::PUSHED) {
        Play(pushed);
    }
}

void GameFx::PlayHatchLegAudio(const Moves::Core::Leg& leg) {
    if (leg.Type() == LegType::GOAL_REACHED) {
        Play(goalReached);
    } else if (leg.Type() == LegType::HATCH) {
        Play(hatch);
    }
}

// The kinds in the last group have no walking clip, so a WALK leg of theirs makes no sound.
void GameFx::PlayWalk(const Characters::Character& character) {
    switch (character.GetType()) {
        case CharacterType::SNAIL:
            Play(walkSnail);
            break;
        case CharacterType::SPIDER:
            Play(walkSpider);
            break;
        case CharacterType::LADYBUG:
            Play(walkLadybug);
            break;
        case CharacterType::CATERPILLAR:
            Play(walkCaterpillar);
            break;
        case CharacterType::BEETLE:
            Play(walkBeetle);
            break;
        case CharacterType::COCKROACH:
            Play(walkCockroach);
            break;
        case CharacterType::GRASSHOPPER:
        case CharacterType::BUTTERFLY:
        case CharacterType::BUMBLEBEE:
            break;
    }
}

void GameFx::PlayFly(const Characters::Character& character) {
    if (character.GetType() == CharacterType::BUTTERFLY) {
        Play(flyButterfly);
    } else if (character.GetType() == CharacterType::BUMBLEBEE) {
        Play(flyBumblebee);
    }
}

void GameFx::PlayBounce(const Moves::Core::Leg& leg) {
    const Slots::Slot* from = leg.GetFrom();
    // The slot is asked at the moment of the call, so the bounce is heard only if the creature
    // still stands there then. A leg without a starting slot is silent.
    if (from != nullptr && from->HasCharacter()) {
        Play(bounce);
    }
}

}  // namespace Game::Audio
