/*
 * Checks crawling, flying, jumping, pushing and hatching, both as plans and after playing them.
 * One parameterized test builds a board with the roster assets, swipes the creature at x = 1 to
 * the east and compares the described sequences with a table per kind of movement. The single
 * tests look at what the text leaves out: leg durations, the cells a leg joins, wall bodies, and
 * what lies on the cells after Play. Swipe leaves the cells as they are, though it already creates
 * a hidden creature for an egg that will hatch; Play then changes the cells, so checks of the plan
 * come first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "board/Character.h"
#include "board/Egg.h"
#include "board/SolutionMove.h"
#include "moves/CharacterSequence.h"
#include "moves/KindsFixture.h"
#include "platform/GameObject.h"
#include "support/BoardFixture.h"

namespace {

using Game::Characters::Character;
using Game::Characters::CrawlMovement;
using Game::Characters::FlyingMovement;
using Game::Levels::CharacterType;
using Game::Moves::Core::Leg;
using Game::Moves::Core::LegType;
using Game::Moves::Sequences::HatchSequence;
using Game::Moves::Sequences::Sequence;
using KindsTest::Describe;
using KindsTest::Durations;
using KindsTest::RosterSharedAssets;
using TestSupport::BoardFixture;
using Tolvik::Data::Spatial::Direction;

// In the picture a letter is a creature, with r, h and e for COCKROACH, GRASSHOPPER and BEETLE. A
// digit is an egg and picks the creature inside, such as 0 for SNAIL, 1 for SPIDER and 4 for
// BUTTERFLY. "_" is a hole, G a goal and "|" a wall after the cell before it.
struct PlanCase {
    // Has to be unique only within its own group. OneCell stands under both Crawling and Flying,
    // because the group is part of the test's full name.
    const char* name;
    const char* picture;
    // 0: the roster's travel distance.
    int travelDistance;
    std::vector<std::string> sequences;  // "kind LEG LEG -> x,z", main first
    // True when some creature changes cells, even if the swiped one does not, as in
    // WallWithACaterpillarBehind.
    bool counts;
    // A fall by any creature or egg of the move sets it: in EggIntoAHole only the pushed egg
    // falls.
    bool fatalFall;
};

// Only crawlers and fliers are handled. For another kind it throws, so a table row that gives a
// distance to a jumper or pusher fails instead of passing with a number that has no effect.
void SetTravelDistance(Character& character, int travelDistance) {
    if (auto* crawler = character.GetComponent<CrawlMovement>()) {
        crawler->travelDistance = travelDistance;
    } else if (auto* flyer = character.GetComponent<FlyingMovement>()) {
        flyer->travelDistance = travelDistance;
    } else {
        throw std::logic_error("No travel distance on this kind");
    }
}

class Plans : public ::testing::TestWithParam<PlanCase> {};

// The creature at (1, 1), facing east, is swiped east.
TEST_P(Plans, PlanTheMove) {
    const PlanCase& c = GetParam();
    // The board faces east like the swipe, which is why no ROTATION leg appears in the tables.
    BoardFixture board(c.picture, Direction::EAST(), RosterSharedAssets());
    if (c.travelDistance > 0) {
        SetTravelDistance(board.CharacterAt(1, 1), c.travelDistance);
    }
    auto move = board.Swipe(1, 1, Direction::EAST());
    EXPECT_EQ(Describe(*move), c.sequences);
    EXPECT_EQ(move->CountsAsMove(), c.counts);
    EXPECT_EQ(move->IncludesAnyFatalFalls(), c.fatalFall);
}

std::string CaseName(const ::testing::TestParamInfo<PlanCase>& info) {
    return info.param.name;
}

// The caterpillar's retreat after a bump: wait, flinch, walk one cell.
const char* RETREAT_WALK = "character NOOP RETREAT_REACTION WALK -> 3,1";

// Each step uses up one cell of the distance: WALK over an open edge, CRAWL over a wall. In
// PastAWall, distance 2 gives one CRAWL to x = 2 and one WALK to x = 3. If the cell behind the
// wall is taken, the crawler turns back with CRAWL_TO_STOP and stays on its cell, and a
// caterpillar there still retreats. A fall ends the move early: OffTheEnd has distance 5 but
// leaves the four cells after four walks.
INSTANTIATE_TEST_SUITE_P(
    Crawling, Plans,
    ::testing::Values(
        PlanCase{"OffTheEnd",
                 "r . . .",
                 5,
                 {"character WALK WALK WALK WALK GROUND_TO_FALL -> 5,1"},
                 true,
                 true},
        PlanCase{"PastAWall", "r|. .", 2, {"character CRAWL WALK -> 3,1"}, true, false},
        PlanCase{"PastTwoWalls", "r|.|.", 2, {"character CRAWL CRAWL -> 3,1"}, true, false},
        PlanCase{"WallWithACreatureBehind",
                 "r|s .",
                 0,
                 {"character CRAWL_TO_STOP -> 1,1"},
                 false,
                 false},
        PlanCase{"WallWithACaterpillarBehind",
                 "r|c .",
                 0,
                 {"character CRAWL_TO_STOP -> 1,1", RETREAT_WALK},
                 true,
                 false},
        PlanCase{
            "WallWithAnEggBehind", "r|0 .", 0, {"character CRAWL_TO_STOP -> 1,1"}, false, false},
        PlanCase{"WallWithAHoleBehind",
                 "r|_ .",
                 0,
                 {"character CRAWL GROUND_TO_FALL -> 2,1"},
                 true,
                 true},
        PlanCase{"StoppedByASnail", "r . s", 0, {"character WALK STOP -> 2,1"}, true, false},
        PlanCase{"StoppedByACaterpillar",
                 "r c . .",
                 0,
                 {"character STOP -> 1,1", RETREAT_WALK},
                 true,
                 false},
        PlanCase{
            "EndsOnAGoal", "r . G", 0, {"character WALK WALK GOAL_REACHED -> 3,1"}, true, false},
        PlanCase{"PassesOverAGoal", "r G . .", 0, {"character WALK WALK -> 3,1"}, true, false},
        PlanCase{"OneCellPastAWall", "r|. .", 1, {"character CRAWL -> 2,1"}, true, false},
        PlanCase{"OneCell", "r . .", 1, {"character WALK -> 2,1"}, true, false}),
    CaseName);

// A flight is TAKE_OFF, one FLY per cell and LAND, and only the cell where the distance ends
// decides how it finishes. If that cell is taken, the last FLY becomes FLY_TO_BOUNCE, and the
// flier bounces on cell by cell until one is free. In BouncesOverTwoIntoAHole it meets creatures
// at x = 4 and x = 5 and falls at x = 6. An egg it bounces on gets a hatch sequence, while one it
// merely flies over does not.
INSTANTIATE_TEST_SUITE_P(
    Flying, Plans,
    ::testing::Values(
        PlanCase{"OpenBoard",
                 "m . . . .",
                 3,
                 {"character TAKE_OFF FLY FLY FLY LAND -> 4,1"},
                 true,
                 false},
        PlanCase{"OneCell", "b . .", 1, {"character TAKE_OFF FLY LAND -> 2,1"}, true, false},
        // A wall, a creature, an egg behind a wall and a hole are flown over without effect.
        PlanCase{"OverEverything",
                 "m|s 0|_ .",
                 4,
                 {"character TAKE_OFF FLY FLY FLY FLY LAND -> 5,1"},
                 true,
                 false},
        PlanCase{"BouncesOffACreature",
                 "m . . s .",
                 3,
                 {"character TAKE_OFF FLY FLY FLY_TO_BOUNCE BOUNCE_TO_GROUND -> 5,1"},
                 true,
                 false},
        PlanCase{
            "BouncesOverTwoIntoAHole",
            "m . . s s",
            3,
            {"character TAKE_OFF FLY FLY FLY_TO_BOUNCE BOUNCE_TO_BOUNCE BOUNCE_TO_FALL -> 6,1"},
            true,
            true},
        PlanCase{"LandsInAHole",
                 "m . . _ .",
                 3,
                 {"character TAKE_OFF FLY FLY FLY FLY_TO_FALL -> 4,1"},
                 true,
                 true},
        // The flight stops at the board's outer ring and falls from its last cell.
        PlanCase{"LeavesTheBoard",
                 "m . .",
                 5,
                 {"character TAKE_OFF FLY FLY FLY FLY_TO_FALL -> 4,1"},
                 true,
                 true},
        PlanCase{"LandsOnAGoal",
                 "m . . G",
                 3,
                 {"character TAKE_OFF FLY FLY FLY LAND GOAL_REACHED -> 4,1"},
                 true,
                 false},
        PlanCase{"FliesOverAGoal",
                 "m G . .",
                 3,
                 {"character TAKE_OFF FLY FLY FLY LAND -> 4,1"},
                 true,
                 false},
        PlanCase{"HatchesAnEgg",
                 "b . 4 .",
                 2,
                 {"character TAKE_OFF FLY FLY_TO_BOUNCE BOUNCE_TO_GROUND -> 4,1",
                  "hatch NOOP HATCH -> 3,1"},
                 true,
                 false}),
    CaseName);

// A jump covers one cell, walls included, and goes on only by bouncing over taken cells. In
// OverTwoEggs the jumper touches x = 2 and x = 3 and lands on x = 4, and both eggs hatch in the
// order they were touched. A goal or a hole takes effect on the cell where the jumper comes down
// for good.
INSTANTIATE_TEST_SUITE_P(
    Jumping, Plans,
    ::testing::Values(
        PlanCase{"OverAWall", "h|. .", 0, {"character JUMP -> 2,1"}, true, false},
        PlanCase{"OntoAnEgg",
                 "h 0 . .",
                 0,
                 {"character JUMP_TO_BOUNCE BOUNCE_TO_GROUND -> 3,1", "hatch NOOP HATCH -> 2,1"},
                 true,
                 false},
        PlanCase{"OverTwoEggs",
                 "h 0 2 .",
                 0,
                 {"character JUMP_TO_BOUNCE BOUNCE_TO_BOUNCE BOUNCE_TO_GROUND -> 4,1",
                  "hatch NOOP HATCH -> 2,1", "hatch NOOP HATCH -> 3,1"},
                 true,
                 false},
        PlanCase{"IntoAHole", "h _ .", 0, {"character JUMP_TO_FALL -> 2,1"}, true, true},
        PlanCase{"OntoAGoal", "h G .", 0, {"character JUMP GOAL_REACHED -> 2,1"}, true, false},
        PlanCase{"BouncesOntoAGoal",
                 "h s G .",
                 0,
                 {"character JUMP_TO_BOUNCE BOUNCE_TO_GROUND GOAL_REACHED -> 3,1"},
                 true,
                 false},
        PlanCase{"BouncesOffTheBoard",
                 "h s",
                 0,
                 {"character JUMP_TO_BOUNCE BOUNCE_TO_FALL -> 3,1"},
                 true,
                 true}),
    CaseName);

// The pusher and the whole row in front of it move one cell each, or none of them do. In ARow the
// pieces at x = 2, 3 and 4 end at 3, 4 and 5, and the pusher takes x = 2. One wall anywhere along
// the row turns the plan into a lone STOP. A creature pushed onto a goal gets GOAL_REACHED; an egg
// does not.
INSTANTIATE_TEST_SUITE_P(
    Pushing, Plans,
    ::testing::Values(
        PlanCase{
            "AnEgg", "e 0 .", 0, {"character WALK -> 2,1", "egg NOOP PUSHED -> 3,1"}, true, false},
        PlanCase{"ARow",
                 "e 0 s 1 .",
                 0,
                 {"character WALK -> 2,1", "egg NOOP PUSHED -> 3,1", "character NOOP PUSHED -> 4,1",
                  "egg NOOP PUSHED -> 5,1"},
                 true,
                 false},
        PlanCase{"EggIntoAHole",
                 "e s 0",
                 0,
                 {"character WALK -> 2,1", "character NOOP PUSHED -> 3,1",
                  "egg NOOP PUSHED GROUND_TO_FALL -> 4,1"},
                 true,
                 true},
        PlanCase{"WallBehindTheRow", "e 0 s|.", 0, {"character STOP -> 1,1"}, false, false},
        PlanCase{"WallInsideTheRow", "e 0|s .", 0, {"character STOP -> 1,1"}, false, false},
        // The caterpillar at the front of a blocked row retreats, into the snail: at once.
        PlanCase{"CaterpillarInFrontOfABlockedRow",
                 "e c s|.",
                 0,
                 {"character STOP -> 1,1", "character NOOP RETREAT_REACTION STOP -> 2,1"},
                 false,
                 false},
        PlanCase{"WallInFront", "e|. .", 0, {"character STOP -> 1,1"}, false, false},
        PlanCase{"NothingToPush", "e . .", 0, {"character WALK -> 2,1"}, true, false},
        PlanCase{"AHoleInFront", "e _ .", 0, {"character WALK GROUND_TO_FALL -> 2,1"}, true, true},
        PlanCase{"ACreatureOntoAGoal",
                 "e s G .",
                 0,
                 {"character WALK -> 2,1", "character NOOP PUSHED GOAL_REACHED -> 3,1"},
                 true,
                 false},
        PlanCase{"AnEggOntoAGoal",
                 "e 0 G .",
                 0,
                 {"character WALK -> 2,1", "egg NOOP PUSHED -> 3,1"},
                 true,
                 false}),
    CaseName);

// Throws through at() when the sequence has no such leg, so a short plan fails the test.
float DurationOf(const Sequence& sequence, std::size_t leg) {
    return sequence.GetLegs().GetAllLegs().at(leg)->GetDuration();
}

// The caterpillar's wait is 0.3 - 0.2 + 0.5 * 0.2 = 0.2. Without the wall it would be only half
// the stop, 0.1; the rest is the extra time the crawler spends on the wall before the bump.
TEST(CrawlMovementTest, RetreatBehindAWallIsTimedFromTheStopDuration) {
    BoardFixture board("r|c .", Direction::EAST(), RosterSharedAssets());
    auto move = board.Swipe(1, 1, Direction::EAST());
    ASSERT_EQ(move->GetSequences().size(), 2u);
    // The crawl-to-stop leg, less the stop duration, plus half the stop duration.
    EXPECT_FLOAT_EQ(DurationOf(*move->GetSequences()[1], 0),
                    Durations::CRAWL_TO_STOP - Durations::STOP + 0.5f * Durations::STOP);
}

TEST(CrawlMovementTest, FallBehindAWallStartsOnTheCrawlersCell) {
    BoardFixture board("r|_ .", Direction::EAST(), RosterSharedAssets());
    auto move = board.Swipe(1, 1, Direction::EAST());
    const Leg& fall = *move->MainSequence().GetLegs().GetAllLegs().back();
    // The fall leg runs from x = 1 to x = 2 even though a CRAWL leg to x = 2 comes before it, so
    // code that chains legs cannot assume that each one starts where the last one ended.
    EXPECT_EQ(fall.GetFrom(), &board.At(1, 1));
    EXPECT_EQ(fall.GetTo(), &board.At(2, 1));
}

TEST(CrawlMovementTest, CrawlMovesTheWallBodyAndPutsItBack) {
    BoardFixture board("r|. .", Direction::EAST(), RosterSharedAssets());
    // With distance 1 the plan is a single CRAWL leg and ends right behind the wall.
    board.CharacterAt(1, 1).GetComponent<CrawlMovement>()->travelDistance = 1;
    Engine::GameObject* body =
        board.At(1, 1).GetWallInDirectionOrNull(Direction::EAST())->GetChild(0);
    // The rest height is taken before the swipe, while nothing has moved the body yet.
    const float rest = body->transform().LocalPosition().y;
    auto move = board.Swipe(1, 1, Direction::EAST());
    // There is no turn to wait for, so half of CRAWL, 0.2, falls in the middle of the crawl leg,
    // where the body is displaced.
    move->Apply(Durations::CRAWL / 2);
    EXPECT_NE(body->transform().LocalPosition().y, rest);
    board.Play(*move);
    EXPECT_FLOAT_EQ(body->transform().LocalPosition().y, rest);
    EXPECT_EQ(board.At(2, 1).GetCharacter()->GetType(), CharacterType::COCKROACH);
}

// The wall belongs to the board and outlives the move. Destroying a half-played move must
// therefore undo what its crawl leg did to the body, or the wall would stay displaced for good.
TEST(CrawlMovementTest, ACrawlDroppedPartWayPutsTheWallBodyBack) {
    BoardFixture board("r|. .", Direction::EAST(), RosterSharedAssets());
    Engine::GameObject* body =
        board.At(1, 1).GetWallInDirectionOrNull(Direction::EAST())->GetChild(0);
    const float rest = body->transform().LocalPosition().y;
    auto move = board.Swipe(1, 1, Direction::EAST());
    move->Apply(Durations::CRAWL / 2);
    // Makes sure the body really is displaced; without this the last check could pass even if
    // nothing had been put back.
    ASSERT_NE(body->transform().LocalPosition().y, rest);
    move.reset();
    EXPECT_FLOAT_EQ(body->transform().LocalPosition().y, rest);
}

// The swiped beetle faces north and has to turn first, which delays the entire row. The snail
// faces south, so that a push which wrongly turned it would show.
TEST(PushMovementTest, PusheesStartOneDelayApartAfterTheTurn) {
    BoardFixture board("e 0 s 1 .", Direction::EAST(), RosterSharedAssets());
    board.Face(1, 1, Direction::NORTH());
    board.Face(3, 1, Direction::SOUTH());
    auto move = board.Swipe(1, 1, Direction::EAST());
    const auto& sequences = move->GetSequences();
    ASSERT_EQ(sequences.size(), 4u);
    const float turn = board.assets->lc.characterRotationDuration;
    // Index 0 is the pusher's own sequence. From 1 on, the index is also the place in the row, so
    // the waits are the turn plus 0.1, 0.2 and 0.3.
    for (std::size_t k = 1; k < sequences.size(); ++k) {
        EXPECT_FLOAT_EQ(DurationOf(*sequences[k], 0),
                        turn + static_cast<float>(k) * Durations::PUSHED_DELAY)
            << "pushee " << k;
        EXPECT_FLOAT_EQ(DurationOf(*sequences[k], 1), Durations::PUSHED);
    }
    board.Play(*move);
    EXPECT_EQ(board.At(2, 1).GetCharacter()->GetType(), CharacterType::BEETLE);
    EXPECT_EQ(board.At(2, 1).GetCharacter()->GetDirection(), Direction::EAST());
    EXPECT_EQ(board.At(3, 1).GetEgg()->GetCharacterType(), CharacterType::SNAIL);
    // Each cell of the row is left by one piece and entered by another in the same move. These
    // checks on x = 3 and x = 4 show that the old occupant is gone and has not wiped out the new
    // one.
    EXPECT_FALSE(board.At(3, 1).HasCharacter());
    // The pushed creature keeps its own facing.
    EXPECT_EQ(board.At(4, 1).GetCharacter()->GetDirection(), Direction::SOUTH());
    EXPECT_FALSE(board.At(4, 1).HasEgg());
    EXPECT_EQ(board.At(5, 1).GetEgg()->GetCharacterType(), CharacterType::SPIDER);
    EXPECT_FALSE(board.At(1, 1).HasCreature());
}

// A goal is used up by a creature, not by an egg, so after the push the cell holds both.
TEST(PushMovementTest, EggPushedOntoAGoalLiesThereAndTheGoalStays) {
    BoardFixture board("e 0 G .", Direction::EAST(), RosterSharedAssets());
    auto move = board.Swipe(1, 1, Direction::EAST());
    board.Play(*move);
    EXPECT_TRUE(board.At(3, 1).HasGoal());
    EXPECT_TRUE(board.At(3, 1).HasEgg());
}

TEST(PushMovementTest, PushingAnEggOffAGoalLetsThePusherReachIt) {
    BoardFixture board("e 0 . .", Direction::EAST(), RosterSharedAssets());
    // Set by hand, because the picture has one sign per cell and cannot show an egg lying on a
    // goal.
    board.At(2, 1).SetGoalStatusAndVisuals(true);
    auto move = board.Swipe(1, 1, Direction::EAST());
    EXPECT_EQ(Describe(*move), (std::vector<std::string>{"character WALK GOAL_REACHED -> 2,1",
                                                         "egg NOOP PUSHED -> 3,1"}));
    board.Play(*move);
    // The pusher ends its step on the goal the egg has just left. Reaching it takes both the goal
    // and the pusher off the cell, while the egg stays on x = 3.
    EXPECT_FALSE(board.At(2, 1).HasGoal());
    EXPECT_FALSE(board.At(2, 1).HasCreature());
    EXPECT_TRUE(board.At(3, 1).HasEgg());
}

// The counterpart to the egg case: the snail is pushed onto the goal, and both disappear from x =
// 3, although it was the beetle that was swiped.
TEST(PushMovementTest, PushedCreatureReachesTheGoal) {
    BoardFixture board("e s G .", Direction::EAST(), RosterSharedAssets());
    auto move = board.Swipe(1, 1, Direction::EAST());
    board.Play(*move);
    EXPECT_FALSE(board.At(3, 1).HasGoal());
    EXPECT_FALSE(board.At(3, 1).HasCharacter());
    EXPECT_EQ(board.At(2, 1).GetCharacter()->GetType(), CharacterType::BEETLE);
}

TEST(HatchTest, HatchWaitsForTheBounceAndLeavesANewCreatureOnTheEggsCell) {
    BoardFixture board("h 4 . .", Direction::EAST(), RosterSharedAssets());
    board.Face(1, 1, Direction::WEST());
    // Fetched before the move is played, since afterwards the cell no longer gives access to the
    // egg.
    Game::Characters::Egg* egg = board.At(2, 1).GetEgg();
    auto move = board.Swipe(1, 1, Direction::EAST());
    ASSERT_EQ(move->GetSequences().size(), 2u);
    // The cast to a reference throws if the second sequence is of another type, so the test cannot
    // go on with the wrong one.
    const auto& hatch = dynamic_cast<const HatchSequence&>(*move->GetSequences()[1]);
    // The wait covers the turn and the jump onto the egg.
    EXPECT_FLOAT_EQ(DurationOf(hatch, 0),
                    board.assets->lc.characterRotationDuration + Durations::JUMP_TO_BOUNCE);
    EXPECT_FLOAT_EQ(DurationOf(hatch, 1), board.assets->lc.hatch.duration);
    // The new creature exists from the swipe on, invisible, at the egg.
    Character* hatchling = hatch.GetCharacter();
    ASSERT_NE(hatchling, nullptr);
    EXPECT_EQ(hatchling->GetType(), CharacterType::BUTTERFLY);
    // Scale 0 hides the hatchling while the egg still lies on the cell; playing the move brings it
    // to 1 and the egg to 0.
    EXPECT_EQ(hatchling->transform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(hatchling->transform().Position(), egg->transform().Position());
    EXPECT_EQ(hatchling->gameObject()->Parent(), board.populator->charactersParent.Get());
    // Planning has not touched the cell yet. The egg gives way to the hatchling only in Play.
    EXPECT_TRUE(board.At(2, 1).HasEgg());

    board.Play(*move);
    EXPECT_EQ(board.At(2, 1).GetCharacter(), hatchling);
    EXPECT_FALSE(board.At(2, 1).HasEgg());
    EXPECT_EQ(hatchling->transform().LocalScale(), glm::vec3(1.0f));
    // The egg stays in the scene, hidden, so that undo can show it again.
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->transform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(board.At(3, 1).GetCharacter()->GetType(), CharacterType::GRASSHOPPER);

    // The hatched creature moves like any other of its kind.
    auto next = board.Swipe(2, 1, hatchling->GetDirection());
    // The swipe follows the hatchling's own facing, so no ROTATION leg can come first. TAKE_OFF
    // shows that it was built with the flying component of its kind.
    EXPECT_EQ(next->MainSequence().GetLegs().GetAllLegs().front()->Type(), LegType::TAKE_OFF);
}

// The grasshopper only bounces on x = 2 and lands on x = 3, so the goal is not its own. The
// hatchling is the one that stands on the goal, and its sequence carries the GOAL_REACHED leg.
TEST(HatchTest, EggOnAGoalHatchesIntoACreatureThatReachesTheGoal) {
    BoardFixture board("h 0 . .", Direction::EAST(), RosterSharedAssets());
    board.At(2, 1).SetGoalStatusAndVisuals(true);
    auto move = board.Swipe(1, 1, Direction::EAST());
    EXPECT_EQ(Describe(*move),
              (std::vector<std::string>{"character JUMP_TO_BOUNCE BOUNCE_TO_GROUND -> 3,1",
                                        "hatch NOOP HATCH GOAL_REACHED -> 2,1"}));
    board.Play(*move);
    EXPECT_FALSE(board.At(2, 1).HasGoal());
    EXPECT_FALSE(board.At(2, 1).HasCreature());
}

TEST(HatchTest, HatchCountsEvenWhenNothingElseDoes) {
    BoardFixture board("h 0 .", Direction::EAST(), RosterSharedAssets());
    auto move = board.Swipe(1, 1, Direction::EAST());
    Sequence& hatch = *move->GetSequences()[1];
    // A hatch starts and ends on the same cell, so the usual test for a change of cell would not
    // count it. It has to report itself as a move.
    EXPECT_EQ(hatch.GetOriginSlot(), hatch.GetDestinationSlot());
    EXPECT_TRUE(hatch.CountsAsMove());
}

// Both plans come from one board: the push uses x = 1 to 3 and the hatch x = 4 to 6. Neither is
// played, so the first cannot disturb the second.
TEST(EggSequencesTest, RefuseWhatOnlyACharacterSequenceIsAsked) {
    BoardFixture board("e 0 . h 1 .", Direction::EAST(), RosterSharedAssets());
    auto push = board.Swipe(1, 1, Direction::EAST());
    auto hatch = board.Swipe(4, 1, Direction::EAST());
    const Game::Solutions::SolutionMove solutionMove(2, 1, Direction::EAST());
    // Written out with try and catch because the message is compared as well as the type. FAIL()
    // leaves the test without throwing, so the handler cannot swallow it.
    try {
        push->GetSequences()[1]->MatchesSolutionMove(solutionMove);
        FAIL() << "egg push compared with a solution move";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "EggPushSequence should never be compared to solution move");
    }
    try {
        hatch->GetSequences()[1]->MatchesSolutionMove(solutionMove);
        FAIL() << "hatch compared with a solution move";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "HatchSequence should never be compared to solution move");
    }
    try {
        hatch->GetSequences()[1]->HandleFatalFall();
        FAIL() << "hatch asked to fall";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "HatchSequence does not support fatal fall");
    }
}

TEST(EggTest, TurnsByAWholeNumberOfDegreesWhenPlaced) {
    BoardFixture board("s 0 1 2 3", Direction::EAST(), RosterSharedAssets());
    for (int x = 2; x <= 5; ++x) {
        const glm::quat rotation = board.At(x, 1).GetEgg()->transform().Rotation();
        const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        // The egg may only turn about the vertical axis, so its forward vector has to stay level.
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << x;
        // atan2(x, z) measures from +z toward +x, which gives 0 for north and 90 for east, the
        // same scale as the creatures' rotations.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_NEAR(yaw, std::round(yaw), 1e-2f) << x;
    }
}

}  // namespace
