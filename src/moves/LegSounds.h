// The sounds of legs as they start, as the sequences ask for them; the game's effects play them.
#pragma once

namespace Game::Characters {
class Character;
}

namespace Game::Moves::Core {

class Leg;

class LegSounds {
  public:
    // The sound of a creature's leg that has just started.
    virtual void PlayCharacterLegAudio(const Characters::Character& character, const Leg& leg) = 0;
    // The sound of a pushed egg's leg.
    virtual void PlayEggPushLegAudio(const Leg& leg) = 0;
    // The sound of a hatching egg's leg.
    virtual void PlayHatchLegAudio(const Leg& leg) = 0;

  protected:
    ~LegSounds() = default;
};

}  // namespace Game::Moves::Core
