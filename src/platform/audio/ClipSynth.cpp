// Renders clips sample by sample: phase-accumulating oscillators (band-limited edges for
// square and saw), a state-variable filter with a moving cutoff, envelopes and repeats.
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/audio/Loudness.h"

namespace Audio {

namespace {

// Turns a recipe into mono samples in two stages. First, each repeat of each voice is synthesised
// on its own and added into one shared buffer that grows as later sounds need it. RenderClip then
// fades the edges of that mix, measures it, and applies a gain through a soft limiter, measuring
// again while the loudness misses its target. Oscillator phases, filter memory and noise state
// live for one repeat, so repeats do not influence each other. Random seeds come from the recipe's
// name and from voice and repeat indices, which makes a render repeatable.
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// A fixed generator, so that noise and jitter are the same in every render.
class Xorshift {
  public:
    // A zero state would stay zero through the shifts and xors, so a zero seed is replaced by a
    // non-zero constant.
    explicit Xorshift(std::uint64_t seed) : state(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Uniform in [-1, 1).
    double Signed() { return static_cast<double>(Next() >> 11) / 4503599627370496.0 - 1.0; }

  private:
    std::uint64_t state;
};

// Xors in a byte, then multiplies, relying on unsigned wrap-around. The salt changes the starting
// value, so one name can seed several generators. The cast to unsigned char gives the same result
// whether plain char is signed or not.
std::uint64_t Hash(const std::string& text, std::uint64_t salt) {
    std::uint64_t h = 1469598103934665603ull ^ (salt * 0x100000001B3ull);
    for (const char c : text) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return h;
}

double SweepAt(const Sweep& sweep, double fraction) {
    // The shape bends time: 1 is even, above 1 holds back the change, below 1 hurries it. The
    // floor of 0.01 matters at fraction 0, where an exponent of 0 would give 1 and start the sweep
    // at its end.
    const double f = std::pow(std::clamp(fraction, 0.0, 1.0), std::max(0.01f, sweep.shape));
    // Between positive ends the sweep moves by equal ratios, as pitch is heard: 200 to 800 is at
    // 400 halfway, not 500. A zero or negative end has no usable ratio, so the sweep is linear.
    if (sweep.start > 0.0f && sweep.end > 0.0f) {
        return sweep.start * std::pow(static_cast<double>(sweep.end) / sweep.start, f);
    }
    return sweep.start + (sweep.end - sweep.start) * f;
}

// The correction that rounds off a step of a naive square or saw (polyBLEP).
double Blep(double t, double dt) {
    // Covers the sample just after a step, and the branch below the one just before it. For an
    // upward step from -1 to 1 the corrections approach 1 before and start at -1 after, so both
    // sides meet at 0. With dt of 0 neither branch is taken, which avoids the division.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One sine cycle in a table, read with linear interpolation: far cheaper than std::sin, and
// its error (below -100 dB) is inaudible.
class SineTable {
  public:
    static constexpr int SIZE = 4096;
    SineTable() {
        // The loop includes SIZE itself: the extra entry closes the cycle, so At can read i + 1
        // for a phase just below 1.
        for (int i = 0; i <= SIZE; ++i) {
            values[static_cast<std::size_t>(i)] = std::sin(TWO_PI * i / SIZE);
        }
    }
    // The phase must be in [0, 1), since there is no wrapping or bounds check here. A phase of
    // 0.25 reads entry 1024, the crest.
    double At(double phase) const {
        const double x = phase * SIZE;
        const auto i = static_cast<std::size_t>(x);
        const double f = x - static_cast<double>(i);
        return values[i] + (values[i + 1] - values[i]) * f;
    }

  private:
    std::array<double, SIZE + 1> values{};
};

const SineTable& Sines() {
    static const SineTable table;
    return table;
}

// One cycle of a wave at phase `p` in [0, 1); `dt` is the phase step of a sample.
double WaveAt(Wave wave, double p, double dt) {
    switch (wave) {
        case Wave::SINE:
            return Sines().At(p);
        case Wave::TRIANGLE:
            // Starts at 0 and rises like the sine: p = 0, 0.25, 0.5 and 0.75 give 0, 1, 0 and -1.
            return 4.0 * std::abs(p - std::floor(p + 0.75) + 0.25) - 1.0;
        case Wave::SQUARE: {
            double v = p < 0.5 ? 1.0 : -1.0;
            v += Blep(p, dt);
            // The square also steps down at p = 0.5. Shifting the phase by half a cycle puts that
            // step at q = 0, and its correction is subtracted because the step goes down.
            double q = p + 0.5;
            q -= std::floor(q);
            return v - Blep(q, dt);
        }
        case Wave::SAW:
            // The saw falls from 1 to -1 where the phase wraps, hence the subtracted correction:
            // at p = 0 it gives -1 + 1 = 0.
            return 2.0 * p - 1.0 - Blep(p, dt);
        case Wave::NOISE:
            return 0.0;
    }
    return 0.0;
}

double EnvelopeAt(const Envelope& e, double t, double duration) {
    double level = 1.0;
    if (e.attackSeconds > 0.0f && t < e.attackSeconds) {
        const double a = t / e.attackSeconds;
        level = a * a * (3.0 - 2.0 * a);  // smooth start: no corner at the onset
    } else if (e.decaySeconds > 0.0f) {
        const double d = (t - e.attackSeconds) / e.decaySeconds;
        // Begins at 1, where the attack ends, and closes about 95% of the gap to the sustain level
        // in one decaySeconds: with a sustain of 0.4 the level is then about 0.43.
        level = e.sustainLevel + (1.0 - e.sustainLevel) * std::exp(-3.0 * d);
    }
    // The release lies inside the duration and multiplies whatever level is current. If it is
    // longer than the voice, it is already under way at t = 0: a 0.4 s release on a 0.2 s voice
    // starts at half level.
    const double releaseStart = duration - e.releaseSeconds;
    if (e.releaseSeconds > 0.0f && t > releaseStart) {
        const double r = std::clamp((t - releaseStart) / e.releaseSeconds, 0.0, 1.0);
        level *= 0.5 + 0.5 * std::cos(std::numbers::pi * r);
    }
    return t >= duration ? 0.0 : level;
}

// A state-variable filter in its trapezoidal form, stable while the cutoff moves.
class StateVariableFilter {
  public:
    void SetCutoff(double cutoff, double q, double rate) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.45 of the rate. The integrator memories are left alone, which lets the cutoff move
        // without restarting the filter. Call this before the first Step, because the initial
        // coefficients pass nothing to the low-pass and band-pass outputs.
        const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * rate) / rate);
        k = 1.0 / std::max(0.05, q);
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double Step(double x, FilterType type) {
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Both memories advance before the output is chosen, from the values v1 and v2 computed
        // with the old ones.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        switch (type) {
            case FilterType::LOWPASS:
                return v2;
            case FilterType::BANDPASS:
                return v1;
            case FilterType::HIGHPASS:
                return x - k * v1 - v2;
            case FilterType::NONE:
                return x;
        }
        return x;
    }

