#pragma once

// Makes a sound source of its own object obey the sound-effect switch, once, at creation.

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Game::Experimental {

class PlaySound : public Engine::Component {
  public:
    // Takes the object's sound source and mutes it unless the stored effects switch is on.
    // A later change of the switch does not reach it.
    void Awake() override;

    Engine::AudioSource* GetSoundSource() const { return soundSource.Get(); }

  private:
    Engine::Ref<Engine::AudioSource> soundSource;
};

}  // namespace Game::Experimental
