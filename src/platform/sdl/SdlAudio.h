#pragma once

// The sound sources' output through SDL2_mixer: one-shots on mixer channels, the music on
// its looping track through FluidSynth.

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/audio/SoundBank.h"

namespace Engine::Sdl {

// Opens the mixer library, which SdlAudio opens at its start otherwise: call it on a thread
// while the window opens. False when there is none (SdlAudio then says so).
bool PreloadAudio();

class SdlAudio : public AudioOutput {
  public:
    // Opens the audio device and loads the bank's clips; the music loads on a thread of its
    // own once LoadMusicSoon is called (the soundfont takes a while, and is the most memory
    // a start takes) and starts when it is ready, if it has been asked for. Without a device
    // (or when the music cannot be loaded) it says so once on stderr and plays what it can:
    // nothing without a device. `soundFont` is the General MIDI soundfont for the music.
    SdlAudio(const Audio::SoundBank& bank, const std::string& soundFont);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return open; }
    // Starts loading the music, once: the window calls it after its first picture.
    void LoadMusicSoon();

    void PlayOneShot(const AudioSource& source, const std::string& clip) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void MuteChanged(const AudioSource& source) override;
    void Forget(const AudioSource& source) override;

    // Mixer volumes, 0-128. The clips peak near full scale: at half volume a few can overlap
    // without clipping, and the music stays well below them.
    static constexpr int EFFECTS_VOLUME = 64;
    static constexpr int MUSIC_VOLUME = 96;
    static constexpr int CHANNELS = 32;

  private:
    struct Chunk {
        std::vector<std::int16_t> samples;  // interleaved, in the device's layout
        Mix_Chunk chunk{};
    };

    void LoadClips(const Audio::SoundBank& bank);
    void LoadMusic(std::string soundFont);
    // With musicMutex held: the music plays or not, as asked, at the volume of its mute.
    void ApplyMusic();

    bool open = false;
    std::unordered_map<std::string, std::unique_ptr<Chunk>> chunks;
    std::vector<std::uint8_t> musicMidi;  // SDL_mixer reads the music from this memory
    std::string soundFont;
    std::thread musicLoader;
    std::mutex musicMutex;
    Mix_Music* music = nullptr;
    bool musicWanted = false;
    bool musicStarted = false;
    bool musicLoops = false;
    bool musicMuted = false;
    // Which source each channel plays for; keys only, never followed.
    std::vector<const AudioSource*> channelSources;
    const AudioSource* musicSource = nullptr;
    int deviceChannels = 2;
};

// Installs an SdlAudio as the sound sources' output for the lifetime of the scope.
class ScopedSdlAudio {
  public:
    ScopedSdlAudio(const Audio::SoundBank& bank, const std::string& soundFont);
    ~ScopedSdlAudio();
    ScopedSdlAudio(const ScopedSdlAudio&) = delete;
    ScopedSdlAudio& operator=(const ScopedSdlAudio&) = delete;

    SdlAudio& Audio() { return *audio; }

  private:
    std::shared_ptr<SdlAudio> audio;
};

}  // namespace Engine::Sdl
