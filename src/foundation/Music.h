#pragma once

// The music switch: mutes and unmutes every sound source of its object together.

#include <vector>

#include "foundation/Enableable.h"
#include "platform/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Tolvik::Audio {

// What the sources play, and that they loop, is set up on the sources; the switch only
// mutes them. The music keeps running while muted.
class Music : public UI::State::Enableable {
  public:
    // Takes every sound source of the object, in order, and mutes them all when the stored
    // switch is 0. The object must carry at least one source.
    void Awake() override;

    // The first source is not muted.
    bool IsEnabled() const override;
    // Every source takes the opposite of the first one's mute flag, even if they had
    // drifted apart; the new state is stored (1 on, 0 off).
    void ToggleEnabled() override;

    const std::vector<Engine::Ref<Engine::AudioSource>>& GetSoundSources() const {
        return soundSources;
    }

  private:
    std::vector<Engine::Ref<Engine::AudioSource>> soundSources;
};

}  // namespace Tolvik::Audio
