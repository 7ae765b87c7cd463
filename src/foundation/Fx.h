#pragma once

#include <string>

#include "foundation/Enableable.h"
#include "platform/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Tolvik::Audio {

// The sound-effect channel: one-shot clips on the sound source of its own object, muted
// together when the player switches effects off. Muting keeps playing, silently.
class Fx : public UI::State::Enableable {
  public:
    // Takes the object's sound source and mutes it when the stored switch is 0.
    void Awake() override;

    // Plays the clip once, on top of whatever is playing; nothing happens without a source.
    void Play(const std::string& clip);
    bool IsEnabled() const override;
    // Flips the mute flag and stores the new state (1 audible, 0 muted).
    void ToggleEnabled() override;

    Engine::AudioSource* GetSoundSource() const { return soundSource.Get(); }

  private:
    Engine::Ref<Engine::AudioSource> soundSource;
};

}  // namespace Tolvik::Audio
