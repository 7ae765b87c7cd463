/*
 * Checks how a level blueprint built in memory is moved to its standard position, and how it
 * reports its extent and goals. Standardizing shifts all records by one common offset, chosen so
 * that the smallest platform x and z both become 1. Only platforms decide that offset and the
 * extremes, which is why both need at least one platform.
 */
#include "board/LevelBlueprint.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Game::Levels;

TEST(LevelBlueprint, StandardizeShiftsEverythingWithThePlatforms) {
    // The smallest platform x is 3 and the smallest z is -1, so everything moves by -2 in x and +2
    // in z. The platform at (5, 2) lands on (3, 4), and the egg at (2, -1) on (0, 1).
    LevelBlueprint blueprint = LevelBlueprint::Standardized(
        {{3, -1, false}, {5, 2, true}, {4, 0, false}}, {{3, 0, 4, 0}},
        {{6, 2, CharacterType::SPIDER}}, {{2, -1, CharacterType::BEETLE}}, {"3,0,E", 1});

    EXPECT_EQ(blueprint.GetPlatformMinX(), 1);
    EXPECT_EQ(blueprint.GetPlatformMaxX(), 3);
    EXPECT_EQ(blueprint.GetPlatformMinZ(), 1);
    EXPECT_EQ(blueprint.GetPlatformMaxZ(), 4);
    EXPECT_EQ(blueprint.platforms[1].x, 3);
    EXPECT_EQ(blueprint.platforms[1].z, 4);
    const WallBlueprint& wall = blueprint.walls[0];
    EXPECT_EQ((std::array{wall.x1, wall.z1, wall.x2, wall.z2}), (std::array{1, 2, 2, 2}));
    // Records outside the platform area move too.
    EXPECT_EQ(blueprint.characters[0].x, 4);
    EXPECT_EQ(blueprint.characters[0].z, 4);
    EXPECT_EQ(blueprint.eggs[0].x, 0);
    EXPECT_EQ(blueprint.eggs[0].z, 1);
    // The solution is left as written.
    EXPECT_EQ(blueprint.metadata.solutionString, "3,0,E");
}

TEST(LevelBlueprint, StandardizeLeavesAStandardizedLevelAlone) {
    // The snail at x 0 must not count towards the minimum; if it did, the level would shift right
    // by one.
    LevelBlueprint blueprint({{1, 1, false}, {2, 3, true}}, {}, {{0, 1, CharacterType::SNAIL}}, {},
                             {});
    blueprint.Standardize();
    EXPECT_EQ(blueprint.characters[0].x, 0);
    EXPECT_EQ(blueprint.characters[0].z, 1);
    EXPECT_EQ(blueprint.platforms[1].x, 2);
}

TEST(LevelBlueprint, ExtremesAndStandardizeNeedPlatforms) {
    LevelBlueprint empty;
    EXPECT_THROW(empty.GetPlatformMinX(), std::logic_error);
    EXPECT_THROW(empty.GetPlatformMaxZ(), std::logic_error);
    EXPECT_THROW(empty.Standardize(), std::logic_error);
}

TEST(LevelBlueprint, CountsGoalsAndComparesExtremes) {
    const LevelBlueprint a({{1, 1, true}, {2, 1, false}, {3, 2, true}}, {}, {}, {}, {});
    EXPECT_EQ(a.CountGoals(), 2);

    // Both span x 1 to 3 and z 1 to 2. The number of platforms, their order and their goals differ
    // and must not matter.
    const LevelBlueprint same({{3, 2, false}, {1, 1, false}}, {}, {}, {}, {});
    EXPECT_FALSE(a.HasDifferentPlatformExtremesThan(same));
    // Each of these two exceeds the extent of a on one axis only: x reaches 4 here, z reaches 3 in
    // the next.
    const LevelBlueprint wider({{1, 1, false}, {4, 2, false}}, {}, {}, {}, {});
    EXPECT_TRUE(a.HasDifferentPlatformExtremesThan(wider));
    const LevelBlueprint taller({{1, 1, false}, {3, 3, false}}, {}, {}, {}, {});
    EXPECT_TRUE(a.HasDifferentPlatformExtremesThan(taller));
}

TEST(LevelMetadata, ClearEmptiesTheSolutionAndPointers) {
    LevelMetadata metadata("1,1,E", 2);
    metadata.Clear();
    EXPECT_EQ(metadata.solutionString, "");
    EXPECT_EQ(metadata.pointerCount, 0);
}

}  // namespace
