// Reads the clip record and the music text through the resource folder and renders them.
#include "app/SoundAssets.h"

#include <stdexcept>
#include <string>

#include "platform/Services.h"

namespace App {

namespace {
std::string Read(const Engine::ResourceFolder& resources, const char* path) {
    if (auto text = resources.ReadText(path)) {
        return *text;
    }
    throw std::runtime_error(std::string(path) + ": not found in " + resources.Describe());
}
}  // namespace

Audio::SoundBank LoadSoundBank(const Engine::ResourceFolder& resources) {
    return Audio::BuildSoundBank(Read(resources, Audio::CLIPS_RESOURCE),
                                 Read(resources, Audio::MUSIC_RESOURCE));
}

}  // namespace App
