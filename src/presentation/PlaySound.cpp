// A sound source that follows the effects switch as it stands when the source is made.
#include "presentation/PlaySound.h"

#include "foundation/PrefConstants.h"
#include "platform/AudioSource.h"
#include "platform/Services.h"

namespace Game::Experimental {

void PlaySound::Awake() {
    soundSource = GetComponent<Engine::AudioSource>();
    if (auto* source = soundSource.Get()) {
        const auto& preferences = Engine::Services::Current().preferences;
        // Any value but 0 is on, as for the effects switch itself.
        const bool on =
            !preferences ||
            preferences->GetInt(Tolvik::Constants::PrefConstants::KEY_AUDIO_FX_ENABLED, 1) != 0;
        source->SetMute(!on);
    }
}

}  // namespace Game::Experimental
