// The loudness meter against known signals, the clip record's errors, and the shipped clips:
// short, at the same loudness, without clicks at their ends, and each kind its own sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "platform/DirectoryResourceFolder.h"
#include "platform/audio/ClipRecipeReader.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/SoundAssetError.h"
#include "platform/audio/SoundBank.h"

namespace {

// Builds a tone from phase zero at the default sample rate of Pcm. Channels are interleaved: one
// frame pushes the same value once per channel, so two channels double the sample count but not
// the duration. The frame count is cut to a whole number, and zero seconds gives an empty sample
// list.
Audio::Pcm Sine(double hz, double amplitude, double seconds, int channels = 1) {
    Audio::Pcm pcm;
    pcm.channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * pcm.sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * hz * i / pcm.sampleRate));
        for (int c = 0; c < channels; ++c) {
            pcm.samples.push_back(v);
        }
    }
    return pcm;
}

TEST(Loudness, MeasuresReferenceTonesAsLoudnessMetersDo) {
    // A full-scale 997 Hz sine in one channel reads -3.01 LUFS; in two, 3 dB more.
    EXPECT_NEAR(Audio::MeasureLoudness(Sine(997, 1.0, 1.0)).clipLufs, -3.01, 0.05);
    // The power of the channels is added: -3.01 plus 3.01 dB for the doubling gives 0.
    EXPECT_NEAR(Audio::MeasureLoudness(Sine(997, 1.0, 1.0, 2)).wholeLufs, -0.0, 0.05);
    // Amplitude 0.1 is 20 dB below full scale, so the reading falls from -3.01 to -23.01.
    EXPECT_NEAR(Audio::MeasureLoudness(Sine(997, 0.1, 1.0)).clipLufs, -23.01, 0.05);
    // The peak is plain sample level without weighting: 20 * log10(0.5) is -6.02.
    EXPECT_NEAR(Audio::MeasureLoudness(Sine(997, 0.5, 1.0)).peakDbfs, -6.02, 0.01);
    // The K-weighting: high tones count more than their level, low tones less.
    EXPECT_GT(Audio::MeasureLoudness(Sine(4000, 1.0, 1.0)).clipLufs, -3.01 + 3.0);
    EXPECT_LT(Audio::MeasureLoudness(Sine(30, 1.0, 1.0)).clipLufs, -3.01 - 3.0);
    // Without samples there is no power to take a logarithm of, so the meter must return exactly
    // SILENCE_DB, not minus infinity or NaN.
    EXPECT_EQ(Audio::MeasureLoudness(Audio::Pcm{}).clipLufs, Audio::SILENCE_DB);
}

// Tells the two figures of the meter apart: clipLufs takes the loudest 400 ms, while wholeLufs
// averages over everything, silence included.
TEST(Loudness, AShortSoundIsMeasuredOverItsLoudest400Milliseconds) {
    Audio::Pcm pcm = Sine(997, 0.1, 0.2);  // 0.2 s of tone, then 1.8 s of silence
    // Sample count equals frame count here only because the tone has one channel.
    pcm.samples.resize(static_cast<std::size_t>(2.0 * pcm.sampleRate), 0.0f);
    const Audio::LoudnessFigures f = Audio::MeasureLoudness(pcm);
    // 0.2 s of tone in a 0.4 s window is half the power, which is 3.01 dB less.
    EXPECT_NEAR(f.clipLufs, -23.01 - 3.01, 0.1);   // half of the window holds the tone
    // 0.2 s of tone in 2.0 s is a tenth of the power, which is 10 dB less. A meter that left
    // silent stretches out of this figure would read higher and fail.
    EXPECT_NEAR(f.wholeLufs, -23.01 - 10.0, 0.1);  // a tenth of the whole
}

