// FluidSynth driven block by block: its MIDI player advances on the synthesiser's own
// sample clock, so no audio driver and no real time are involved.
#include "platform/audio/MidiRenderer.h"

#include <fluidsynth.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Audio {

std::string FindSoundFont() {
    if (const char* chosen = std::getenv("BURROW_SOUNDFONT"); chosen != nullptr && *chosen) {
        return chosen;
    }
    for (const char* path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            return path;
        }
    }
    return {};
}

Pcm RenderMidi(const std::vector<std::uint8_t>& midi, const std::string& soundFont, int sampleRate,
               double tailSeconds) {
    // FluidSynth logs warnings of its own; the caller reports what matters.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    const auto settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>(
        new_fluid_settings(), &delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", MUSIC_SYNTH_GAIN);
    const auto synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>(
        new_fluid_synth(settings.get()), &delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        throw std::runtime_error(soundFont + ": cannot load the soundfont");
    }
    const auto player = std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)>(
        new_fluid_player(synth.get()), &delete_fluid_player);
    if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) == FLUID_FAILED ||
        fluid_player_play(player.get()) == FLUID_FAILED) {
        throw std::runtime_error("the music cannot be played by FluidSynth");
    }
    Pcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = 2;
    constexpr int BLOCK = 512;
    float block[BLOCK * 2];
    const auto write = [&] {
        fluid_synth_write_float(synth.get(), BLOCK, block, 0, 2, block, 1, 2);
        pcm.samples.insert(pcm.samples.end(), block, block + BLOCK * 2);
    };
    // A guard against a file that never ends: an hour.
    const std::size_t limit = static_cast<std::size_t>(sampleRate) * 3600 * 2;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           pcm.samples.size() < limit) {
        write();
    }
    for (double t = 0.0; t < tailSeconds; t += static_cast<double>(BLOCK) / sampleRate) {
        write();
    }
    // The player reports its end a few seconds after the last note has died away.
    std::size_t end = pcm.samples.size();
    while (end >= 2 && std::abs(pcm.samples[end - 1]) < 1e-6f &&
           std::abs(pcm.samples[end - 2]) < 1e-6f) {
        end -= 2;
    }
    pcm.samples.resize(end);
    return pcm;
}

}  // namespace Audio