  private:
    double k = 1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double ic1 = 0.0;
    double ic2 = 0.0;
};

// Sweeps, vibrato, tremolo and the filter's cutoff move at this many samples a step (under
// a millisecond): smooth to the ear, and far cheaper than per sample.
constexpr std::int64_t CONTROL_STEP = 32;

void RenderVoice(const Voice& voice, double start, double pitchScale, double gain,
                 std::uint64_t seed, std::vector<float>& out, int rate) {
    const double duration = voice.durationSeconds;
    const auto first = static_cast<std::int64_t>(std::lround(start * rate));
    const auto count = static_cast<std::int64_t>(std::ceil(duration * rate));
    // The buffer grows with silence and does not shrink, so voices may be rendered in any order of
    // start time. A 0.25 s voice at 0.5 s and 48000 Hz needs 36000 samples.
    if (first + count > static_cast<std::int64_t>(out.size())) {
        out.resize(static_cast<std::size_t>(first + count), 0.0f);
    }
    Xorshift noise(seed);
    StateVariableFilter filter;
    const std::size_t partialCount = voice.partials.size();
    std::vector<double> phases(partialCount, 0.0);
    std::vector<double> levels(partialCount);
    std::vector<double> decays(partialCount);
    for (std::size_t p = 0; p < partialCount; ++p) {
        const Partial& partial = voice.partials[p];
        levels[p] = partial.gain;
        // A per-sample factor that brings the level to 1/e after decaySeconds: for 0.1 s at 48000
        // Hz, after 4800 samples. Zero means no decay.
        decays[p] =
            partial.decaySeconds > 0.0f ? std::exp(-1.0 / (partial.decaySeconds * rate)) : 1.0;
    }
    double pitch = 0.0;
    double tremolo = 1.0;
    double envelope = 0.0;
    double envelopeStep = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = first + i;
        const double t = static_cast<double>(i) / rate;
        if (i % CONTROL_STEP == 0) {
            // The envelope runs straight from this control point to the next.
            envelope = EnvelopeAt(voice.envelope, t, duration);
            // The last stretch may be shorter than CONTROL_STEP, so the slope is divided by its
            // real length, which is at least 1 because i is below count.
            const auto next = std::min(count, i + CONTROL_STEP);
            envelopeStep = (EnvelopeAt(voice.envelope, static_cast<double>(next) / rate, duration) -
                            envelope) /
                           static_cast<double>(next - i);
            const double fraction = duration > 0.0 ? t / duration : 1.0;
            pitch = SweepAt(voice.pitchHz, fraction) * pitchScale;
            if (voice.vibrato.rateHz > 0.0f) {
                // Depth is in semitones: a depth of 1 swings 440 Hz up to about 466 Hz.
                pitch *= std::pow(
                    2.0, voice.vibrato.depth * std::sin(TWO_PI * voice.vibrato.rateHz * t) / 12.0);
            }
            if (voice.filter.type != FilterType::NONE) {
                filter.SetCutoff(SweepAt(voice.filter.cutoffHz, fraction), voice.filter.q, rate);
            }
            if (voice.tremolo.rateHz > 0.0f) {
                // Tremolo only lowers the level, from 1 down to 1 - depth: a depth of 0.3 dips to
                // 0.7 in mid-cycle.
                tremolo = 1.0 - voice.tremolo.depth *
                                    (0.5 - 0.5 * std::cos(TWO_PI * voice.tremolo.rateHz * t));
            }
        }
        double sample = 0.0;
        if (voice.wave == Wave::NOISE) {
            sample = noise.Signed();
        } else {
            for (std::size_t p = 0; p < partialCount; ++p) {
                // Half a cycle per sample is the highest frequency the rate can carry. The cap
                // also keeps the two correction zones in Blep from overlapping.
                const double dt = std::min(0.5, pitch * voice.partials[p].ratio / rate);
                sample += levels[p] * WaveAt(voice.wave, phases[p], dt);
                levels[p] *= decays[p];
                // Adding up steps, rather than computing the phase from time, keeps the wave
                // continuous while the pitch moves. Removing the whole part keeps it in the range
                // the sine table needs.
                phases[p] += dt;
                phases[p] -= std::floor(phases[p]);
            }
        }
        if (voice.filter.type != FilterType::NONE) {
            sample = filter.Step(sample, voice.filter.type);
        }
        // The envelope comes after the filter, so the filter's ringing fades out with the voice.
        sample *= tremolo * gain * envelope;
        envelope += envelopeStep;
        if (at >= 0) {
            out[static_cast<std::size_t>(at)] += static_cast<float>(sample);
        }
    }
}