TEST(ClipRecord, ABrokenRecordNamesTheAssetAndThePlaceAtFault) {
    const std::string voice = R"({"durationSeconds": 0.1})";
    // Each pair holds a record and a fragment its error message must contain. The fragments give
    // the path to the fault, such as voices[0].wave, so that an error raised for another reason
    // does not pass.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "not JSON"},
        {R"({"clips": {}, "tempo": 3})", "unknown key \"tempo\""},
        {R"({"clips": {"tick": {"voices": []}}})", "clip \"tick\": no list of voices"},
        {R"({"clips": {"tick": {"voices": [{"wave": "sine"}]}}})", "voices[0]: no durationSeconds"},
        {R"({"clips": {"tick": {"voices": [{"durationSeconds": 0.1, "wave": "hum"}]}}})",
         "voices[0].wave"},
        {R"({"clips": {"tick": {"voices": [{"durationSeconds": 0.1, "pich": 3}]}}})",
         "unknown key \"pich\""},
        {R"({"clips": {"tick": {"voices": [{"durationSeconds": -1}]}}})",
         "durationSeconds: out of range"},
        {R"({"clips": {"tick": {"voices": [{"durationSeconds": 0.1, "filter": {"type": "comb"}}]}}})",
         "filter.type"},
        {R"({"clips": {"tick": {"voices": [{"durationSeconds": 0.1, "partials": [[1]]}]}}})",
         "partials[0]"},
        {R"({"clips": {"tick": {"voices": [{"durationSeconds": 0.1, "pitchHz": "high"}]}}})",
         "pitchHz"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            // Reaching the next line means that the broken record was accepted. An exception of
            // another type is not caught below and fails the test as well.
            Audio::ReadClipSet(text, "sounds/clips.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Audio::SoundAssetError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this requires
            // the asset name as a prefix.
            EXPECT_EQ(message.rfind("sounds/clips.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
            // The message has to stay on one line, even for text that is not JSON.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    // The counterpart to the cases above: a voice with nothing but a duration is valid, so wave,
    // pitch, filter and envelope are optional and the failures come from the fault in each record.
    EXPECT_NO_THROW(Audio::ReadClipSet(R"({"clips": {"tick": {"voices": [)" + voice + "]}}}", "x"));
}

// A square wave has a constant magnitude between its edges, so the absolute value of a sample
// shows the gain applied to it. Attack and release are set to zero to leave the edge fade as the
// only thing shaping the ends.
TEST(ClipSynth, FadesEachEndAlongARaisedCosine) {
    const Audio::ClipSet set = Audio::ReadClipSet(
        R"({"edgeFadeSeconds": 0.01, "targetLoudnessLufs": -30, "clips": {"hum": {"voices":
            [{"durationSeconds": 0.2, "wave": "square", "pitchHz": 100,
              "envelope": {"attackSeconds": 0, "releaseSeconds": 0}}]}}})",
        "x");
    const Audio::Pcm pcm = Audio::RenderClip(set.clips[0], set.mastering);
    const auto fade = static_cast<std::size_t>(0.01 * pcm.sampleRate);
    // The reference level, taken in the unfaded middle. At 44100 Hz the clip has 8820 samples and
    // its midpoint, 4410, falls right on an edge of the square (20 * 220.5), hence the step of 7
    // samples away from it.
    const float level = std::abs(pcm.samples[pcm.samples.size() / 2 + 7]);
    // Samples away from the square's edges (every 220.5 samples).
    for (const std::size_t i : {100u, 150u, 300u}) {
        // With a fade of 441 samples, sample 100 should be at about 0.12 of the level, 150 at 0.26
        // and 300 at 0.77. The product with pi comes first, so i / fade is never an integer
        // division.
        const double expected = level * (0.5 - 0.5 * std::cos(std::numbers::pi * i / fade));
        EXPECT_NEAR(std::abs(pcm.samples[i]), expected, 0.02 * level) << i;
        // The fade-out mirrors the fade-in: the sample i places before the last has the same gain
        // as sample i.
        EXPECT_NEAR(std::abs(pcm.samples[pcm.samples.size() - 1 - i]), expected, 0.02 * level) << i;
    }
}

// Noise and jitter are the two random parts of a recipe. Comparing samples exactly shows that
// neither draws on state left over from an earlier render.
TEST(ClipSynth, RendersTheSameClipEveryTime) {
    const Audio::ClipSet set = Audio::ReadClipSet(
        R"({"clips": {"hiss": {"voices": [{"durationSeconds": 0.2, "wave": "noise",
            "repeat": {"count": 3, "intervalSeconds": 0.05, "jitterSeconds": 0.02}}]}}})",
        "x");
    const Audio::Pcm a = Audio::RenderClip(set.clips[0], set.mastering);
    const Audio::Pcm b = Audio::RenderClip(set.clips[0], set.mastering);
    EXPECT_EQ(a.samples, b.samples);
    // The record sets no target, so this also checks that the default mastering target is filled
    // in and reached.
    EXPECT_NEAR(Audio::MeasureLoudness(a).clipLufs, set.mastering.targetLoudnessLufs, 0.1);
}

