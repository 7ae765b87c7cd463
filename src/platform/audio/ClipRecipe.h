// The parameters a sound clip is rendered from: voices of oscillators or noise, each with
// its envelope, pitch sweep, partials, modulation, filter and repeats.
#pragma once

#include <string>
#include <vector>

namespace Audio {

// A value that moves exponentially from `start` to `end` over a voice's duration;
// `shape` above 1 holds it near `start` longer, below 1 leaves it sooner.
struct Sweep {
    float start = 440.0f;
    float end = 440.0f;
    float shape = 1.0f;
};

enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };
enum class FilterType { NONE, LOWPASS, BANDPASS, HIGHPASS };

// One partial of a tone: a multiple of the pitch (need not be whole: bells), its gain and,
// when above 0, its own exponential decay time.
struct Partial {
    float ratio = 1.0f;
    float gain = 1.0f;
    float decaySeconds = 0.0f;
};

// Sine modulation: of the pitch in semitones (vibrato) or of the level, 0..1 (tremolo).
struct Modulation {
    float rateHz = 0.0f;
    float depth = 0.0f;
};

struct Filter {
    FilterType type = FilterType::NONE;
    Sweep cutoffHz{1000.0f, 1000.0f, 1.0f};
    float q = 0.707f;
};

// Attack from silence, decay to the sustain level, and a release that ends the voice at
// silence exactly at its end, so that no voice ends with a step.
struct Envelope {
    float attackSeconds = 0.005f;
    float decaySeconds = 0.0f;
    float sustainLevel = 1.0f;
    float releaseSeconds = 0.02f;
};

// The voice played `count` times, `intervalSeconds` apart, each time with the pitch and the
// gain multiplied by the ratios, its start moved by up to +-jitterSeconds (a fixed pattern
// drawn from the clip's name, so every render is the same).
struct Repeat {
    int count = 1;
    float intervalSeconds = 0.0f;
    float pitchRatio = 1.0f;
    float gainRatio = 1.0f;
    float jitterSeconds = 0.0f;
};

struct Voice {
    float startSeconds = 0.0f;
    float durationSeconds = 0.1f;
    Wave wave = Wave::SINE;
    Sweep pitchHz;
    std::vector<Partial> partials{Partial{}};
    Modulation vibrato;
    Modulation tremolo;
    Filter filter;
    Envelope envelope;
    float gain = 1.0f;
    Repeat repeat;
};

struct ClipRecipe {
    std::string name;
    std::vector<Voice> voices;
};

// How every clip of a set is finished: its rate, the loudness it is normalised to, the
// highest peak allowed, the fades at both ends and the limiting allowed.
struct ClipMastering {
    int sampleRateHz = 44100;
    float targetLoudnessLufs = -16.0f;
    float peakCeilingDbfs = -1.0f;
    float edgeFadeSeconds = 0.004f;
    // How far a clip may be driven into the soft limiter below the ceiling to reach the
    // target loudness.
    float maxLimitingDb = 6.0f;
};

struct ClipSet {
    ClipMastering mastering;
    std::vector<ClipRecipe> clips;
};

}  // namespace Audio
