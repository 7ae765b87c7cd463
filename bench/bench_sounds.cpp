// What the sounds add to start-up: every shipped clip rendered and normalised, and the music
// read and turned into MIDI, as the game does before its first frame.
#include <benchmark/benchmark.h>

#include "app/SoundAssets.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/audio/ClipRecipeReader.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/MidiWriter.h"
#include "platform/audio/Score.h"
#include "platform/audio/SoundBank.h"

namespace {

const Engine::DirectoryResourceFolder& Resources() {
    static const Engine::DirectoryResourceFolder resources(BURROW_SOURCE_ASSETS);
    return resources;
}

// The whole start-up work: read both assets, render 28 clips, write the MIDI file.
void BM_LoadSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(App::LoadSoundBank(Resources()));
    }
}
BENCHMARK(BM_LoadSoundBank)->Unit(benchmark::kMillisecond);

// One clip of a walking step, the kind played most.
void BM_RenderWalkClip(benchmark::State& state) {
    const Audio::ClipSet set =
        Audio::ReadClipSet(*Resources().ReadText(Audio::CLIPS_RESOURCE), "clips");
    const Audio::ClipRecipe* recipe = nullptr;
    for (const auto& clip : set.clips) {
        if (clip.name == "walkSpider") {
            recipe = &clip;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Audio::RenderClip(*recipe, set.mastering));
    }
}
BENCHMARK(BM_RenderWalkClip)->Unit(benchmark::kMicrosecond);

void BM_MusicToMidi(benchmark::State& state) {
    const std::string text = *Resources().ReadText(Audio::MUSIC_RESOURCE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Audio::WriteMidi(Audio::ReadScore(text, "music")));
    }
}
BENCHMARK(BM_MusicToMidi)->Unit(benchmark::kMicrosecond);

}  // namespace
