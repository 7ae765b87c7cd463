// The music switch over all sources of its object, stored in the player's preferences.
#include "foundation/Music.h"

#include <stdexcept>

#include "foundation/PrefConstants.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace Tolvik::Audio {

using Constants::PrefConstants;

void Music::Awake() {
    // Cleared first, so a repeated Awake does not list the sources twice.
    soundSources.clear();
    for (Engine::AudioSource* source : GetComponents<Engine::AudioSource>()) {
        soundSources.emplace_back(source);
    }
    if (soundSources.empty()) {
        throw std::logic_error("Music has no sound source: " + gameObject()->Name());
    }
    const auto& preferences = Engine::Services::Current().preferences;
    // Only a stored 0 mutes; without a preference store the music starts audible.
    const bool muted =
        preferences && preferences->GetInt(PrefConstants::KEY_AUDIO_MUSIC_ENABLED, 1) == 0;
    for (const auto& source : soundSources) {
        source->SetMute(muted);
    }
}

bool Music::IsEnabled() const {
    // The first source speaks for all of them. If there is none, or it is gone, the music counts
    // as off and ToggleEnabled changes nothing.
    const auto* first = soundSources.empty() ? nullptr : soundSources.front().Get();
    return first != nullptr && !first->IsMuted();
}

void Music::ToggleEnabled() {
    const auto* first = soundSources.empty() ? nullptr : soundSources.front().Get();
    if (first == nullptr) {
        return;
    }
    // Read once before the loop, which changes this very flag; reading it again for each source
    // would give them alternating states.
    const bool wasMuted = first->IsMuted();
    for (const auto& source : soundSources) {
        if (auto* s = source.Get()) {
            s->SetMute(!wasMuted);
        }
    }
    if (const auto& preferences = Engine::Services::Current().preferences) {
        // The old flag is tested: music that was muted is on now, so 1 is stored.
        preferences->SetInt(PrefConstants::KEY_AUDIO_MUSIC_ENABLED, wasMuted ? 1 : 0);
    }
}

}  // namespace Tolvik::Audio