// The shipped clips, rendered as the game renders them at start.
class ShippedClips : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, so that the clips are rendered a single time.
    // The tests share the bank and must leave it unchanged, or their results would depend on their
    // order.
    static void SetUpTestSuite() {
        const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
        bank =
            new Audio::SoundBank(Audio::BuildSoundBank(*resources.ReadText(Audio::CLIPS_RESOURCE),
                                                       *resources.ReadText(Audio::MUSIC_RESOURCE)));
    }
    // The suite owns the bank through a raw pointer. References obtained from Clip end here.
    static void TearDownTestSuite() {
        delete bank;
        bank = nullptr;
    }
    // Throws for an unknown name, so a renamed or missing clip fails the test with that name
    // instead of dereferencing null. The reference points into the shared bank.
    static const Audio::Pcm& Clip(const std::string& name) {
        const Audio::Pcm* pcm = bank->FindClip(name);
        if (pcm == nullptr) {
            throw std::out_of_range("no clip " + name);
        }
        return *pcm;
    }
    // Where the sound's energy lies: the mean frequency of its spectrum, weighted by power.
    static double SpectralCentroidHz(const Audio::Pcm& pcm) {
        // The length of one analysis block and of the trigonometric tables. At 44100 Hz the
        // frequency bins lie about 86 Hz apart.
        constexpr int N = 512;
        std::vector<double> window(N);
        std::vector<double> cosines(N);
        std::vector<double> sines(N);
        for (int n = 0; n < N; ++n) {
            // A Hann window: it tapers each block to zero at both ends, so that cutting the sound
            // into blocks does not spread false energy across the spectrum and shift the mean.
            window[static_cast<std::size_t>(n)] =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / (N - 1));
            cosines[static_cast<std::size_t>(n)] = std::cos(2.0 * std::numbers::pi * n / N);
            sines[static_cast<std::size_t>(n)] = std::sin(2.0 * std::numbers::pi * n / N);
        }
        double weighted = 0.0;
        double total = 0.0;
        // Blocks do not overlap, and a remainder shorter than N is left out; a clip of fewer than
        // 512 samples therefore gives 0. Neighbouring samples are taken as neighbours in time,
        // which holds for a single channel.
        for (std::size_t start = 0; start + N <= pcm.samples.size(); start += N) {
            // Bin 0 is the constant offset and carries no pitch. Bins above N / 2 mirror the lower
            // ones for real input, and counting them would pull the mean upwards.
            for (int k = 1; k < N / 2; ++k) {
                double re = 0.0;
                double im = 0.0;
                for (int n = 0; n < N; ++n) {
                    const auto u = static_cast<std::size_t>(n);
                    const double x = window[u] * pcm.samples[start + u];
                    // The tables hold one full turn, and the angle repeats every N steps, so the
                    // product is wrapped: k = 3 and n = 200 give 600, which is entry 88. The
                    // largest product, 255 * 511, fits an int.
                    const auto phase = static_cast<std::size_t>((k * n) % N);
                    re += x * cosines[phase];
                    im -= x * sines[phase];
                }
                const double power = re * re + im * im;
                // Bin k stands for k * sampleRate / N Hz, so bin 10 at 44100 Hz counts as about
                // 861 Hz. Power is a double, which keeps the division from truncating.
                weighted += power * k * pcm.sampleRate / N;
                total += power;
            }
        }
        // Silence has no power to divide by and reports 0.
        return total > 0.0 ? weighted / total : 0.0;
    }
    // The sound's separate events: rises of its 5 ms level through a third of its highest.
    static int Onsets(const Audio::Pcm& pcm) {
        // Cut to whole samples: 220 at 44100 Hz.
        const auto window = static_cast<std::size_t>(0.005 * pcm.sampleRate);
        std::vector<double> levels;
        for (std::size_t start = 0; start + window <= pcm.samples.size(); start += window) {
            double sum = 0.0;
            for (std::size_t i = start; i < start + window; ++i) {
                sum += pcm.samples[i] * pcm.samples[i];
            }
            levels.push_back(std::sqrt(sum / window));
        }
        // Taken relative to the clip's own loudest window, so the count does not depend on its
        // volume. The clip must fill at least one window, since the maximum is dereferenced.
        const double threshold = *std::max_element(levels.begin(), levels.end()) / 3.0;
        int onsets = 0;
        bool above = false;
        for (const double level : levels) {
            // Only the crossing counts, not the time spent above. Levels 0.1, 0.9, 0.5, 0.2, 0.6
            // have the threshold 0.3 and give two onsets, at 0.9 and 0.6. A clip that starts loud
            // counts its first window, and pure silence counts none because the comparison is
            // strict.
            if (!above && level > threshold) {
                ++onsets;
            }
            above = level > threshold;
        }
        return onsets;
    }

    // Static because GoogleTest creates a new fixture object for each test, while the rendered
    // bank has to outlive them all.
    static Audio::SoundBank* bank;
};
Audio::SoundBank* ShippedClips::bank = nullptr;

