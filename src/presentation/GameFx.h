#pragma once

#include <string>

#include "foundation/Fx.h"
#include "moves/LegSounds.h"

namespace Game::Audio {

// Every sound effect of the game, and which clip belongs to which leg and creature. The
// clips are named (editor data); the backend finds them by name.
class GameFx : public Tolvik::Audio::Fx, public Moves::Core::LegSounds {
  public:
    std::string allLevelsCompleted = "allLevelsCompleted";
    std::string bounce = "bounce";
    std::string button = "button";
    std::string characterSelected = "characterSelected";
    std::string coinIncrease = "coinIncrease";
    // Coins taken for a purchase (a coin action's success sound).
    std::string coinSpend = "coinSpend";
    std::string fall = "fall";
    std::string fireworks = "fireworks";
    std::string flyBumblebee = "flyBumblebee";
    std::string flyButterfly = "flyButterfly";
    std::string goalReached = "goalReached";
    std::string hatch = "hatch";
    std::string hint = "hint";
    std::string jump = "jump";
    std::string land = "land";
    std::string levelCompleted = "levelCompleted";
    std::string outOfMoves = "outOfMoves";
    std::string pushed = "pushed";
    // A swipe that the board refuses: another move is guided, no moves are left, the level is over.
    std::string refused = "refused";
    std::string retreat = "retreat";
    std::string stop = "stop";
    std::string takeOff = "takeOff";
    std::string undo = "undo";
    std::string walkSnail = "walkSnail";
    std::string walkLadybug = "walkLadybug";
    std::string walkSpider = "walkSpider";
    std::string walkCaterpillar = "walkCaterpillar";
    std::string walkBeetle = "walkBeetle";
    std::string walkCockroach = "walkCockroach";
    std::string crawlCockroach = "crawlCockroach";

    // The sound of a creature's leg that has just started.
    void PlayCharacterLegAudio(const Characters::Character& character,
                               const Moves::Core::Leg& leg) override;
    // The sound of a pushed egg's leg.
    void PlayEggPushLegAudio(const Moves::Core::Leg& leg) override;
    // The sound of a hatching egg's leg.
    void PlayHatchLegAudio(const Moves::Core::Leg& leg) override;

    void PlayWalk(const Characters::Character& character);
    void PlayFly(const Characters::Character& character);
    // Only when the leg starts on a creature: bouncing off an egg is silent.
    void PlayBounce(const Moves::Core::Leg& leg);
};

}  // namespace Game::Audio
