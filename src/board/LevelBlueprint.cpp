/*
 * Builds level blueprints, shifts them to the standard position and answers questions about their
 * platforms. Standardize takes the smallest platform x and z and moves all four entity lists by
 * one common offset, so relative positions stay as they were. The extremes share one template and
 * are recomputed from the platforms on each call, so they follow direct edits of the public lists.
 */
#include "board/LevelBlueprint.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Game::Levels {

namespace {

// pick reads the coordinate and better decides whether it replaces the best so far: std::less
// gives the minimum, std::greater the maximum. An empty list throws, as there is no first platform
// to start from.
template <class Pick, class Better>
std::int32_t PlatformExtreme(const std::vector<PlatformBlueprint>& platforms, Pick pick,
                             Better better) {
    if (platforms.empty()) {
        throw std::logic_error("Level has no platforms");
    }
    std::int32_t result = pick(platforms.front());
    for (const PlatformBlueprint& platform : platforms) {
        if (better(pick(platform), result)) {
            result = pick(platform);
        }
    }
    return result;
}

std::int32_t PickX(const PlatformBlueprint& p) {
    return p.x;
}
std::int32_t PickZ(const PlatformBlueprint& p) {
    return p.z;
}

}  // namespace

LevelBlueprint::LevelBlueprint(std::vector<PlatformBlueprint> platforms,
                               std::vector<WallBlueprint> walls,
                               std::vector<CharacterBlueprint> characters,
                               std::vector<EggBlueprint> eggs, LevelMetadata metadata)
    : platforms(std::move(platforms)),
      walls(std::move(walls)),
      characters(std::move(characters)),
      eggs(std::move(eggs)),
      metadata(std::move(metadata)) {}

LevelBlueprint LevelBlueprint::Standardized(std::vector<PlatformBlueprint> platforms,
                                            std::vector<WallBlueprint> walls,
                                            std::vector<CharacterBlueprint> characters,
                                            std::vector<EggBlueprint> eggs,
                                            LevelMetadata metadata) {
    LevelBlueprint blueprint(std::move(platforms), std::move(walls), std::move(characters),
                             std::move(eggs), std::move(metadata));
    blueprint.Standardize();
    return blueprint;
}

// Both offsets are worked out before anything moves, since moving the platforms changes the
// minimums. With a smallest x of -2 and z of 4, dx is 3 and dz is -3. Without platforms the first
// call throws and nothing has changed.
void LevelBlueprint::Standardize() {
    const std::int32_t minX = GetPlatformMinX();
    const std::int32_t minZ = GetPlatformMinZ();
    if (minX == 1 && minZ == 1) {
        return;
    }
    const std::int32_t dx = 1 - minX;
    const std::int32_t dz = 1 - minZ;
    for (PlatformBlueprint& platform : platforms) {
        platform.Move(dx, dz);
    }
    for (CharacterBlueprint& character : characters) {
        character.Move(dx, dz);
    }
    for (EggBlueprint& egg : eggs) {
        egg.Move(dx, dz);
    }
    for (WallBlueprint& wall : walls) {
        wall.Move(dx, dz);
    }
}

std::int32_t LevelBlueprint::GetPlatformMinX() const {
    return PlatformExtreme(platforms, PickX, std::less<>());
}

std::int32_t LevelBlueprint::GetPlatformMaxX() const {
    return PlatformExtreme(platforms, PickX, std::greater<>());
}

std::int32_t LevelBlueprint::GetPlatformMinZ() const {
    return PlatformExtreme(platforms, PickZ, std::less<>());
}

std::int32_t LevelBlueprint::GetPlatformMaxZ() const {
    return PlatformExtreme(platforms, PickZ, std::greater<>());
}

int LevelBlueprint::CountGoals() const {
    return static_cast<int>(std::count_if(platforms.begin(), platforms.end(),
                                          [](const PlatformBlueprint& p) { return p.goal; }));
}

// Compares only the outer bounds: levels whose platforms differ inside the same extremes give
// false. It throws if either level has no platforms.
bool LevelBlueprint::HasDifferentPlatformExtremesThan(const LevelBlueprint& other) const {
    return GetPlatformMinX() != other.GetPlatformMinX() ||
           GetPlatformMaxX() != other.GetPlatformMaxX() ||
           GetPlatformMinZ() != other.GetPlatformMinZ() ||
           GetPlatformMaxZ() != other.GetPlatformMaxZ();
}

}  // namespace Game::Levels
