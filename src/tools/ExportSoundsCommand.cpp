// Renders the sounds exactly as the game does at start and writes them out to listen to and
// measure: one mono WAV per clip, and the music loop once through with its tail, in stereo.
#include "tools/ExportSoundsCommand.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/SoundAssets.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/MidiRenderer.h"
#include "platform/audio/WavWriter.h"

namespace App {

namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffer, so an error that shows only then, such as a full
    // disk, still marks the stream. One test therefore covers a failed open, write or close.
    out.close();
    if (!out) {
        throw std::runtime_error(path.string() + ": cannot write");
    }
}

void PrintRow(const std::string& name, const Audio::Pcm& pcm) {
    const Audio::LoudnessFigures f = Audio::MeasureLoudness(pcm);
    // A row with a name of up to 20 characters takes 63 characters with its newline. snprintf cuts
    // a very long name at the buffer's end instead of writing past it.
    char line[160];
    std::snprintf(line, sizeof line, "%-20s %8.3f %10.1f %10.1f %10.1f\n", name.c_str(),
                  pcm.Seconds(), f.peakDbfs, f.clipLufs, f.wholeLufs);
    std::cout << line;
}

}  // namespace

int RunExportSounds(const std::string& directory, const GlobalOptions& options) {
    const Engine::DirectoryResourceFolder resources(ResourceRoot(options));
    const Audio::SoundBank bank = LoadSoundBank(resources);
    const std::filesystem::path dir(directory);
    std::error_code error;
    // With an error code the call does not throw filesystem_error, so a failure reaches the user
    // as a UsageError. A folder that exists already is no error.
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        throw UsageError(directory + ": not a folder that can be written (" + error.message() +
                         ")");
    }
    std::cout << "clip                  seconds  peak dBFS  loud LUFS whole LUFS\n";
    for (const auto& [name, pcm] : bank.clips) {
        WriteFile(dir / (name + ".wav"), Audio::WriteWav(pcm));
        PrintRow(name, pcm);
    }
    // Looked up only after the clips are written, so without a soundfont the clips and their rows
    // are still there and only the music is missing.
    const std::string soundFont = Audio::FindSoundFont();
    if (soundFont.empty()) {
        throw std::runtime_error(
            "no General MIDI soundfont to render the music with (install "
            "timgm6mb-soundfont or set BURROW_SOUNDFONT)");
    }
    WriteFile(dir / (std::string(Audio::MUSIC_CLIP) + ".mid"), bank.musicMidi);
    const Audio::Pcm music =
        Audio::RenderMidi(bank.musicMidi, soundFont, bank.mastering.sampleRateHz, 3.0);
    WriteFile(dir / (std::string(Audio::MUSIC_CLIP) + ".wav"), Audio::WriteWav(music));
    // The seconds in this row are those of the rendered music with its tail, while the line below
    // gives the length of the loop itself.
    PrintRow(Audio::MUSIC_CLIP, music);
    std::cout << "music loop: " << bank.music.LengthSeconds() << " s (" << bank.music.lengthBeats
              << " beats at " << bank.music.tempoBpm << " per minute), rendered with " << soundFont
              << "\n";
    return 0;
}

}  // namespace App
