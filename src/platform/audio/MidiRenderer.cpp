// FluidSynth driven block by block: its MIDI player advances on the synthesiser's own
// sample clock, so no audio driver and no real time are involved.
#include "platform/audio/MidiRenderer.h"

#include <fluidsynth.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/LibraryOnDemand.h"

namespace Audio {

namespace {

// FluidSynth's functions, from the library opened at the first music rendered: the game itself
// never renders music (its mixer plays it), only the tools do.
struct Synth {
    // The pointer types come from the header's declarations, which decltype does not evaluate, so
    // the program needs no link-time reference to the library.
    decltype(&fluid_set_log_function) set_log_function = nullptr;
    decltype(&new_fluid_settings) new_settings = nullptr;
    decltype(&delete_fluid_settings) delete_settings = nullptr;
    decltype(&fluid_settings_setnum) settings_setnum = nullptr;
    decltype(&new_fluid_synth) new_synth = nullptr;
    decltype(&delete_fluid_synth) delete_synth = nullptr;
    decltype(&fluid_synth_sfload) synth_sfload = nullptr;
    decltype(&new_fluid_player) new_player = nullptr;
    decltype(&delete_fluid_player) delete_player = nullptr;
    decltype(&fluid_player_add_mem) player_add_mem = nullptr;
    decltype(&fluid_player_play) player_play = nullptr;
    decltype(&fluid_player_get_status) player_get_status = nullptr;
    decltype(&fluid_synth_write_float) synth_write_float = nullptr;
};

const Synth& Fluid() {
    // Declared before the table because the table's initialiser uses it, and kept for the life of
    // the program because the pointers lead into it.
    static Engine::LibraryOnDemand library("libfluidsynth.so.3");
    static const Synth synth = [] {
        Synth found;
        // Binding stops at the first failure and throws, so a partly filled table is not handed
        // out. A static whose initialiser throws stays uninitialised, so the next call tries
        // again.
        if (!library.Open() || !library.Bind(found.set_log_function, "fluid_set_log_function") ||
            !library.Bind(found.new_settings, "new_fluid_settings") ||
            !library.Bind(found.delete_settings, "delete_fluid_settings") ||
            !library.Bind(found.settings_setnum, "fluid_settings_setnum") ||
            !library.Bind(found.new_synth, "new_fluid_synth") ||
            !library.Bind(found.delete_synth, "delete_fluid_synth") ||
            !library.Bind(found.synth_sfload, "fluid_synth_sfload") ||
            !library.Bind(found.new_player, "new_fluid_player") ||
            !library.Bind(found.delete_player, "delete_fluid_player") ||
            !library.Bind(found.player_add_mem, "fluid_player_add_mem") ||
            !library.Bind(found.player_play, "fluid_player_play") ||
            !library.Bind(found.player_get_status, "fluid_player_get_status") ||
            !library.Bind(found.synth_write_float, "fluid_synth_write_float")) {
            throw std::runtime_error("no music: " + library.Error());
        }
        return found;
    }();
    return synth;
}

}  // namespace

std::string FindSoundFont() {
    // A variable that is set but empty counts as unset. A chosen path is returned without checking
    // that it exists, so a wrong one shows up as RenderMidi's loading error.
    if (const char* chosen = std::getenv("BURROW_SOUNDFONT"); chosen != nullptr && *chosen) {
        return chosen;
    }
    for (const char* path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        std::error_code error;
        // The overload with an error code does not throw when a path cannot be examined; the
        // search moves on to the next candidate.
        if (std::filesystem::exists(path, error)) {
            return path;
        }
    }
    return {};
}

Pcm RenderMidi(const std::vector<std::uint8_t>& midi, const std::string& soundFont, int sampleRate,
               double tailSeconds) {
    const Synth& fluid = Fluid();
    // FluidSynth logs warnings of its own; the caller reports what matters.
    fluid.set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid.set_log_function(FLUID_INFO, nullptr, nullptr);
    // Settings, synthesiser and player are declared in order of dependence, so they are destroyed
    // in reverse: the player first, then the synthesiser it drives, then the settings.
    const auto settings = std::unique_ptr<fluid_settings_t, decltype(fluid.delete_settings)>(
        fluid.new_settings(), fluid.delete_settings);
    // The rate and gain are set before the synthesiser is created from these settings, so that it
    // starts with them.
    fluid.settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid.settings_setnum(settings.get(), "synth.gain", MUSIC_SYNTH_GAIN);
    const auto synth = std::unique_ptr<fluid_synth_t, decltype(fluid.delete_synth)>(
        fluid.new_synth(settings.get()), fluid.delete_synth);
    // The final 1 resets the channels' presets, so they pick their instruments from the font just
    // loaded.
    if (!synth || fluid.synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        throw std::runtime_error(soundFont + ": cannot load the soundfont");
    }
    const auto player = std::unique_ptr<fluid_player_t, decltype(fluid.delete_player)>(
        fluid.new_player(synth.get()), fluid.delete_player);
    if (!player || fluid.player_add_mem(player.get(), midi.data(), midi.size()) == FLUID_FAILED ||
        fluid.player_play(player.get()) == FLUID_FAILED) {
        throw std::runtime_error("the music cannot be played by FluidSynth");
    }
    Pcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = 2;
    constexpr int BLOCK = 512;
    float block[BLOCK * 2];
    const auto write = [&] {
        // Left and right go into the same array, from offsets 0 and 1 with a stride of 2, which
        // interleaves them without a second copy.
        fluid.synth_write_float(synth.get(), BLOCK, block, 0, 2, block, 1, 2);
        pcm.samples.insert(pcm.samples.end(), block, block + BLOCK * 2);
    };
    // A guard against a file that never ends: an hour.
    const std::size_t limit = static_cast<std::size_t>(sampleRate) * 3600 * 2;
    // Writing a block is what moves the player forward, so the loop must render in order to reach
    // the end of the music.
    while (fluid.player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           pcm.samples.size() < limit) {
        write();
    }
    // The tail is rounded up to whole blocks: 2 s at 48000 Hz is 187.5 blocks, so 188 are written.
    // A tail of zero or less adds none.
    for (double t = 0.0; t < tailSeconds; t += static_cast<double>(BLOCK) / sampleRate) {
        write();
    }
    // The player reports its end a few seconds after the last note has died away.
    std::size_t end = pcm.samples.size();
    // Samples are dropped in pairs, and only when both channels are below 1e-6 (-120 dB), so the
    // length stays even and left and right stay aligned. A render that is silent throughout ends
    // up empty.
    while (end >= 2 && std::abs(pcm.samples[end - 1]) < 1e-6f &&
           std::abs(pcm.samples[end - 2]) < 1e-6f) {
        end -= 2;
    }
    pcm.samples.resize(end);
    return pcm;
}

}  // namespace Audio
