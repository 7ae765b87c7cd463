#pragma once

namespace Tolvik::Constants {

// Keys of the player's settings in the preference store.
struct PrefConstants {
    static constexpr const char* KEY_AUDIO_FX_ENABLED = "tolvik_audio_fx_enabled";
    static constexpr const char* KEY_AUDIO_MUSIC_ENABLED = "tolvik_audio_music_enabled";
    static constexpr const char* KEY_LANGUAGE = "tolvik_language";
};

// Scene tags the reusable layer looks objects up by.
struct TolvikTags {
    static constexpr const char* FX = "Fx";
    static constexpr const char* LANGUAGE_OVERRIDE = "Language Override";
    static constexpr const char* EDIT = "Edit";
};

}  // namespace Tolvik::Constants