TEST_F(ShippedClips, AreShortAtTheSameLoudnessUnderTheCeilingAndFadedAtBothEnds) {
    // Adding or removing a shipped clip means changing this number, and perhaps the minimum of
    // short clips below.
    ASSERT_EQ(bank->clips.size(), 30u);
    int shortClips = 0;
    for (const auto& [name, pcm] : bank->clips) {
        const Audio::LoudnessFigures f = Audio::MeasureLoudness(pcm);
        EXPECT_NEAR(f.clipLufs, bank->mastering.targetLoudnessLufs, 0.5) << name;
        // The small allowance covers rounding in the conversion to decibels.
        EXPECT_LE(f.peakDbfs, bank->mastering.peakCeilingDbfs + 0.01) << name;
        EXPECT_LE(pcm.Seconds(), 2.0) << name;
        shortClips += pcm.Seconds() < 0.4 ? 1 : 0;
        // No click: each end is at silence, the first quarter millisecond barely leaves it
        // and the last two milliseconds have died away.
        ASSERT_GT(pcm.samples.size(), 200u) << name;
        // Exact zero is required, because playback starts from and returns to silence and a step
        // there is heard as a click.
        EXPECT_EQ(pcm.samples.front(), 0.0f) << name;
        EXPECT_EQ(pcm.samples.back(), 0.0f) << name;
        const auto quarter = static_cast<std::size_t>(0.00025 * pcm.sampleRate);
        const auto tail = static_cast<std::size_t>(0.002 * pcm.sampleRate);
        // One loop serves both ends: i counts forwards from the first sample and backwards from
        // the last. At 44100 Hz that is 11 samples at the start and 88 at the end, within the 200
        // asserted above.
        for (std::size_t i = 0; i < tail; ++i) {
            if (i < quarter) {
                EXPECT_LT(std::abs(pcm.samples[i]), 0.1f) << name << " at its start, sample " << i;
            }
            EXPECT_LT(std::abs(pcm.samples[pcm.samples.size() - 1 - i]), 0.05f)
                << name << " at its end, sample " << i;
        }
    }
    EXPECT_GE(shortClips, 22) << "most clips last under 0.4 s";
    for (const char* step : {"walkSnail", "walkSpider", "walkLadybug", "walkCaterpillar",
                             "walkBeetle", "walkCockroach", "crawlCockroach", "flyBumblebee",
                             "flyButterfly", "stop", "jump", "land", "bounce", "button"}) {
        EXPECT_LT(Clip(step).Seconds(), 0.4) << step << " plays at every step";
    }
}

// Compares clips with each other rather than with fixed frequencies, so recipes may be retuned as
// long as the relations hold. The factor of 2 asks for at least an octave between the two flying
// sounds.
TEST_F(ShippedClips, EachKindSoundsLikeItself) {
    // The bumblebee buzzes lower than the butterfly flutters.
    EXPECT_LT(SpectralCentroidHz(Clip("flyBumblebee")) * 2.0,
              SpectralCentroidHz(Clip("flyButterfly")));
    // The snail's slow squelch is two long slides; the spider patters many quick steps.
    const int snail = Onsets(Clip("walkSnail"));
    const int spider = Onsets(Clip("walkSpider"));
    EXPECT_LE(snail, 2);
    EXPECT_GE(spider, 6);
    EXPECT_LT(SpectralCentroidHz(Clip("walkSnail")), SpectralCentroidHz(Clip("walkSpider")));
    // The beetle's steps are heavier (lower) than the ladybug's and the cockroach's.
    EXPECT_LT(SpectralCentroidHz(Clip("walkBeetle")), SpectralCentroidHz(Clip("walkLadybug")));
    EXPECT_LT(SpectralCentroidHz(Clip("walkBeetle")), SpectralCentroidHz(Clip("walkCockroach")));
    // No two walking kinds share a clip.
    const std::vector<std::string> walks = {"walkSnail",       "walkSpider", "walkLadybug",
                                            "walkCaterpillar", "walkBeetle", "walkCockroach"};
    // Starting j after i visits each of the 15 pairs once and never compares a clip with itself.
    for (std::size_t i = 0; i < walks.size(); ++i) {
        for (std::size_t j = i + 1; j < walks.size(); ++j) {
            EXPECT_NE(Clip(walks[i]).samples, Clip(walks[j]).samples)
                << walks[i] << " " << walks[j];
        }
    }
}

}  // namespace
