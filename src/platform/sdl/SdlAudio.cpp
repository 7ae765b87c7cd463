// Plays the sound sources through SDL2_mixer: rendered clips become mixer chunks in the
// device's format, mutes become channel volumes, the music is MIDI played by FluidSynth.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <iostream>
#include <mutex>

#include "platform/LibraryOnDemand.h"

namespace Engine::Sdl {

namespace {

constexpr int RATE = 44100;

// The functions of SDL2_mixer this output calls. The library (and FluidSynth and the decoders
// it brings) is opened at the first sound, not at the program's start.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_SetSoundFonts) SetSoundFonts = nullptr;
    decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
};

Mixer mixer;  // filled once by LoadMixer

// Whether the mixer's functions are there; `why` says what is missing when not.
bool LoadMixer(std::string& why) {
    static LibraryOnDemand library("libSDL2_mixer-2.0.so.0");
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        loaded = library.Open() && library.Bind(mixer.OpenAudio, "Mix_OpenAudio") &&
                 library.Bind(mixer.QuerySpec, "Mix_QuerySpec") &&
                 library.Bind(mixer.AllocateChannels, "Mix_AllocateChannels") &&
                 library.Bind(mixer.SetSoundFonts, "Mix_SetSoundFonts") &&
                 library.Bind(mixer.LoadMUSType_RW, "Mix_LoadMUSType_RW") &&
                 library.Bind(mixer.VolumeMusic, "Mix_VolumeMusic") &&
                 library.Bind(mixer.PlayMusic, "Mix_PlayMusic") &&
                 library.Bind(mixer.HaltMusic, "Mix_HaltMusic") &&
                 library.Bind(mixer.FreeMusic, "Mix_FreeMusic") &&
                 library.Bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                 library.Bind(mixer.HaltChannel, "Mix_HaltChannel") &&
                 library.Bind(mixer.Volume, "Mix_Volume") &&
                 library.Bind(mixer.CloseAudio, "Mix_CloseAudio");
    });
    if (!loaded) {
        why = library.Error();
    }
    return loaded;
}

// The one line the player sees about missing sound, once per run.
void SayOnce(const std::string& what) {
    static bool said = false;
    if (!said) {
        said = true;
        std::cerr << "burrow: " << what << "\n";
    }
}

}  // namespace

bool PreloadAudio() {
    std::string why;
    return LoadMixer(why);
}

SdlAudio::SdlAudio(const Audio::SoundBank& bank, const std::string& soundFont) {
    if (std::string why; !LoadMixer(why)) {
        SayOnce("no sound (" + why + "); playing without sound");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SayOnce(std::string("no audio device (") + SDL_GetError() + "); playing without sound");
        return;
    }
    if (mixer.OpenAudio(RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        SayOnce(std::string("no audio device (") + Mix_GetError() + "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    int frequency = 0;
    Uint16 format = 0;
    mixer.QuerySpec(&frequency, &format, &deviceChannels);
    mixer.AllocateChannels(CHANNELS);
    channelSources.assign(CHANNELS, nullptr);
    LoadClips(bank);
#if defined(__GLIBC__)
    // The bank was rendered on a thread of its own, whose memory the allocator keeps for it;
    // the clips are the mixer's copies now, and what rendered them goes back.
    malloc_trim(0);
#endif

    if (soundFont.empty()) {
        SayOnce("no General MIDI soundfont (install timgm6mb-soundfont); playing without music");
        return;
    }
    musicMidi = bank.musicMidi;
    this->soundFont = soundFont;
}

void SdlAudio::LoadMusicSoon() {
    if (open && !soundFont.empty() && !musicLoader.joinable()) {
        musicLoader = std::thread(&SdlAudio::LoadMusic, this, soundFont);
    }
}

void SdlAudio::LoadMusic(std::string soundFont) {
    // SDL keeps per-thread data (its error text) for a thread it did not start until told.
    struct ThreadDataFreed {
        ~ThreadDataFreed() { SDL_TLSCleanup(); }
    } freed;
    // FluidSynth may load the sound font's samples with OpenMP, whose workers (one per core)
    // then spin for a while waiting for more: the start-up's first frames lose those cores.
    // The setting is this thread's own, so only this load runs on one thread. OpenMP came in
    // with the mixer, which keeps its libraries to itself: it is found by its own name.
    using SetThreads = void (*)(int);
    if (void* openMp = dlopen("libgomp.so.1", RTLD_NOW | RTLD_NOLOAD); openMp != nullptr) {
        if (auto* setThreads = reinterpret_cast<SetThreads>(dlsym(openMp, "omp_set_num_threads"));
            setThreads != nullptr) {
            setThreads(1);
        }
        dlclose(openMp);  // a reference of its own: the mixer's stays
    }
    mixer.SetSoundFonts(soundFont.c_str());
    SDL_RWops* rw = SDL_RWFromConstMem(musicMidi.data(), static_cast<int>(musicMidi.size()));
    Mix_Music* loaded = rw != nullptr ? mixer.LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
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
    mixer.VolumeMusic(musicMuted ? 0 : MUSIC_VOLUME);
    if (musicWanted && !musicStarted) {
        mixer.PlayMusic(music, musicLoops ? -1 : 1);
        musicStarted = true;
    } else if (!musicWanted && musicStarted) {
        mixer.HaltMusic();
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
    mixer.HaltChannel(-1);
    mixer.HaltMusic();
    if (music != nullptr) {
        mixer.FreeMusic(music);
    }
    mixer.CloseAudio();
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
    const int channel = mixer.PlayChannelTimed(-1, &it->second->chunk, 0, -1);
    if (channel < 0 || channel >= static_cast<int>(channelSources.size())) {
        return;  // every channel busy: this one is not heard
    }
    channelSources[static_cast<std::size_t>(channel)] = &source;
    mixer.Volume(channel, source.IsMuted() ? 0 : EFFECTS_VOLUME);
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
            mixer.HaltChannel(static_cast<int>(c));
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
            mixer.Volume(static_cast<int>(c), source.IsMuted() ? 0 : EFFECTS_VOLUME);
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
