// Renders the clip record and turns the music into MIDI: the work done once at start.
#include "platform/audio/SoundBank.h"

#include "platform/audio/ClipRecipeReader.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/MidiWriter.h"

namespace Audio {

const Pcm* SoundBank::FindClip(const std::string& name) const {
    for (const auto& [clipName, pcm] : clips) {
        if (clipName == name) {
            return &pcm;
        }
    }
    return nullptr;
}

SoundBank BuildSoundBank(const std::string& clipsJson, const std::string& musicText) {
    SoundBank bank;
    const ClipSet set = ReadClipSet(clipsJson, CLIPS_RESOURCE);
    bank.mastering = set.mastering;
    bank.clips.reserve(set.clips.size());
    for (const ClipRecipe& recipe : set.clips) {
        bank.clips.emplace_back(recipe.name, RenderClip(recipe, set.mastering));
    }
    bank.music = ReadScore(musicText, MUSIC_RESOURCE);
    bank.musicMidi = WriteMidi(bank.music);
    return bank;
}

}  // namespace Audio
