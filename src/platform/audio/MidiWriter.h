// Turns a score into a standard MIDI file image (format 1, one track per instrument).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Score.h"

namespace Audio {

inline constexpr int MIDI_TICKS_PER_BEAT = 480;

std::vector<std::uint8_t> WriteMidi(const Score& score);

}  // namespace Audio