// Unity below 0.7 of the ceiling, then bending smoothly so that nothing passes the ceiling.
double SoftLimit(double x, double ceiling) {
    // tanh has slope 1 at zero, so the curve leaves the knee without a corner. With a ceiling of
    // 1, an input of 0.5 is unchanged and 1.0 becomes about 0.93.
    const double knee = 0.7 * ceiling;
    const double magnitude = std::abs(x);
    if (magnitude <= knee) {
        return x;
    }
    const double room = ceiling - knee;
    return std::copysign(knee + room * std::tanh((magnitude - knee) / room), x);
}

}  // namespace

Pcm RenderVoices(const ClipRecipe& recipe, int sampleRateHz) {
    Pcm pcm;
    pcm.sampleRate = sampleRateHz;
    pcm.channels = 1;
    for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
        const Voice& voice = recipe.voices[v];
        Xorshift jitter(Hash(recipe.name, 1000 + v));
        double pitchScale = 1.0;
        double gain = voice.gain;
        // A repeat count of zero or less still plays the voice once.
        for (int r = 0; r < std::max(1, voice.repeat.count); ++r) {
            double start = voice.startSeconds + r * voice.repeat.intervalSeconds;
            // Jitter is added to the nominal time, so it does not build up over repeats. It can
            // move the first one before zero, hence the clamp below.
            start += voice.repeat.jitterSeconds * jitter.Signed();
            // The seed's salt reserves 64 values per voice, so voice 1, repeat 2 uses 66. Voices
            // keep separate salts while none has more than 64 repeats.
            RenderVoice(voice, std::max(0.0, start), pitchScale, gain,
                        Hash(recipe.name, v * 64 + static_cast<std::uint64_t>(r)), pcm.samples,
                        sampleRateHz);
            pitchScale *= voice.repeat.pitchRatio;
            gain *= voice.repeat.gainRatio;
        }
    }
    return pcm;
}

