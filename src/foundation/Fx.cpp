// The sound-effect switch: its source's mute flag, stored in the player's preferences.
#include "foundation/Fx.h"

#include "foundation/PrefConstants.h"
#include "platform/AudioSource.h"
#include "platform/Services.h"

namespace Tolvik::Audio {

using Constants::PrefConstants;

// An object without a sound source is left alone here: Play and ToggleEnabled then do nothing, and
// IsEnabled answers false.
void Fx::Awake() {
    soundSource = GetComponent<Engine::AudioSource>();
    if (auto* source = soundSource.Get()) {
        const auto& preferences = Engine::Services::Current().preferences;
        // Only a stored 0 mutes. With no preference store, or with the fallback of 1, the effects
        // start audible.
        source->SetMute(preferences &&
                        preferences->GetInt(PrefConstants::KEY_AUDIO_FX_ENABLED, 1) == 0);
    }
}

void Fx::Play(const std::string& clip) {
    if (auto* source = soundSource.Get()) {
        source->PlayOneShot(clip);
    }
}

bool Fx::IsEnabled() const {
    auto* source = soundSource.Get();
    return source != nullptr && !source->IsMuted();
}

void Fx::ToggleEnabled() {
    auto* source = soundSource.Get();
    if (source == nullptr) {
        return;
    }
    source->SetMute(!source->IsMuted());
    // The flag is flipped first and read back from the source, so the stored value follows what
    // the source reports. Without a store the switch still works, but is not remembered.
    if (const auto& preferences = Engine::Services::Current().preferences) {
        preferences->SetInt(PrefConstants::KEY_AUDIO_FX_ENABLED, source->IsMuted() ? 0 : 1);
    }
}

}  // namespace Tolvik::Audio
