#pragma once

// The game's sounds, rendered from the sound assets of the resource folder.

#include "platform/audio/SoundBank.h"

namespace Engine {
class ResourceFolder;
}

namespace App {

// Every clip rendered and the music turned into MIDI. A missing or broken asset throws
// std::runtime_error naming it (and the resource folder when it is missing).
Audio::SoundBank LoadSoundBank(const Engine::ResourceFolder& resources);

}  // namespace App
