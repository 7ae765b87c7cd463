// Writes sampled sound as a 16-bit PCM WAV file image.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Pcm.h"

namespace Audio {

// Samples beyond [-1, 1] are clipped.
std::vector<std::uint8_t> WriteWav(const Pcm& pcm);

}  // namespace Audio
