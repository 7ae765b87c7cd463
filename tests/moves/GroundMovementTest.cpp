/*
 * Checks how a swipe on a walking creature becomes a planned move, and what the board holds once
 * that move is played. A test builds a BoardFixture from a one-row picture, adjusts facing or
 * distance where it needs to, and then calls Swipe, which returns the move. The move holds a
 * sequence for the swiped creature and one for each caterpillar it sets in motion, and a sequence
 * is a list of timed legs. The table compares the plan as text through Describe; later tests look
 * into single legs for durations, rotations and directions, and the last one calls the
 * CharacterMovement builders directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/LegTypes.h"
#include "moves/CharacterMovement.h"
#include "moves/CharacterSequence.h"
#include "moves/GoalReachedLegAnimation.h"
#include "moves/GroundMovement.h"
#include "moves/Move.h"
#include "moves/NoopLegAnimation.h"
#include "moves/RotationLegAnimation.h"
#include "support/BoardFixture.h"

namespace {

using Game::Characters::CharacterMovement;
using Game::Moves::Core::Leg;
using Game::Moves::Core::LegList;
using Game::Moves::Core::LegType;
using Game::Moves::Core::LegTypes;
using Game::Moves::Core::Move;
using Game::Moves::Sequences::CharacterSequence;
using Game::Moves::Sequences::Sequence;
using TestSupport::BoardFixture;
using Tolvik::Data::Spatial::Direction;

// Joins the leg names with single spaces and adds the end cell, as in "WALK STOP -> 2,1". The
// destination is read without a null check, so the sequence must have one. Durations and facing do
// not show in the text and need checks on the legs themselves.
std::string Describe(const Sequence& sequence) {
    std::string text;
    for (const auto& leg : sequence.GetLegs().GetAllLegs()) {
        // No space goes before the first name, or the text would start with a blank and match none
        // of the expected strings.
        text += text.empty() ? "" : " ";
        text += LegTypes::Name(leg->Type());
    }
    const auto* destination = sequence.GetDestinationSlot();
    return text + " -> " + std::to_string(destination->x) + "," + std::to_string(destination->z);
}

// In the picture the cells start at x = 1, and "|" is a wall on the right side of the cell before
// it: in "s .|. ." the wall stands between x = 2 and x = 3.
struct WalkCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique there and made of letters and digits.
    const char* name;
    const char* picture;
    const Direction& facing;
    std::vector<std::string> sequences;  // each "LEG LEG -> x,z", main first
    // True as soon as one creature of the move changes cells. A turn on the spot is not enough, as
    // EggAheadFacingAway shows.
    bool counts;
    // Covers the whole move: in CaterpillarFallsOff the walker stays at x = 1, and the
    // caterpillar's fall sets it.
    bool fatalFall;
};

class WalkCases : public ::testing::TestWithParam<WalkCase> {};

// Travel distance 3, EAST swipes on the creature at (1, 1); the retreat walks 1 cell.
TEST_P(WalkCases, PlansTheMove) {
    const WalkCase& c = GetParam();
    BoardFixture board(c.picture, c.facing);
    // Has to come before Swipe, which plans with the distance it finds on the walker.
    board.WalkerAt(1, 1).travelDistance = 3;
    auto move = board.Swipe(1, 1, Direction::EAST());

    std::vector<std::string> sequences;
    for (const auto& sequence : move->GetSequences()) {
        sequences.push_back(Describe(*sequence));
    }
    // Compares number, order and text of the sequences together, so a missing or surplus reaction
    // fails too.
    EXPECT_EQ(sequences, c.sequences);
    EXPECT_EQ(move->CountsAsMove(), c.counts);
    EXPECT_EQ(move->IncludesAnyFatalFalls(), c.fatalFall);
}

const Direction& E = Direction::EAST();

// With distance 3 the walker gets from x = 1 to x = 4 unless something ends the walk earlier.
// Running out of board adds GROUND_TO_FALL; a wall, an egg or a creature adds STOP on the cell
// before it; a goal matters only on the cell where the walk ends. A bumped caterpillar gets its
// own sequence and can bump the next: in CaterpillarsRetreatInTurn the one at x = 2 stays there,
// while the one at x = 3 walks to x = 4.
INSTANTIATE_TEST_SUITE_P(
    GroundMovement, WalkCases,
    ::testing::Values(
        WalkCase{"OpenGround", "s . . . .", E, {"WALK WALK WALK -> 4,1"}, true, false},
        WalkCase{
            "FallsOffTheEnd", "s . .", E, {"WALK WALK WALK GROUND_TO_FALL -> 4,1"}, true, true},
        WalkCase{"StoppedByAWall", "s .|. .", E, {"WALK STOP -> 2,1"}, true, false},
        // The wall is tested first: no fall into the hole behind it.
        WalkCase{"WallBeforeAHole", "s .|", E, {"WALK STOP -> 2,1"}, true, false},
        WalkCase{"EggAhead", "s 0 . .", E, {"STOP -> 1,1"}, false, false},
        WalkCase{"EggAheadFacingAway",
                 "s 0 . .",
                 Direction::NORTH(),
                 {"ROTATION STOP -> 1,1"},
                 false,
                 false},
        WalkCase{"SnailAhead", "s . s . .", E, {"WALK STOP -> 2,1"}, true, false},
        WalkCase{"OverAGoalThatIsNotTheLastCell",
                 "s G . . .",
                 E,
                 {"WALK WALK WALK -> 4,1"},
                 true,
                 false},
        WalkCase{
            "GoalBeforeAWall", "s . G|.", E, {"WALK WALK STOP GOAL_REACHED -> 3,1"}, true, false},
        WalkCase{"GoalOnTheLastCell",
                 "s . . G .",
                 E,
                 {"WALK WALK WALK GOAL_REACHED -> 4,1"},
                 true,
                 false},
        WalkCase{"CaterpillarRetreats",
                 "s . c . .",
                 E,
                 {"WALK STOP -> 2,1", "NOOP RETREAT_REACTION WALK -> 4,1"},
                 true,
                 false},
        // The walker stays put, but the caterpillar's sequence changes cells.
        WalkCase{"StoppedAtOnceByARetreatingCaterpillar",
                 "s c .",
                 E,
                 {"STOP -> 1,1", "NOOP RETREAT_REACTION WALK -> 3,1"},
                 true,
                 false},
        WalkCase{"CaterpillarStoppedAtOnceToo",
                 "s c|.",
                 E,
                 {"STOP -> 1,1", "NOOP RETREAT_REACTION STOP -> 2,1"},
                 false,
                 false},
        WalkCase{"CaterpillarFallsOff",
                 "s c",
                 E,
                 {"STOP -> 1,1", "NOOP RETREAT_REACTION WALK GROUND_TO_FALL -> 3,1"},
                 true,
                 true},
        WalkCase{"CaterpillarRetreatsOntoAGoal",
                 "s c G .",
                 E,
                 {"STOP -> 1,1", "NOOP RETREAT_REACTION WALK GOAL_REACHED -> 3,1"},
                 true,
                 false},
        WalkCase{"CaterpillarsRetreatInTurn",
                 "s c c .",
                 E,
                 {"STOP -> 1,1", "NOOP RETREAT_REACTION STOP -> 2,1",
                  "NOOP RETREAT_REACTION WALK -> 4,1"},
                 true,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// An index past the end makes at() throw, so a plan with too few legs fails the test instead of
// reading outside the list. The reference is valid only while the move that owns the sequence
// lives.
const Leg& LegOf(const Sequence& sequence, std::size_t index) {
    return *sequence.GetLegs().GetAllLegs().at(index);
}

// Runs the same bump with a walker that already faces the swipe and with one that must turn first,
// to show that the turn lengthens the caterpillar's wait and leaves the rest of its sequence as it
// was.
TEST(GroundMovementTest, CaterpillarWaitsUntilTheWalkerBumpsIntoIt) {
    for (const Direction* facing : {&Direction::EAST(), &Direction::NORTH()}) {
        SCOPED_TRACE(facing->name);
        auto lc = Game::Assets::LegConfiguration::Default();
        // A distance of 2 takes the caterpillar from x = 3 to x = 5, hence two WALK legs. It has
        // to be set before the assets are built from lc.
        lc.retreatTravelDistance = 2;
        BoardFixture board("s . c . . .", *facing, TestSupport::TestSharedAssets(lc));
        // The constructor's facing changes with the loop, so the caterpillar is turned north
        // separately. Facing east in the first round, it would have no ROTATION leg.
        board.Face(3, 1, Direction::NORTH());
        board.WalkerAt(1, 1).travelDistance = 3;
        auto move = board.Swipe(1, 1, Direction::EAST());
        ASSERT_EQ(move->GetSequences().size(), 2u);
        const Sequence& caterpillar = *move->GetSequences()[1];
        EXPECT_EQ(Describe(caterpillar), "NOOP RETREAT_REACTION ROTATION WALK WALK -> 5,1");

        // The walker takes one walk of 0.25 to x = 2, then the multiplier's share of its 0.2 stop,
        // before it touches the caterpillar. Starting north, it spends its own turn before both.
        const float rotation = facing == &Direction::EAST() ? 0.0f : lc.characterRotationDuration;
        const float expected = rotation + 0.25f + lc.retreatDelayStopDurationMultiplier * 0.2f;
        EXPECT_NEAR(LegOf(caterpillar, 0).GetDuration(), expected, 1e-6f);
        EXPECT_NEAR(LegOf(caterpillar, 1).GetDuration(), lc.retreatReactionDuration, 1e-6f);
        EXPECT_NEAR(LegOf(caterpillar, 3).GetDuration(), lc.retreatWalkDuration, 1e-6f);
        // The caterpillar turns from north to the swipe direction, then walks on.
        const auto& turn = static_cast<const Game::Moves::Animations::RotationLegAnimation&>(
            LegOf(caterpillar, 2).GetAnimation());
        // Rotations are in degrees, with north at 0 and east at 90.
        EXPECT_EQ(turn.GetFromRotation(), 0);
        EXPECT_EQ(turn.GetToRotation(), 90);
    }
}

// The walker stands right beside the first caterpillar, so its sequence is a lone STOP and no walk
// time enters the first delay. The sequences run side by side from the start of the move; the
// second caterpillar's wait must therefore contain all that the first does before touching it, not
// just the last stop.
TEST(GroundMovementTest, ChainedRetreatIsTimedFromTheStartOfTheWholeMove) {
    BoardFixture board("s c c .");
    const auto& lc = board.assets->lc;
    auto move = board.Swipe(1, 1, Direction::EAST());
    ASSERT_EQ(move->GetSequences().size(), 3u);
    const float firstDelay = 0.2f * lc.retreatDelayStopDurationMultiplier;
    // The first caterpillar's legs up to its stop: delay, flinch and its own stop.
    const float secondDelay = firstDelay + lc.retreatReactionDuration +
                              lc.retreatStopDuration * lc.retreatDelayStopDurationMultiplier;
    EXPECT_NEAR(LegOf(*move->GetSequences()[1], 0).GetDuration(), firstDelay, 1e-6f);
    EXPECT_NEAR(LegOf(*move->GetSequences()[2], 0).GetDuration(), secondDelay, 1e-6f);
}

// The goal leg takes its direction from the step before it. In "s . . G ." that is a walk east. In
// "s . G|." it is a STOP against the wall, which ends by coming back from the wall, so the
// direction is west.
TEST(GroundMovementTest, GoalLegTipsTheTileTheWayOfTheLastStep) {
    struct Case {
        const char* picture;
        const Direction& expected;
    };
    for (const Case& c :
         {Case{"s . . G .", Direction::EAST()}, Case{"s . G|.", Direction::WEST()}}) {
        SCOPED_TRACE(c.picture);
        BoardFixture board(c.picture);
        board.WalkerAt(1, 1).travelDistance = 3;
        auto move = board.Swipe(1, 1, Direction::EAST());
        const auto& legs = move->MainSequence().GetLegs().GetAllLegs();
        const auto& goal = static_cast<const Game::Moves::Animations::GoalReachedLegAnimation&>(
            legs.back()->GetAnimation());
        // Compares addresses, as each direction is a single shared object.
        EXPECT_EQ(&goal.GetDirection(), &c.expected);
    }
}

// No distance is set here, so the spider keeps the one the fixture gives it, which must cover the
// seven cells from x = 1 to the wall behind x = 8.
TEST(GroundMovementTest, SpiderRunsUntilSomethingStopsIt) {
    BoardFixture board("p . . . . . . .|.");
    auto move = board.Swipe(1, 1, Direction::EAST());
    EXPECT_EQ(Describe(move->MainSequence()), "WALK WALK WALK WALK WALK WALK WALK STOP -> 8,1");
}

// Playing has to bring two records into line: the board's cells and directions, and the transforms
// that the legs move. Both creatures start facing west, so each must also make its turn.
TEST(GroundMovementTest, PlayedMoveLeavesTheCreatureOnItsDestinationFacingTheSwipe) {
    BoardFixture board("s . c . .", Direction::WEST());
    board.WalkerAt(1, 1).travelDistance = 3;
    auto move = board.Swipe(1, 1, Direction::EAST());
    board.Play(*move);
    auto& walker = board.CharacterAt(2, 1);
    auto& caterpillar = board.CharacterAt(4, 1);
    EXPECT_FALSE(board.At(1, 1).HasCharacter());
    EXPECT_FALSE(board.At(3, 1).HasCharacter());
    for (const auto* creature : {&walker, &caterpillar}) {
        EXPECT_EQ(&creature->GetDirection(), &Direction::EAST());
        // An unrotated creature looks along +z, so one that is turned 90 degrees to the east looks
        // along +x.
        const glm::vec3 forward = creature->transform().Rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
        EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    }
    // The legs' curves leave each creature on the cell the model takes as its end.
    EXPECT_NEAR(walker.transform().Position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(caterpillar.transform().Position().x, 4.0f, 1e-5f);
    // The height must end at 0, or the caterpillar would hang above or below the board after its
    // legs.
    EXPECT_NEAR(caterpillar.transform().Position().y, 0.0f, 1e-5f);
}

// West to east can be turned either way round. Going up from -90 to 90 passes north at 0, which is
// the right turn; a left turn would end at -270, the same facing reached through south.
TEST(GroundMovementTest, HalfTurnGoesRight) {
    BoardFixture board("s . .", Direction::WEST());
    auto move = board.Swipe(1, 1, Direction::EAST());
    const auto& turn = static_cast<const Game::Moves::Animations::RotationLegAnimation&>(
        move->MainSequence().GetLegs().GetAllLegs().front()->GetAnimation());
    EXPECT_EQ(turn.GetFromRotation(), -90);
    EXPECT_EQ(turn.GetToRotation(), 90);
}

// Calls the shared leg builders by hand on one growing list, so each check depends on the legs
// added before it.
TEST(CharacterMovementTest, SharedBuilders) {
    BoardFixture board("s . .");
    auto& snail = board.CharacterAt(1, 1);
    LegList legs;
    // A delay of zero or less adds no leg, so callers can pass a computed wait without testing it
    // first.
    CharacterMovement::ConsiderAddingDelayLeg(legs, board.At(1, 1), 0.0f);
    CharacterMovement::ConsiderAddingDelayLeg(legs, board.At(1, 1), -0.1f);
    EXPECT_TRUE(legs.empty());
    EXPECT_THROW(CharacterMovement::DetermineLastDirection(legs), std::logic_error);

    CharacterMovement::ConsiderAddingDelayLeg(legs, board.At(1, 1), 0.3f);
    CharacterMovement::ConsiderAddingRotationLeg(legs, snail, board.At(1, 1), Direction::EAST(),
                                                 board.assets);
    // Only the 0.3 delay is in the list: the snail already faces east, so the rotation builder
    // added nothing.
    EXPECT_EQ(legs.size(), 1u);
    // Legs that stay on one cell give no direction.
    EXPECT_THROW(CharacterMovement::DetermineLastDirection(legs), std::logic_error);
    CharacterMovement::AddStopLeg(legs, snail, board.At(1, 1), board.At(2, 1), 0.2f, board.assets);
    // A stop moves toward x = 2 but ends where it began. The destination therefore stays (1, 1),
    // while the last direction is that of the way back, west. The duration is the sum 0.3 + 0.2 =
    // 0.5.
    EXPECT_EQ(CharacterMovement::DetermineDestinationSlot(legs), &board.At(1, 1));
    EXPECT_EQ(&CharacterMovement::DetermineLastDirection(legs), &Direction::WEST());
    EXPECT_NEAR(CharacterMovement::CalculateDuration(legs), 0.5f, 1e-6f);
}

}  // namespace
