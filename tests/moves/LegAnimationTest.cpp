/*
 * Checks leg animations one at a time by calling Apply by hand with a start cell, an end cell, a
 * progress value and the shared assets, then reading the transforms, animator triggers and scene
 * roots it leaves behind. Small boards written as text supply the creatures; cell (x, y) lies at
 * world position (x, 0, y). Effects under test are swapped for named empty templates and counted
 * among the roots. Several tests pose one animation object twice, because it must remember that
 * its one-time effects were shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "board/Character.h"
#include "board/Egg.h"
#include "board/Wall.h"
#include "moves/CrawlLegAnimation.h"
#include "moves/GoalReachedLegAnimation.h"
#include "moves/HatchLegAnimation.h"
#include "moves/ParticleEffectLegAnimation.h"
#include "moves/RotationLegAnimation.h"
#include "moves/TranslationLegAnimation.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "support/BoardFixture.h"

namespace {

using Engine::GameObject;
using Game::Characters::Character;
using Game::Characters::Egg;
using Game::Moves::Configuration::TranslationLegConfiguration;
using Game::Moves::Core::LegType;
using TestSupport::BoardFixture;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Data::Spatial::Direction;

int CountRoots(const Engine::Scene& scene, const std::string& name) {
    int count = 0;
    for (const GameObject* root : scene.Roots()) {
        count += root->Name() == name ? 1 : 0;
    }
    return count;
}

// The builder adds nothing to the object, so its name is the one thing the tests can find it by.
Engine::Template Marker(const std::string& name) {
    return Engine::Template(name, [](GameObject&) {});
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Rotations compared by the images of two axes, which ignores the quaternion's sign.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // Two axes are enough: a rotation that sends both z and x to the right places also fixes y,
    // their cross product.
    for (const glm::vec3 axis : {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)}) {
        ExpectNear(actual * axis, expected * axis);
    }
}

// A curve passed as EditorCurve() has no keys, which the animation takes as an order to leave that
// coordinate alone.
TranslationLegConfiguration Translation(LegType type, EditorCurve xz, EditorCurve y) {
    TranslationLegConfiguration cfg;
    cfg.type = type;
    cfg.translationXz = std::move(xz);
    cfg.translationY = std::move(y);
    return cfg;
}

class TranslationLegAnimationTest : public ::testing::Test {
  protected:
    BoardFixture board{". s . ."};
    // Bound after board because members are initialised in declaration order; swapping the two
    // would read a board that does not exist yet.
    Character& snail = board.CharacterAt(2, 1);
};

TEST_F(TranslationLegAnimationTest, CurvesWithoutKeysLeaveTheirCoordinates) {
    const auto cfg = Translation(LegType::WALK, EditorCurve(), EditorCurve());
    snail.transform().SetPosition({2.3f, 0.4f, 0.9f});
    cfg.Animate(snail)->Apply(board.At(2, 1), board.At(3, 1), 0.5f, *board.assets);
    ExpectNear(snail.transform().Position(), {2.3f, 0.4f, 0.9f});

    const auto heightOnly =
        Translation(LegType::WALK, EditorCurve(), EditorCurve::Constant(0.0f, 1.0f, 0.7f));
    heightOnly.Animate(snail)->Apply(board.At(2, 1), board.At(3, 1), 0.5f, *board.assets);
    ExpectNear(snail.transform().Position(), {2.3f, 0.7f, 0.9f});
}

// A curve value of 1.2 is carried past the end cell: between x 2 and x 3 the creature ends at 2 +
// 1.2 * 1 = 3.2.
TEST_F(TranslationLegAnimationTest, TranslationOvershootsUnclamped) {
    const auto cfg = Translation(LegType::WALK, EditorCurve::Constant(0.0f, 1.0f, 1.2f),
                                 EditorCurve::Constant(0.0f, 1.0f, 0.0f));
    cfg.Animate(snail)->Apply(board.At(2, 1), board.At(3, 1), 1.0f, *board.assets);
    ExpectNear(snail.transform().Position(), {3.2f, 0.0f, 1.0f});
}

TEST_F(TranslationLegAnimationTest, FallScaleFollowsTheHeightNotTheProgress) {
    auto assets = std::make_shared<Game::Assets::SharedAssets>(*board.assets);
    // Maps height to scale: -2 gives 0 and 0 gives 1, so the height -1 used below gives 0.5.
    assets->lc.fallScaleCurve = EditorCurve::Linear(-2.0f, 0.0f, 0.0f, 1.0f);
    const auto fall = Translation(LegType::GROUND_TO_FALL, EditorCurve(),
                                  EditorCurve::Constant(0.0f, 1.0f, -1.0f));
    auto animation = fall.Animate(snail);
    for (const float progress : {0.0f, 0.3f, 1.0f}) {
        animation->Apply(board.At(2, 1), board.At(2, 1), progress, *assets);
        ExpectNear(snail.transform().LocalScale(), glm::vec3(0.5f));
    }

    // The walk is at height -1 too, where a fall would be scaled to 0.5. Keeping 0.7 shows that
    // the scale curve depends on the leg type, not on height alone.
    snail.transform().SetLocalScale(glm::vec3(0.7f));
    const auto walk = Translation(LegType::WALK, EditorCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                                  EditorCurve::Constant(0.0f, 1.0f, -1.0f));
    walk.Animate(snail)->Apply(board.At(2, 1), board.At(3, 1), 0.5f, *assets);
    ExpectNear(snail.transform().LocalScale(), glm::vec3(0.7f));
}

// Row 1 holds the flyer at x 1, a creature to bounce off at x 2, an egg at x 3 and an empty cell
// at x 4. BouncedOnCount asks the creature standing at x, so it tells about the one bounced off.
class BounceTest : public ::testing::Test {
  protected:
    BounceTest() {
        auto assets = TestSupport::TestSharedAssets();
        assets->bounceParticles = Marker("Bounce");
        board = std::make_unique<BoardFixture>("b s 0 .", Direction::EAST(), assets);
    }

    int BouncedOnCount(int x) const {
        return board->CharacterAt(x, 1)
            .GetComponentInChildren<Engine::Animator>(true)
            ->TriggerCount("bouncedOn");
    }

    // A pointer, because the board can be built only after the constructor body has prepared the
    // assets.
    std::unique_ptr<BoardFixture> board;
};

// The first call already has progress 1, as when one long frame covers the whole leg, so the
// reaction cannot wait for a later call. The second call must add neither a trigger nor an effect.
TEST_F(BounceTest, BounceOffACharacterReactsOnceEvenWhenTheFirstCallEndsTheLeg) {
    Character& flyer = board->CharacterAt(1, 1);
    auto animation = board->assets->lc.bounceToGround.Animate(flyer);
    animation->Apply(board->At(2, 1), board->At(3, 1), 1.0f, *board->assets);
    animation->Apply(board->At(2, 1), board->At(3, 1), 1.0f, *board->assets);
    EXPECT_EQ(BouncedOnCount(2), 1);
    EXPECT_EQ(CountRoots(board->scene, "Bounce"), 1);
    // The effect belongs on the ground of the start cell (2, 1), where the bounce happens, not at
    // the landing cell (3, 1).
    for (const GameObject* root : board->scene.Roots()) {
        if (root->Name() == "Bounce")
            ExpectNear(root->transform().Position(), {2, 0, 1});
    }
}

TEST_F(BounceTest, NoReactionOffAnEggOrOnAWalk) {
    Character& flyer = board->CharacterAt(1, 1);
    board->assets->lc.bounceToBounce.Animate(flyer)->Apply(board->At(3, 1), board->At(4, 1), 0.5f,
                                                           *board->assets);
    board->assets->lc.walk.Animate(flyer)->Apply(board->At(2, 1), board->At(3, 1), 0.5f,
                                                 *board->assets);
    EXPECT_EQ(BouncedOnCount(2), 0);
    EXPECT_EQ(CountRoots(board->scene, "Bounce"), 0);
}

// Headings are degrees clockwise from north. The end heading is picked so that going straight from
// one number to the other takes the wanted way round: south to west runs from 180 to 270, a
// quarter turn, where 180 to -90 would swing three quarters of a turn the other way.
TEST(RotationLegAnimationTest, HalfTurnsGoRightAndHeadingsMayLeaveTheUsualRange) {
    struct Case {
        const Direction& from;
        const Direction& to;
        int fromRotation;
        int toRotation;
    };
    BoardFixture board("s");
    Character& snail = board.CharacterAt(1, 1);
    for (const Case& c : {Case{Direction::NORTH(), Direction::SOUTH(), 0, 180},
                          Case{Direction::WEST(), Direction::EAST(), -90, 90},
                          Case{Direction::SOUTH(), Direction::WEST(), 180, 270},
                          Case{Direction::EAST(), Direction::NORTH(), 90, 0}}) {
        auto rotation =
            Game::Moves::Animations::RotationLegAnimationFactory::Create(snail, c.from, c.to);
        EXPECT_EQ(rotation->GetFromRotation(), c.fromRotation) << c.from.name << c.to.name;
        EXPECT_EQ(rotation->GetToRotation(), c.toRotation) << c.from.name << c.to.name;
    }

    auto turn = Game::Moves::Animations::RotationLegAnimationFactory::Create(
        snail, Direction::NORTH(), Direction::SOUTH());
    turn->Apply(board.At(1, 1), board.At(1, 1), 0.5f, *board.assets);
    // Halfway from 0 to 180 is 90, so forward now points to +x, east. A half turn to the left
    // would pass through -x.
    ExpectNear(snail.transform().Rotation() * glm::vec3(0, 0, 1), {1, 0, 0});
    // Progress beyond the end is clamped.
    turn->Apply(board.At(1, 1), board.At(1, 1), 1.5f, *board.assets);
    ExpectNear(snail.transform().Rotation() * glm::vec3(0, 0, 1), {0, 0, -1});
}

TEST(GoalReachedLegAnimationTest, TileTipsTowardsTheDirectionAndCarriesTheCreature) {
    struct Case {
        const Direction& direction;
        glm::quat turn;
    };
    // The upper side of the tile turns towards the direction: -90 degrees about z sends +y to +x
    // for east, and 90 degrees about x sends +y to +z for north.
    for (const Case& c :
         {Case{Direction::EAST(), Engine::Transform::EulerToQuaternion({0, 0, -90})},
          Case{Direction::NORTH(), Engine::Transform::EulerToQuaternion({90, 0, 0})}}) {
        SCOPED_TRACE(c.direction.name);
        auto assets = TestSupport::TestSharedAssets();
        assets->goalReachedParticles = Marker("GoalParticles");
        BoardFixture board(". G s", Direction::EAST(), assets);
        Character& snail = board.CharacterAt(3, 1);
        Game::Slots::Slot& goal = board.At(2, 1);
        GameObject* tile = goal.GetThePlatform();
        const glm::quat start = tile->transform().Rotation();

        Game::Moves::Animations::GoalReachedLegAnimation animation(
            snail, c.direction, EditorCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
            EditorCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
        animation.Apply(goal, goal, 0.25f, *assets);
        // At 0.5 the linear curve gives 0.5, which amounts to a quarter turn. The call at 0.25
        // must leave nothing behind, since turns piled on each other would go too far.
        animation.Apply(goal, goal, 0.5f, *assets);
        ExpectSameRotation(tile->transform().Rotation(), c.turn * start);
        EXPECT_EQ(snail.gameObject()->Parent(), tile);
        ExpectNear(snail.transform().LocalScale(), glm::vec3(0.5f));
        EXPECT_EQ(CountRoots(board.scene, "GoalParticles"), 1);
    }
}

TEST(HatchLegAnimationTest, HidesTheEggOnceAndGrowsTheCreature) {
    auto assets = TestSupport::TestSharedAssets();
    assets->hatchingEggTemplate = Marker("Shell");
    BoardFixture board("s 0", Direction::EAST(), assets);
    Egg& egg = *board.At(2, 1).GetEgg();
    Character& hatchling = board.CharacterAt(1, 1);
    auto animation = assets->lc.hatch.Animate(egg, hatchling);
    EXPECT_EQ(animation->Type(), LegType::HATCH);

    animation->Apply(board.At(2, 1), board.At(2, 1), 0.0f, *assets);
    ExpectNear(egg.transform().LocalScale(), glm::vec3(0.0f));
    // Brought back by hand so that a second hiding would show; otherwise the scale would be 0
    // either way.
    egg.transform().SetLocalScale(glm::vec3(1.0f));
    animation->Apply(board.At(2, 1), board.At(2, 1), 1.0f, *assets);
    // Only the first call hides the egg and shows the shell.
    ExpectNear(egg.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(CountRoots(board.scene, "Shell"), 1);
    ExpectNear(hatchling.transform().LocalScale(),
               glm::vec3(assets->lc.hatch.characterScale.Evaluate(1.0f)));
    EXPECT_NE(board.At(2, 1).GetEgg(), nullptr);
}

TEST(ParticleEffectLegAnimationTest, ShowsItsEffectOnceWhereAndAsGiven) {
    BoardFixture board("s");
    const glm::quat facing = Direction::WEST().ToRotation();
    Game::Moves::Animations::ParticleEffectLegAnimation animation(
        LegType::RETREAT_REACTION, {1, 0, 1}, facing, Marker("Flinch"));
    EXPECT_EQ(animation.Type(), LegType::RETREAT_REACTION);
    animation.Apply(board.At(1, 1), board.At(1, 1), 1.0f, *board.assets);
    animation.Apply(board.At(1, 1), board.At(1, 1), 1.0f, *board.assets);
    // Asserted rather than expected, since with no such root the loop below would check nothing
    // and still pass.
    ASSERT_EQ(CountRoots(board.scene, "Flinch"), 1);
    for (const GameObject* root : board.scene.Roots()) {
        if (root->Name() == "Flinch")
            ExpectSameRotation(root->transform().Rotation(), facing);
    }
}

TEST(CrawlLegAnimationTest, SqueezesTheCreatureAndMovesTheWallBody) {
    BoardFixture board("r|.");
    Character& cockroach = board.CharacterAt(1, 1);
    GameObject* body =
        board.population.walls.at(0)->GetComponent<Game::Slots::Wall>()->mainWallObject.Get();
    const auto& crawl = board.assets->lc.crawl;
    auto halfway = crawl.Animate(cockroach, *body);
    halfway->Apply(board.At(1, 1), board.At(2, 1), 0.5f, *board.assets);
    ExpectNear(cockroach.transform().Position(), {1.0f + crawl.translationXz.Evaluate(0.5f), 0, 1});
    EXPECT_NEAR(cockroach.transform().LocalScale().y, crawl.scaleY.Evaluate(0.5f), 1e-6f);
    EXPECT_NEAR(cockroach.transform().LocalScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(body->transform().LocalPosition().y, crawl.wallTranslationY.Evaluate(0.5f), 1e-6f);
    // Both end where they started their height.
    crawl.Animate(cockroach, *body)->Apply(board.At(1, 1), board.At(2, 1), 1.0f, *board.assets);
    // A new animation, made after the first has posed both objects, still ends at the resting
    // values: wall body at 0.25, creature at full height.
    EXPECT_NEAR(body->transform().LocalPosition().y, 0.25f, 1e-6f);
    EXPECT_NEAR(cockroach.transform().LocalScale().y, 1.0f, 1e-6f);
}

}  // namespace