Pcm RenderClip(const ClipRecipe& recipe, const ClipMastering& mastering) {
    Pcm pcm = RenderVoices(recipe, mastering.sampleRateHz);
    // At most half the clip, so the two fades do not overlap.
    const auto fade = std::min(
        pcm.samples.size() / 2,
        static_cast<std::size_t>(std::lround(mastering.edgeFadeSeconds * mastering.sampleRateHz)));
    for (std::size_t i = 0; i < fade; ++i) {
        const double f = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade);
        pcm.samples[i] *= static_cast<float>(f);
        pcm.samples[pcm.samples.size() - 1 - i] *= static_cast<float>(f);
    }
    if (!pcm.samples.empty()) {
        pcm.samples.back() = 0.0f;
        pcm.samples.front() = 0.0f;
    }
    const LoudnessFigures figures = MeasureLoudness(pcm);
    // A silent clip is returned as it is, since its distance from the target would ask for an
    // enormous gain.
    if (figures.peakDbfs <= SILENCE_DB) {
        return pcm;
    }
    // Clicks and noise bursts have high peaks for their loudness: they are driven into a soft
    // limiter under the ceiling, by no more than maxLimitingDb, until they reach the target.
    const std::vector<float> dry = pcm.samples;
    const double ceiling = std::pow(10.0, mastering.peakCeilingDbfs / 20.0);
    // For a target of -16 and a measured -22 this asks for 6 dB. With a peak of -4 and a ceiling
    // of -1, peakGainDb is 3, so the remaining 3 dB push into the limiter if maxLimitingDb allows.
    double gainDb = mastering.targetLoudnessLufs - figures.clipLufs;
    const double peakGainDb = mastering.peakCeilingDbfs - figures.peakDbfs;
    const double maxGainDb = peakGainDb + mastering.maxLimitingDb;
    for (int pass = 0; pass < 4; ++pass) {
        const double applied = std::min(gainDb, maxGainDb);
        const double gain = std::pow(10.0, applied / 20.0);
        // Starts from the dry samples in each pass, so limiting is not applied on top of earlier
        // limiting.
        for (std::size_t i = 0; i < dry.size(); ++i) {
            pcm.samples[i] = static_cast<float>(SoftLimit(dry[i] * gain, ceiling));
        }
        if (applied <= peakGainDb + 1e-9) {
            break;  // under the ceiling: the limiter did not touch it
        }
        const double error = mastering.targetLoudnessLufs - MeasureLoudness(pcm).clipLufs;
        // At maxGainDb another pass could not be louder, so the clip stays below its target.
        if (std::abs(error) < 0.05 || applied >= maxGainDb) {
            break;
        }
        // Limiting takes away some loudness, so the shortfall is added to the gain just used: 6 dB
        // that lands 0.8 short becomes 6.8.
        gainDb = applied + error;
    }
    return pcm;
}

}  // namespace Audio
