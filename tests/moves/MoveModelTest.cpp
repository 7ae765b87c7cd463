/*
 * Drives the move model by hand with fixed time steps, from single legs up to a whole swipe. Time
 * enters through Apply and passes along the legs of a sequence, what one leg leaves over going to
 * the next; the call that ends the last leg returns true. Legs that have begun are kept in a
 * started list until the caller clears it. Playing affects scene objects, while the cells of the
 * board change in a separate update afterwards, so the tests look at the two apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/LegTypes.h"
#include "board/SolutionMove.h"
#include "moves/CharacterSequence.h"
#include "moves/Leg.h"
#include "moves/Legs.h"
#include "moves/Move.h"
#include "moves/NoopLegAnimation.h"
#include "platform/Animator.h"
#include "support/BoardFixture.h"

namespace {

using Game::Characters::Character;
using Game::Moves::Core::Leg;
using Game::Moves::Core::LegList;
using Game::Moves::Core::Legs;
using Game::Moves::Core::LegType;
using Game::Moves::Core::LegTypes;
using Game::Moves::Core::Move;
using Game::Moves::Sequences::CharacterSequence;
using Game::Slots::Slot;
using TestSupport::BoardFixture;
using Tolvik::Data::Spatial::Direction;

// Records what it is posed with, to see which legs received time and at what progress.
class RecordingAnimation final : public Game::Moves::Animations::LegAnimation {
  public:
    // The vector belongs to the test and is only borrowed here, so it must be declared before the
    // legs that write to it and thus outlive them.
    RecordingAnimation(LegType type, std::vector<float>* progress)
        : type(type), progress(progress) {}
    void Apply(Slot&, Slot&, float p, const Game::Assets::SharedAssets&) override {
        progress->push_back(p);
    }
    LegType Type() const override { return type; }

  private:
    LegType type;
    std::vector<float>* progress;
};

std::vector<LegType> TypesOf(const Game::Moves::Sequences::Sequence& sequence) {
    std::vector<LegType> types;
    for (const auto& leg : sequence.GetLegs().GetAllLegs()) {
        types.push_back(leg->Type());
    }
    return types;
}

TEST(LegTypesTest, FallsAndBouncesAreExactlyTheirTypes) {
    std::vector<LegType> falls;
    std::vector<LegType> bounces;
    for (int value = 0; value < LegTypes::COUNT; ++value) {
        const LegType type = LegTypes::FromValue(value);
        EXPECT_EQ(LegTypes::ForName(LegTypes::Name(type)), type);
        if (LegTypes::IsFall(type))
            falls.push_back(type);
        if (LegTypes::IsBounce(type))
            bounces.push_back(type);
    }
    EXPECT_EQ(falls, (std::vector<LegType>{LegType::GROUND_TO_FALL, LegType::FLY_TO_FALL,
                                           LegType::BOUNCE_TO_FALL, LegType::JUMP_TO_FALL}));
    EXPECT_EQ(bounces, (std::vector<LegType>{LegType::BOUNCE_TO_GROUND, LegType::BOUNCE_TO_BOUNCE,
                                             LegType::BOUNCE_TO_FALL}));
    EXPECT_EQ(LegTypes::Name(LegType::RETREAT_REACTION), "RETREAT_REACTION");
    // The loop has accepted each value below COUNT, so 22 being refused means COUNT is at most 22.
    // A new leg type numbered 22 would need this line changed.
    EXPECT_THROW(LegTypes::FromValue(22), std::invalid_argument);
}

class LegsTest : public ::testing::Test {
  protected:
    BoardFixture board{". ."};

    std::unique_ptr<Leg> MakeLeg(float duration, std::vector<float>* progress,
                                 LegType type = LegType::WALK) {
        return std::make_unique<Leg>(std::make_unique<RecordingAnimation>(type, progress),
                                     &board.At(1, 1), &board.At(2, 1), duration);
    }
};

TEST_F(LegsTest, SpillTimeCarriesOverSoOneStepCanFinishSeveralLegs) {
    std::vector<float> first;
    std::vector<float> second;
    LegList list;
    list.push_back(MakeLeg(0.2f, &first));
    list.push_back(MakeLeg(0.3f, &second));
    Legs legs(std::move(list));

    // The first leg takes 0.2 s of the 0.6 s and passes on 0.4 s, enough for the 0.3 s of the
    // second. Raw progress would be 3 and about 1.33, yet both legs are posed at exactly 1.
    EXPECT_TRUE(legs.Apply(0.6f, *board.assets));
    ASSERT_EQ(legs.GetStartedLegs().size(), 2u);
    EXPECT_EQ(first, std::vector<float>{1.0f});
    EXPECT_EQ(second, std::vector<float>{1.0f});
    // The second leg got 0.4 s and is 0.1 s past its end.
    EXPECT_NEAR(legs.GetStartedLegs()[1]->GetSpillTime(), 0.1f, 1e-6f);
    EXPECT_TRUE(legs.IsEmpty());
    // Finishing happens on exactly one call.
    EXPECT_FALSE(legs.Apply(0.1f, *board.assets));
}

// The step uses up the first leg with nothing to spare, yet the second still starts in the same
// call and is posed at 0. The durations 0.25 and 0.5 are exact in binary, which keeps the
// remainder at exactly zero.
TEST_F(LegsTest, LegEndingExactlyOnTheStepHandsOverAtProgressZero) {
    std::vector<float> first;
    std::vector<float> second;
    LegList list;
    list.push_back(MakeLeg(0.25f, &first));
    list.push_back(MakeLeg(0.5f, &second));
    Legs legs(std::move(list));

    EXPECT_FALSE(legs.Apply(0.25f, *board.assets));
    ASSERT_EQ(legs.GetStartedLegs().size(), 2u);
    EXPECT_EQ(second, std::vector<float>{0.0f});
    legs.ClearStartedLegs();
    // The second leg reaches 0.25 / 0.5, its halfway point. It is not newly started, so the list
    // cleared above stays empty; the next step ends it.
    EXPECT_FALSE(legs.Apply(0.25f, *board.assets));
    EXPECT_TRUE(legs.GetStartedLegs().empty());
    EXPECT_EQ(legs.GetLegs().size(), 1u);
    EXPECT_TRUE(legs.Apply(0.25f, *board.assets));
}

TEST_F(LegsTest, LegOfZeroOrNegativeDurationCannotBeMade) {
    std::vector<float> progress;
    try {
        MakeLeg(0.0f, &progress);
        FAIL() << "a leg of 0 s was made";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid duration: 0");
    }
    EXPECT_THROW(MakeLeg(-0.5f, &progress), std::invalid_argument);
}

TEST(MoveTest, MainSequenceOfAnEmptyMoveIsAnError) {
    Move move{Game::Moves::Sequences::SequenceList{}};
    EXPECT_THROW(move.MainSequence(), std::logic_error);
    EXPECT_FALSE(move.CountsAsMove());
    EXPECT_TRUE(move.Apply(0.1f));
}

TEST(MoveTest, TurnOnlyMoveDoesNotCountButLeavesTheCreatureFacingTheSwipe) {
    // Text rows run from top to bottom with falling y, so the creature is on row 1 and the dash
    // above it is a wall on its north side. It faces east and must turn before it finds the way
    // blocked.
    BoardFixture board(R"(
        . . .
          -
        . s .
    )",
                       Direction::EAST());
    auto move = board.Swipe(2, 1, Direction::NORTH());
    EXPECT_EQ(TypesOf(move->MainSequence()),
              (std::vector<LegType>{LegType::ROTATION, LegType::STOP}));
    EXPECT_FALSE(move->CountsAsMove());
    board.Play(*move);
    EXPECT_EQ(&board.CharacterAt(2, 1).GetDirection(), &Direction::NORTH());
}

TEST(MoveTest, BoardChangesOnceWhenTheLevelStateIsUpdated) {
    BoardFixture board(". s . .");
    Character& snail = board.CharacterAt(2, 1);
    auto move = board.Swipe(2, 1, Direction::EAST());
    ASSERT_TRUE(move->CountsAsMove());
    // Playing legs moves scene objects only.
    while (!move->Apply(0.05f)) {
    }
    EXPECT_EQ(board.At(2, 1).GetCharacter(), &snail);
    EXPECT_FALSE(board.At(3, 1).HasCharacter());

    move->EnsureLevelStateUpdated();
    EXPECT_EQ(board.At(3, 1).GetCharacter(), &snail);
    EXPECT_FALSE(board.At(2, 1).HasCharacter());

    // A second call must not touch the board again.
    board.At(3, 1).ClearCharacter();
    // The cell was emptied by hand just before, so a repeated update would show as the snail
    // coming back to it.
    move->EnsureLevelStateUpdated();
    EXPECT_FALSE(board.At(3, 1).HasCharacter());
}

TEST(MoveTest, WalkingOntoAGoalClosesItAndLeavesTheCreatureOnNoCell) {
    BoardFixture board(". s G .");
    auto move = board.Swipe(2, 1, Direction::EAST());
    EXPECT_FALSE(move->IncludesAnyFatalFalls());
    board.Play(*move);
    EXPECT_FALSE(board.At(3, 1).HasGoal());
    EXPECT_FALSE(board.At(3, 1).HasCharacter());
    EXPECT_FALSE(board.At(2, 1).HasCharacter());
}

// On a board of one cell a step to the east has nowhere to land. That the fall is fatal is known
// before the move is played.
TEST(MoveTest, FallingOffEndsOnNoCellAndShrinksOnFatalFall) {
    BoardFixture board("s");
    Character& snail = board.CharacterAt(1, 1);
    auto move = board.Swipe(1, 1, Direction::EAST());
    EXPECT_TRUE(move->IncludesAnyFatalFalls());
    board.Play(*move);
    for (const auto& column : board.slots) {
        for (const Slot* slot : column) {
            EXPECT_FALSE(slot->HasCharacter()) << slot->ToString();
        }
    }
    move->HandleFatalFall();
    EXPECT_EQ(snail.transform().LocalScale(), glm::vec3(0.0f));
}

TEST(MoveTest, MergeWithAppendsAfterTheMainSequence) {
    BoardFixture board(R"(
        s . .
        s . .
        s . .
    )");
    auto main = board.Swipe(1, 1, Direction::EAST());
    auto other = board.Swipe(1, 2, Direction::EAST());
    other->MergeWith(board.Swipe(1, 3, Direction::EAST()));
    // Raw pointers are taken first because merging consumes the other move. Finding the same
    // addresses in order afterwards proves that the sequences change owner and are not rebuilt.
    const auto* first = &main->MainSequence();
    const auto* second = other->GetSequences()[0].get();
    const auto* third = other->GetSequences()[1].get();

    main->MergeWith(std::move(other));
    // A null move is allowed and adds nothing: the count stays at 1 + 2 = 3.
    main->MergeWith(std::unique_ptr<Move>());
    ASSERT_EQ(main->GetSequences().size(), 3u);
    EXPECT_EQ(main->GetSequences()[0].get(), first);
    EXPECT_EQ(main->GetSequences()[1].get(), second);
    EXPECT_EQ(main->GetSequences()[2].get(), third);
}

// A walker reaches a goal while another creature of the same move is still walking.
TEST(MoveTest, GoalIsReportedOnceWhenEveryOtherSequenceHasFinished) {
    BoardFixture board(R"(
        s G . . .
        . . c . .
    )");
    // Set before the swipe, because the swipe plans the legs at once. Two cells of 0.25 s each
    // keep this creature walking until 0.5 s.
    board.WalkerAt(3, 1).travelDistance = 2;
    auto walk = board.Swipe(1, 2, Direction::EAST());
    walk->MergeWith(board.Swipe(3, 1, Direction::EAST()));
    Move& move = *walk;
    ASSERT_EQ(move.GetSequences().size(), 2u);

    // The walker's goal leg plays from 0.25 s to 0.85 s; the other walks until 0.5 s.
    int reports = 0;
    bool otherFinishedWhenReported = false;
    // 120 frames of 0.05 s are 6 s, far more than the 0.85 s the longer sequence needs, so a
    // report repeated after the end would be counted too.
    for (int frame = 0; frame < 120; ++frame) {
        move.Apply(0.05f);
        for (const auto& sequence : move.GetSequences()) {
            for (const Leg* leg : sequence->GetStartedLegs()) {
                // The test plays the caller's part: it watches the started legs and marks the
                // sequence when its goal leg begins. Clearing the list each frame lets it meet
                // each leg only once.
                if (leg->Type() == LegType::GOAL_REACHED)
                    sequence->SetGoalReached();
            }
            sequence->ClearStartedLegs();
        }
        // With the goal marked at about 0.25 s, the report has to wait for the other creature to
        // finish at about 0.5 s. The goal leg itself is still running then.
        if (move.JustReachedGoalAndFinishedOtherSequences()) {
            ++reports;
            otherFinishedWhenReported = move.GetSequences()[1]->IsFinished();
            EXPECT_TRUE(move.GetSequences()[0]->HasReachedGoal());
            EXPECT_FALSE(move.GetSequences()[0]->IsFinished());
        }
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(otherFinishedWhenReported);
}

TEST(MoveTest, MatchesTheSolutionMoveByOriginAndSwipeDirection) {
    BoardFixture board(". s|.");
    auto move = board.Swipe(2, 1, Direction::EAST());
    // Stopped by the wall, yet it is the swipe that the solution names.
    EXPECT_TRUE(move->MatchesSolutionMove(Game::Solutions::SolutionMove(2, 1, Direction::EAST())));
    // Either difference alone breaks the match: first the right cell with another direction, then
    // the right direction with another cell.
    EXPECT_FALSE(
        move->MatchesSolutionMove(Game::Solutions::SolutionMove(2, 1, Direction::NORTH())));
    EXPECT_FALSE(move->MatchesSolutionMove(Game::Solutions::SolutionMove(1, 1, Direction::EAST())));
}

TEST(CharacterSequenceTest, WalkingAnimationRunsOnlyWhileTheCreatureWalks) {
    BoardFixture board(". s . G", Direction::NORTH());
    Character& snail = board.CharacterAt(2, 1);
    snail.GetComponent<Game::Characters::GroundMovement>()->travelDistance = 2;
    auto* animator = snail.GetComponentInChildren<Engine::Animator>(true);
    auto move = board.Swipe(2, 1, Direction::EAST());
    auto& sequence = static_cast<CharacterSequence&>(move->MainSequence());
    // Facing north, the creature turns first; then two walks take it from x 2 to x 4, where the
    // goal leg takes over.
    ASSERT_EQ(TypesOf(sequence), (std::vector<LegType>{LegType::ROTATION, LegType::WALK,
                                                       LegType::WALK, LegType::GOAL_REACHED}));

    // Turning plays without the walking animation.
    move->Apply(0.1f);
    sequence.ClearStartedLegs();
    EXPECT_FALSE(animator->GetBool("moving"));
    EXPECT_EQ(sequence.GetAnimationPhase(), CharacterSequence::AnimationPhase::IDLE);
    move->Apply(0.1f);
    sequence.ClearStartedLegs();
    EXPECT_TRUE(animator->GetBool("moving"));
    // It stops as soon as the goal leg starts, before the sequence has finished.
    move->Apply(0.5f);
    // By now 0.7 s have passed: the turn took at most 0.2 s and the two walks 0.5 s, so the goal
    // leg is running.
    EXPECT_FALSE(animator->GetBool("moving"));
    EXPECT_FALSE(sequence.IsFinished());
    EXPECT_EQ(sequence.GetAnimationPhase(), CharacterSequence::AnimationPhase::IDLE);
}

}  // namespace
