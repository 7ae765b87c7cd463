/*
 * Checks the four shared Direction instances, the lookups and geometry built on them, and the turn
 * arithmetic in Turns. Most Direction tests compare addresses rather than values, because each
 * lookup has to hand back the one shared instance and not an equal copy. The random test first
 * installs a scripted source through the services and then reads back which ranges were asked for.
 */
#include "board/Direction.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "board/BoardTestServices.h"
#include "board/Turns.h"

namespace {

using Tolvik::Data::Spatial::Direction;
using Tolvik::Data::Spatial::Turns;

TEST(Direction, InstancesHoldTheirStepsHeadingsAndNamesInOrder) {
    const auto& all = Direction::ALL();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], &Direction::NORTH());
    EXPECT_EQ(all[1], &Direction::WEST());
    EXPECT_EQ(all[2], &Direction::EAST());
    EXPECT_EQ(all[3], &Direction::SOUTH());
    const Direction& west = Direction::WEST();
    EXPECT_EQ(west.x, -1);
    EXPECT_EQ(west.z, 0);
    EXPECT_EQ(west.yRotation, -90);
    EXPECT_EQ(west.name, "W");
    EXPECT_EQ(Direction::SOUTH().yRotation, 180);
}

TEST(Direction, OfAndForNameReturnTheSharedInstances) {
    // Feeds each instance's own step and name back in, so both lookups are covered for all four.
    for (const Direction* d : Direction::ALL()) {
        EXPECT_EQ(&Direction::Of(d->x, d->z), d);
        EXPECT_EQ(&Direction::ForName(d->name), d);
    }
}

TEST(Direction, OfRejectsStepsThatAreNotUnitSteps) {
    // (2, 0) and (0, -2) lie along an axis but are too long; the others are diagonal or no step at
    // all.
    const std::pair<int, int> bad[] = {{0, 0}, {1, 1}, {2, 0}, {-1, -1}, {0, -2}};
    for (auto [x, z] : bad) {
        try {
            Direction::Of(x, z);
            ADD_FAILURE() << "no error for (" << x << ", " << z << ")";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid values for Direction: (" + std::to_string(x) +
                                                 ", " + std::to_string(z) + ")");
        }
    }
}

TEST(Direction, ForNameMatchesExactly) {
    // There is no case folding ("n"), trimming ("N ") or long form ("NORTH"). The empty name gives
    // a message that ends right after the colon and space.
    for (const char* name : {"n", "e", "", "NORTH", "N ", "X"}) {
        try {
            Direction::ForName(name);
            ADD_FAILURE() << "no error for '" << name << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Couldn't find Direction with name: ") + name);
        }
    }
}

TEST(Direction, DominantDirectionPrefersTheNorthSouthAxisOnTies) {
    struct Case {
        glm::vec3 from, to;
        // A reference, so that &c.expected is the address of the shared instance and not of a
        // copy.
        const Direction& expected;
    };
    // The larger of the x and z distances wins, and z wins a tie: (3, -3) goes to SOUTH although x
    // is just as far. North needs a z difference above zero, so two equal points also give SOUTH.
    // From (1, 1) to (1.2, 1.1) the differences are 0.2 and 0.1, hence EAST.
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, -3}, Direction::SOUTH()},
        {{0, 0, 0}, {-3, 0, 2.9f}, Direction::WEST()},
        {{0, 0, 0}, {0, 0, 0}, Direction::SOUTH()},
        {{0, 0, 0}, {3, 0, 3}, Direction::NORTH()},
        {{1, 0, 1}, {1.2f, 0, 1.1f}, Direction::EAST()},
        // Height plays no part.
        {{0, 0, 0}, {0, 10, 0.1f}, Direction::NORTH()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(&Direction::GetDominantDirection(c.from, c.to), &c.expected)
            << c.to.x << ", " << c.to.z;
    }
}

TEST(Direction, InverseSwapsOppositesAndTwiceGivesTheSameInstance) {
    EXPECT_EQ(&Direction::NORTH().Inverse(), &Direction::SOUTH());
    EXPECT_EQ(&Direction::SOUTH().Inverse(), &Direction::NORTH());
    EXPECT_EQ(&Direction::EAST().Inverse(), &Direction::WEST());
    EXPECT_EQ(&Direction::WEST().Inverse(), &Direction::EAST());
    for (const Direction* d : Direction::ALL()) {
        EXPECT_EQ(&d->Inverse().Inverse(), d);
        EXPECT_FALSE(d->Is(d->Inverse()));
    }
}

TEST(Direction, RotationTurnsNorthOntoTheDirection) {
    for (const Direction* d : Direction::ALL()) {
        const glm::vec3 turned = d->ToRotation() * Direction::NORTH().ToVector3();
        // The tolerance is needed because a quarter turn in floats leaves tiny remainders where
        // the exact result is 0.
        EXPECT_NEAR(turned.x, d->ToVector3().x, 1e-6f) << d->name;
        EXPECT_NEAR(turned.y, 0.0f, 1e-6f) << d->name;
        EXPECT_NEAR(turned.z, d->ToVector3().z, 1e-6f) << d->name;
    }
}

TEST(Direction, RandomIndexesAllWithTheRandomSource) {
    // The script holds indexes into ALL(), whose order is north, west, east, south: 3 picks south,
    // 0 north, 2 east and 1 west.
    auto random = std::make_shared<BoardTests::ScriptedRandom>(std::vector<int>{3, 0, 2, 1});
    Engine::ScopedServices services(BoardTests::ServicesWith(random));
    EXPECT_EQ(&Direction::Random(), &Direction::SOUTH());
    EXPECT_EQ(&Direction::Random(), &Direction::NORTH());
    EXPECT_EQ(&Direction::Random(), &Direction::EAST());
    EXPECT_EQ(&Direction::Random(), &Direction::WEST());
    EXPECT_EQ(random->ranges, (std::vector<std::pair<int, int>>{{0, 4}, {0, 4}, {0, 4}, {0, 4}}));
}

TEST(Turns, HalfTurnsGoRightAndResultsStayWithinOneTurn) {
    struct Case {
        int from, to, expected;
    };
    // Results lie above -180 and up to 180. From 90 to -90 is -180, which becomes a right turn of
    // 180; 0 to 181 becomes 181 - 360 = -179. In the last case -1000000007 leaves -287 after whole
    // turns, and adding 360 gives 73.
    const Case cases[] = {
        {0, 90, 90},  {0, -90, -90}, {90, -90, 180}, {-90, 90, 180}, {180, -90, 90},
        {0, 450, 90}, {0, 180, 180}, {0, -180, 180}, {0, 181, -179}, {0, -179, -179},
        {270, 0, 90}, {0, 0, 0},     {0, 720, 0},    {-720, 0, 0},   {1000000007, 0, 73},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Turns::GetTurnDeltaPreferringRight(c.from, c.to), c.expected)
            << c.from << " -> " << c.to;
    }
}

}  // namespace
