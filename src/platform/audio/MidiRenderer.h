// Renders a standard MIDI file to sampled sound through FluidSynth and a General MIDI
// soundfont, without an audio device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/Pcm.h"

namespace Audio {

// The soundfont to play music with: $BURROW_SOUNDFONT when set, else Debian's TimGM6mb,
// else the system's default General MIDI soundfont; empty when none exists.
std::string FindSoundFont();

// Synthesiser gain the music is rendered with (FluidSynth's "synth.gain").
inline constexpr double MUSIC_SYNTH_GAIN = 0.9;

// The file played once, followed by at most `tailSeconds` of the notes and reverb dying
// away (trailing silence is cut): interleaved stereo at `sampleRate`. Throws std::runtime_error
// when the soundfont or the file cannot be loaded.
Pcm RenderMidi(const std::vector<std::uint8_t>& midi, const std::string& soundFont, int sampleRate,
               double tailSeconds);

}  // namespace Audio
