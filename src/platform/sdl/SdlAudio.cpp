// Plays the sound sources through SDL2_mixer: rendered clips become mixer chunks in the
// device's format, mutes become channel volumes, the music is MIDI played by FluidSynth.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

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
    Mix_SetSoundFonts(soundFont.c_str());
    musicMidi = bank.musicMidi;
    SDL_RWops* rw = SDL_RWFromConstMem(musicMidi.data(), static_cast<int>(musicMidi.size()));
    music = rw != nullptr ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    if (music == nullptr) {
        SayOnce(std::string("the music cannot be played (") + Mix_GetError() +
                "); playing without music");
    }
}

SdlAudio::~SdlAudio() {
    if (!open) {
        return;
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
        chunk->samples.reserve(frames * static_cast<std::size_t>(deviceChannels));
        for (std::size_t i = 0; i < frames; ++i) {
            const double at = i * step;
            const auto j = static_cast<std::size_t>(at);
            const double f = at - j;
            const float a = pcm.samples[j * pcm.channels];
            const float b = j + 1 < pcm.Frames() ? pcm.samples[(j + 1) * pcm.channels] : 0.0f;
            const float v = std::clamp(static_cast<float>(a + (b - a) * f), -1.0f, 1.0f);
            for (int c = 0; c < deviceChannels; ++c) {
                chunk->samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767.0f)));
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
    if (!open || music == nullptr || source.clip != Audio::MUSIC_CLIP) {
        return;
    }
    musicSource = &source;
    Mix_VolumeMusic(source.IsMuted() ? 0 : MUSIC_VOLUME);
    Mix_PlayMusic(music, source.loop ? -1 : 1);
}

void SdlAudio::Stop(const AudioSource& source) {
    if (!open) {
        return;
    }
    if (musicSource == &source) {
        Mix_HaltMusic();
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
        Mix_VolumeMusic(source.IsMuted() ? 0 : MUSIC_VOLUME);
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
