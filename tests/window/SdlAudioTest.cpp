// The game's sound through SDL2_mixer, written to a file by SDL's disk audio driver: a move
// is heard, and with effects switched off the output stays silent.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/SoundAssets.h"
#include "foundation/Music.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/audio/MidiRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "support/SceneFixture.h"

namespace {

// One recording of the mixer's output, cut in two at the moment of the move, so a test can compare
// the loudest sample on each side. Counts and indices are single 16-bit values, two per stereo
// frame.
struct Output {
    std::size_t samplesBeforeMove = 0;
    std::vector<std::int16_t> samples;  // interleaved stereo

    // The clamp matters when the file's size could not be read: file_size then returns the largest
    // value of its type, far past the end of the samples.
    int PeakBeforeMove() const { return Peak(0, std::min(samplesBeforeMove, samples.size())); }
    int PeakAfterMove() const { return Peak(samplesBeforeMove, samples.size()); }
    int Peak(std::size_t from, std::size_t to) const {
        int peak = 0;
        for (std::size_t i = from; i < to; ++i) {
            // Widened to int first, so -32768 gives 32768, which 16 bits cannot hold.
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        return peak;
    }
};

// Plays a snail's step with the music off and the effects on or off, in real time, while
// the disk driver writes what the mixer makes.
Output PlayAStep(bool effectsOn) {
    const Burrow::Testing::TempDirectory folder("burrow-disk-audio");
    const std::filesystem::path file = folder.Path() / "out.raw";
    // Both variables must be set before the audio opens, since SDL reads them then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);

    TestSupport::SceneLevel level;
    level.picture = "s . . .";
    TestSupport::SceneFixture game(level);
    game.parts.music->ToggleEnabled();
    if (!effectsOn) {
        game.parts.fx->ToggleEnabled();
    }
    const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    Output output;
    {
        // The block ends the audio's life before the file is read back below.
        Engine::Sdl::ScopedSdlAudio audio(App::LoadSoundBank(resources), Audio::FindSoundFont());
        if (!audio.Audio().IsOpen()) {
            return output;
        }
        SDL_Delay(150);
        std::error_code error;
        // The file's length so far marks where the move begins: 4000 bytes would give index 2000.
        output.samplesBeforeMove = std::filesystem::file_size(file, error) / sizeof(std::int16_t);
        game.Swipe(1, 1, Tolvik::Data::Spatial::Direction::EAST());
        // 45 frames of 16 ms give the sounds about 0.72 s of real time to be mixed.
        for (int frame = 0; frame < 45; ++frame) {
            game.Frames(1);
            SDL_Delay(16);
        }
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    // The division drops an odd last byte: 7 bytes make 3 samples, and 6 bytes are copied.
    output.samples.resize(bytes.size() / sizeof(std::int16_t));
    std::copy(bytes.begin(),
              bytes.begin() + static_cast<long>(output.samples.size() * sizeof(std::int16_t)),
              reinterpret_cast<char*>(output.samples.data()));
    return output;
}

TEST(SdlAudio, AMoveIsHeardInTheDiskDriversOutput) {
    const Output output = PlayAStep(true);
    // Empty when the audio did not open or the file held nothing.
    if (output.samples.empty()) {
        GTEST_SKIP() << "SDL's disk audio driver is not available";
    }
    EXPECT_EQ(output.PeakBeforeMove(), 0) << "silence before the move";
    EXPECT_GT(output.PeakAfterMove(), 3000) << "the selection, the step and the stop";
    EXPECT_LT(output.PeakAfterMove(), 32767) << "no clipping";
}

TEST(SdlAudio, WithEffectsOffTheOutputStaysSilent) {
    const Output output = PlayAStep(false);
    if (output.samples.empty()) {
        GTEST_SKIP() << "SDL's disk audio driver is not available";
    }
    // Without this, a recording that stopped early would pass as silence.
    EXPECT_GT(output.samples.size(), 44100u) << "the mixer ran for the whole move";
    EXPECT_EQ(output.PeakAfterMove(), 0);
}

}  // namespace
