/*
 * Maps leg types to their names and back through one table indexed by the enum's value, and picks
 * out the falls and bounces. Bad input is handled in two ways: Name and ForName return a fallback,
 * while FromValue throws.
 */
#include <array>
#include <stdexcept>
#include <string>

#include "board/LegTypes.h"

namespace Game::Moves::Core {

namespace {

// A name's position is its enum value, so the order must follow LegType; a swapped pair would make
// Name and ForName give the wrong types.
constexpr std::array<std::string_view, LegTypes::COUNT> NAMES = {
    "ROTATION",
    "WALK",
    "STOP",
    "GROUND_TO_FALL",
    "TAKE_OFF",
    "FLY",
    "LAND",
    "FLY_TO_FALL",
    "FLY_TO_BOUNCE",
    "BOUNCE_TO_GROUND",
    "BOUNCE_TO_BOUNCE",
    "BOUNCE_TO_FALL",
    "JUMP",
    "JUMP_TO_BOUNCE",
    "JUMP_TO_FALL",
    "GOAL_REACHED",
    "NOOP",
    "PUSHED",
    "CRAWL",
    "CRAWL_TO_STOP",
    "HATCH",
    "RETREAT_REACTION",
};

}  // namespace

bool LegTypes::IsFall(LegType type) {
    return type == LegType::GROUND_TO_FALL || type == LegType::FLY_TO_FALL ||
           type == LegType::BOUNCE_TO_FALL || type == LegType::JUMP_TO_FALL;
}

// Covers legs that start from a bounce, so JUMP_TO_BOUNCE is not one, while BOUNCE_TO_FALL counts
// as a fall too.
bool LegTypes::IsBounce(LegType type) {
    return type == LegType::BOUNCE_TO_GROUND || type == LegType::BOUNCE_TO_BOUNCE ||
           type == LegType::BOUNCE_TO_FALL;
}

std::string_view LegTypes::Name(LegType type) {
    const auto index = static_cast<int>(type);
    if (index < 0 || index >= COUNT) {
        return "UNKNOWN";
    }
    return NAMES[static_cast<std::size_t>(index)];
}

std::optional<LegType> LegTypes::ForName(std::string_view name) {
    for (int i = 0; i < COUNT; ++i) {
        if (NAMES[static_cast<std::size_t>(i)] == name) {
            return static_cast<LegType>(i);
        }
    }
    return std::nullopt;
}

LegType LegTypes::FromValue(int value) {
    if (value < 0 || value >= COUNT) {
        throw std::invalid_argument("Invalid leg type: " + std::to_string(value));
    }
    return static_cast<LegType>(value);
}

}  // namespace Game::Moves::Core
