// Plays the sound sources through SDL2_mixer: rendered clips become mixer chunks in the
// device's format, mutes become channel volumes, the music is MIDI played by FluidSynth.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Engine::Sdl {

namespace {

constexpr int RATE = 44100;

// The one line the player sees about missing sound, once per run.
void SayOnce(const std::string& what) {
    static bool said = false;
    if (!said) {
        said = true;
        std::cerr << "burrow: " << what << "\n";
    }
}

}  // namespace

SdlAudio::SdlAudio(const Audio::SoundBank& bank, const std::string& soundFont) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SayOnce(std::string("no audio device (") + SDL_GetError() + "); playing without sound");
        return;
    }
    if (Mix_OpenAudio(RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        SayOnce(std::string("no audio device (") + Mix_GetError() + "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    int frequency = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    Mix_AllocateChannels(CHANNELS);
    channelSources.assign(CHANNELS, nullptr);
    LoadClips(bank);

    if (soundFont.empty()) {
        SayOnce("no General MIDI soundfont (install timgm6mb-soundfont); playing without music");
        return;
    }
    musicMidi = bank.musicMidi;
    musicLoader = std::thread(&SdlAudio::LoadMusic, this, soundFont);
}

void SdlAudio::LoadMusic(std::string soundFont) {
    // SDL keeps per-thread data (its error text) for a thread it did not start until told.
    struct ThreadDataFreed {
        ~ThreadDataFreed() { SDL_TLSCleanup(); }
    } freed;
    // FluidSynth may load the sound font's samples with OpenMP, whose workers (one per core)
    // then spin for a while waiting for more: the start-up's first frames lose those cores.
    // The setting is this thread's own, so only this load runs on one thread.
    using SetThreads = void (*)(int);
    if (auto* setThreads = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
        setThreads != nullptr) {
        setThreads(1);
    }
    Mix_SetSoundFonts(soundFont.c_str());
    SDL_RWops* rw = SDL_RWFromConstMem(musicMidi.data(), static_cast<int>(musicMidi.size()));
    Mix_Music* loaded = rw != nullptr ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    if (loaded == nullptr) {
        SayOnce(std::string("the music cannot be played (") + Mix_GetError() +
                "); playing without music");
        return;
    }
    const std::lock_guard lock(musicMutex);
    music = loaded;
    ApplyMusic();
}

void SdlAudio::ApplyMusic() {
    if (music == nullptr) {
        return;
    }
    Mix_VolumeMusic(musicMuted ? 0 : MUSIC_VOLUME);
    if (musicWanted && !musicStarted) {
        Mix_PlayMusic(music, musicLoops ? -1 : 1);
        musicStarted = true;
    } else if (!musicWanted && musicStarted) {
        Mix_HaltMusic();
        musicStarted = false;
    }
}

SdlAudio::~SdlAudio() {
    if (!open) {
        return;
    }
    if (musicLoader.joinable()) {
        musicLoader.join();
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music != nullptr) {
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::LoadClips(const Audio::SoundBank& bank) {
    for (const auto& [name, pcm] : bank.clips) {
        auto chunk = std::make_unique<Chunk>();
        // The clips are made at the mixer's rate; another rate is resampled linearly. The
        // mono clip goes out on every channel of the mixer.
        const double step = static_cast<double>(pcm.sampleRate) / RATE;
        const auto frames = static_cast<std::size_t>(std::floor(pcm.Frames() / step));
        const auto outChannels = static_cast<std::size_t>(deviceChannels);
        chunk->samples.resize(frames * outChannels);
        for (std::size_t i = 0; i < frames; ++i) {
            float v = pcm.samples[i * static_cast<std::size_t>(pcm.channels)];
            if (pcm.sampleRate != RATE) {
                const double at = static_cast<double>(i) * step;
                const auto j = static_cast<std::size_t>(at);
                const float a = pcm.samples[j * static_cast<std::size_t>(pcm.channels)];
                const float b = j + 1 < pcm.Frames()
                                    ? pcm.samples[(j + 1) * static_cast<std::size_t>(pcm.channels)]
                                    : 0.0f;
                v = a + (b - a) * static_cast<float>(at - static_cast<double>(j));
            }
            const auto value = static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
            for (std::size_t c = 0; c < outChannels; ++c) {
                chunk->samples[i * outChannels + c] = value;
            }
        }
        chunk->chunk.allocated = 0;
        chunk->chunk.abuf = reinterpret_cast<Uint8*>(chunk->samples.data());
        chunk->chunk.alen = static_cast<Uint32>(chunk->samples.size() * sizeof(std::int16_t));
        chunk->chunk.volume = MIX_MAX_VOLUME;
        chunks[name] = std::move(chunk);
    }
}

void SdlAudio::PlayOneShot(const AudioSource& source, const std::string& clip) {
    if (!open) {
        return;
    }
    const auto it = chunks.find(clip);
    if (it == chunks.end()) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, &it->second->chunk, 0);
    if (channel < 0 || channel >= static_cast<int>(channelSources.size())) {
        return;  // every channel busy: this one is not heard
    }
    channelSources[static_cast<std::size_t>(channel)] = &source;
    Mix_Volume(channel, source.IsMuted() ? 0 : EFFECTS_VOLUME);
}

void SdlAudio::Play(const AudioSource& source) {
    if (!open || source.clip != Audio::MUSIC_CLIP) {
        return;
    }
    const std::lock_guard lock(musicMutex);
    musicSource = &source;
    musicWanted = true;
    musicStarted = false;  // from its start, also when it was playing
    musicLoops = source.loop;
    musicMuted = source.IsMuted();
    ApplyMusic();
}

void SdlAudio::Stop(const AudioSource& source) {
    if (!open) {
        return;
    }
    if (musicSource == &source) {
        const std::lock_guard lock(musicMutex);
        musicWanted = false;
        ApplyMusic();
        musicSource = nullptr;
    }
    for (std::size_t c = 0; c < channelSources.size(); ++c) {
        if (channelSources[c] == &source) {
            Mix_HaltChannel(static_cast<int>(c));
            channelSources[c] = nullptr;
        }
    }
}

void SdlAudio::MuteChanged(const AudioSource& source) {
    if (!open) {
        return;
    }
    // Muted, not stopped: what is playing goes on, silently, and is heard again when unmuted.
    if (musicSource == &source) {
        const std::lock_guard lock(musicMutex);
        musicMuted = source.IsMuted();
        ApplyMusic();
    }
    for (std::size_t c = 0; c < channelSources.size(); ++c) {
        if (channelSources[c] == &source) {
            Mix_Volume(static_cast<int>(c), source.IsMuted() ? 0 : EFFECTS_VOLUME);
        }
    }
}

void SdlAudio::Forget(const AudioSource& source) {
    Stop(source);
}

ScopedSdlAudio::ScopedSdlAudio(const Audio::SoundBank& bank, const std::string& soundFont)
    : audio(std::make_shared<SdlAudio>(bank, soundFont)) {
    if (audio->IsOpen()) {
        AudioSource::SetOutput(audio);
    }
}

ScopedSdlAudio::~ScopedSdlAudio() {
    if (AudioSource::Output() == audio.get()) {
        AudioSource::SetOutput(nullptr);
    }
}

}  // namespace Engine::Sdl
