// Loudness of sampled sound: K-weighted (as broadcast loudness meters weigh it) in LUFS,
// and the sample peak in dBFS.
#pragma once

#include "platform/audio/Pcm.h"

namespace Audio {

// Below every real signal: what silence measures.
inline constexpr double SILENCE_DB = -120.0;

struct LoudnessFigures {
    // Loudness of the loudest 400 ms stretch, or of the whole sound when it is shorter: what
    // the clips are normalised to.
    double clipLufs = SILENCE_DB;
    // K-weighted mean over the whole sound, without gating.
    double wholeLufs = SILENCE_DB;
    double peakDbfs = SILENCE_DB;
};

// Channels are summed with weight 1, as for left and right.
LoudnessFigures MeasureLoudness(const Pcm& pcm);

}  // namespace Audio
