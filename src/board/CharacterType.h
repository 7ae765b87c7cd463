/*
 * Defines the creature kinds as numbers from 0 without gaps, so that code can count through them,
 * cast each number to the enum and look up its name. The values, the count and the names must
 * change together.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Levels {

// The creature kinds. The values are stored in level files and index the per-kind creature
// templates, so they never change.
enum class CharacterType : std::int32_t {
    SNAIL = 0,
    SPIDER = 1,
    GRASSHOPPER = 2,
    LADYBUG = 3,
    BUTTERFLY = 4,
    BUMBLEBEE = 5,
    CATERPILLAR = 6,
    BEETLE = 7,
    COCKROACH = 8,
};

// One more than the highest value.
inline constexpr int CHARACTER_TYPE_COUNT = 9;

// Takes 64 bits so that a wide number can be tested before it is narrowed: 8 passes, -1 and 9 do
// not.
constexpr bool IsCharacterType(std::int64_t value) {
    return value >= 0 && value < CHARACTER_TYPE_COUNT;
}

constexpr std::string_view CharacterTypeName(CharacterType type) {
    switch (type) {
        case CharacterType::SNAIL:
            return "SNAIL";
        case CharacterType::SPIDER:
            return "SPIDER";
        case CharacterType::GRASSHOPPER:
            return "GRASSHOPPER";
        case CharacterType::LADYBUG:
            return "LADYBUG";
        case CharacterType::BUTTERFLY:
            return "BUTTERFLY";
        case CharacterType::BUMBLEBEE:
            return "BUMBLEBEE";
        case CharacterType::CATERPILLAR:
            return "CATERPILLAR";
        case CharacterType::BEETLE:
            return "BEETLE";
        case CharacterType::COCKROACH:
            return "COCKROACH";
    }
    // Reached only by a number outside 0 to 8 that was cast to the enum.
    return "UNKNOWN";
}

}  // namespace Game::Levels
