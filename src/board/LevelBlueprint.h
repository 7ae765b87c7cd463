#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/CharacterType.h"

namespace Game::Levels {

// Base of the records that stand on one cell.
struct PositionedEntity {
    std::int32_t x = 0;
    std::int32_t z = 0;

    void Move(std::int32_t dx, std::int32_t dz) {
        x += dx;
        z += dz;
    }

  protected:
    PositionedEntity() = default;
    PositionedEntity(std::int32_t x, std::int32_t z) : x(x), z(z) {}
};

struct PlatformBlueprint : PositionedEntity {
    bool goal = false;

    PlatformBlueprint() = default;
    PlatformBlueprint(std::int32_t x, std::int32_t z, bool goal)
        : PositionedEntity(x, z), goal(goal) {}
};

// A wall on the border between the cells (x1, z1) and (x2, z2), which are unit neighbours.
struct WallBlueprint {
    std::int32_t x1 = 0;
    std::int32_t z1 = 0;
    std::int32_t x2 = 0;
    std::int32_t z2 = 0;

    WallBlueprint() = default;
    WallBlueprint(std::int32_t x1, std::int32_t z1, std::int32_t x2, std::int32_t z2)
        : x1(x1), z1(z1), x2(x2), z2(z2) {}

    void Move(std::int32_t dx, std::int32_t dz) {
        x1 += dx;
        x2 += dx;
        z1 += dz;
        z2 += dz;
    }
};

struct CharacterBlueprint : PositionedEntity {
    CharacterType type = CharacterType::SNAIL;

    CharacterBlueprint() = default;
    CharacterBlueprint(std::int32_t x, std::int32_t z, CharacterType type)
        : PositionedEntity(x, z), type(type) {}
};

struct EggBlueprint : PositionedEntity {
    CharacterType characterType = CharacterType::SNAIL;

    EggBlueprint() = default;
    EggBlueprint(std::int32_t x, std::int32_t z, CharacterType characterType)
        : PositionedEntity(x, z), characterType(characterType) {}
};

struct LevelMetadata {
    // Empty when the level has no solution.
    std::string solutionString;
    // How many leading solution moves the tutorial pointers show; 0 for none.
    std::int32_t pointerCount = 0;

    LevelMetadata() = default;
    LevelMetadata(std::string solutionString, std::int32_t pointerCount)
        : solutionString(std::move(solutionString)), pointerCount(pointerCount) {}

    void Clear() {
        solutionString.clear();
        pointerCount = 0;
    }
};

// The in-memory form of a level file. Stored files are standardized: the smallest platform x
// and z are 1, so the board can keep an empty ring of cells around the platforms.
class LevelBlueprint {
  public:
    std::vector<PlatformBlueprint> platforms;
    std::vector<WallBlueprint> walls;
    std::vector<CharacterBlueprint> characters;
    std::vector<EggBlueprint> eggs;
    LevelMetadata metadata;

    LevelBlueprint() = default;
    LevelBlueprint(std::vector<PlatformBlueprint> platforms, std::vector<WallBlueprint> walls,
                   std::vector<CharacterBlueprint> characters, std::vector<EggBlueprint> eggs,
                   LevelMetadata metadata);

    static LevelBlueprint Standardized(std::vector<PlatformBlueprint> platforms,
                                       std::vector<WallBlueprint> walls,
                                       std::vector<CharacterBlueprint> characters,
                                       std::vector<EggBlueprint> eggs, LevelMetadata metadata);

    // Shifts everything so that the smallest platform x and z become 1. Throws without platforms.
    void Standardize();

    // Extremes over the platforms; throw std::logic_error "Level has no platforms" without any.
    std::int32_t GetPlatformMinX() const;
    std::int32_t GetPlatformMaxX() const;
    std::int32_t GetPlatformMinZ() const;
    std::int32_t GetPlatformMaxZ() const;

    int CountGoals() const;
    bool HasDifferentPlatformExtremesThan(const LevelBlueprint& other) const;
};

}  // namespace Game::Levels
