// The game's sounds ready to play: every clip rendered from its recipe, and the music as a
// score and as a MIDI file image.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/ClipRecipe.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/Score.h"

namespace Audio {

// Where the sound assets live below the resource folder, and the clip name of the music.
inline constexpr const char* CLIPS_RESOURCE = "sounds/clips.json";
inline constexpr const char* MUSIC_RESOURCE = "sounds/music.txt";
inline constexpr const char* MUSIC_CLIP = "music";

struct SoundBank {
    ClipMastering mastering;
    std::vector<std::pair<std::string, Pcm>> clips;  // in the record's order
    Score music;
    std::vector<std::uint8_t> musicMidi;

    const Pcm* FindClip(const std::string& name) const;
};

// Throws SoundAssetError naming the asset when a record cannot be read.
SoundBank BuildSoundBank(const std::string& clipsJson, const std::string& musicText);

}  // namespace Audio
