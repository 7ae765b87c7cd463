/*
 * Checks the guidance that leads a player through a stored solution, first on whole levels and
 * then on a single pointer. Pointers counts the moves performed, compares them with the solution
 * and forces the next move as long as a tutorial or hint pointer covers it; a move off the
 * solution suspends this until it is undone. Shown reduces the visible pointer to a short text,
 * and Check asks for the verdict on a swipe without playing it. The last tests advance one pointer
 * by hand, so that times, positions and scales can be worked out exactly.
 */
#include "guidance/Pointers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "app/Templates.h"
#include "board/SolutionMove.h"
#include "guidance/Pointer.h"
#include "guidance/SolutionFactory.h"
#include "platform/ParticleSystem.h"
#include "platform/TrailRenderer.h"
#include "play/LevelStarter.h"
#include "support/SceneFixture.h"

namespace {

using Game::Guidance::Pointer;
using Game::Guidance::Pointers;
using Game::Levels::SwipeRefusal;
using TestSupport::SceneFixture;
using TestSupport::SceneLevel;
using Tolvik::Data::Spatial::Direction;

// Two snails that walk one cell a swipe: B on (1, 1) two steps from its goal (3, 1), A on
// (1, 2) three steps from (4, 2).
constexpr const char* BOARD = R"(
    . . . . .
    s . . G .
    s . G . .
)";
// A, B, A, B, A: no move starts on the cell where the one before it ended.
constexpr const char* ALTERNATING = "1,2,E 1,1,E 2,2,E 2,1,E 3,2,E";
// B, A, A, B, A: the second move ends where the third starts.
constexpr const char* SAME_CREATURE_TWICE = "1,1,E 1,2,E 2,2,E 2,1,E 3,2,E";

// Adds the templates for both kinds of pointer to the test assets, so the guidance has something
// to build its pointers from.
std::shared_ptr<Game::Assets::SharedAssets> WithPointerTemplates() {
    auto assets = TestSupport::TestSharedAssets();
    assets->tutorialPointerTemplate = App::Templates::TutorialPointerTemplate();
    assets->hintPointerTemplate = App::Templates::HintPointerTemplate();
    return assets;
}

// A level under guidance, with short calls to play it and to read what the guidance shows.
class Guided {
  public:
    // The last level value makes the pack one level long. The pointer count says how many opening
    // moves the tutorial forces.
    explicit Guided(const char* solution, int pointerCount = 0, const char* board = BOARD)
        : game(SceneLevel{board, solution, pointerCount, 1}, Direction::EAST(),
               WithPointerTemplates()) {}

    Pointers& Guidance() const { return *game.parts.pointers; }
    // Plays nothing, so it can be called between moves. The start cell must exist, while the
    // neighbour may be missing.
    SwipeRefusal Check(int x, int z, const Direction& direction) const {
        Game::Slots::Slot& from = game.At(x, z);
        return game.Driver().CheckSwipe(&from, from.GetNeighborInDirection(direction));
    }
    // Swipes and lets the move settle.
    void Play(int x, int z, const Direction& direction) {
        // A failed assertion only leaves this method and the calling test runs on, so the
        // coordinates are printed to tell which move was refused.
        ASSERT_EQ(Check(x, z, direction), SwipeRefusal::NONE) << x << "," << z;
        game.Swipe(x, z, direction);
        game.Settle();
    }
    // Where the pointer on show glides from, or "none".
    std::string Shown() const {
        const Pointer* pointer = Guidance().currentPointer.Get();
        // A pointer that is shrinking away or already inactive counts as not shown, even though
        // the object still exists.
        if (pointer == nullptr || pointer->GetState() != Pointer::State::ANIMATING) {
            return "none";
        }
        const glm::vec3 from = pointer->GetFromPosition();
        const glm::vec3 to = pointer->GetToPosition();
        // Gives, for example, "hint 1,1 to 2,1". The casts drop the fraction, which leaves the
        // cell coordinates, and the height is not part of the text.
        return std::string(Guidance().GetShowing() == Pointers::Showing::HINT ? "hint "
                                                                              : "tutorial ") +
               std::to_string(static_cast<int>(from.x)) + "," +
               std::to_string(static_cast<int>(from.z)) + " to " +
               std::to_string(static_cast<int>(to.x)) + "," +
               std::to_string(static_cast<int>(to.z));
    }
    bool HintOffered() const { return game.Menu().IsHintOffered(); }

    SceneFixture game;
};

TEST(Pointers, TutorialPointersForceTheirMovesThenTheSwipesAreFreeAndAHintIsOffered) {
    Guided level(ALTERNATING, 2);
    EXPECT_EQ(level.Shown(), "tutorial 1,2 to 2,2");
    EXPECT_FALSE(level.HintOffered());
    // Another creature, the right creature the wrong way: refused, with nothing changed.
    for (const auto& [x, z, direction] :
         {std::tuple{1, 1, &Direction::EAST()}, std::tuple{1, 2, &Direction::NORTH()}}) {
        // The refusal comes from the guidance alone: once the forced moves are over, the same kind
        // of swipe is accepted.
        EXPECT_EQ(level.Check(x, z, *direction), SwipeRefusal::NOT_THE_GUIDED_MOVE);
        level.game.Swipe(x, z, *direction);
        EXPECT_EQ(level.game.Driver().GetCurrentMove(), nullptr);
    }
    EXPECT_EQ(level.Guidance().movesPerformed, 0);
    // Five solution entries give a budget of 5, which the refused swipes leave whole.
    EXPECT_EQ(level.game.Menu().GetMovesLeft(), 5);
    EXPECT_EQ(level.game.Undo().Count(), 0u);
    EXPECT_TRUE(level.game.At(1, 1).HasCharacter());

    // Swiped without settling, because the removal of the pointer can be seen only while the move
    // plays.
    level.game.Swipe(1, 2, Direction::EAST());
    // The pointer shrinks away while the move plays; the next shows once it has settled.
    EXPECT_EQ(level.Guidance().tutorialPointer->GetState(), Pointer::State::REMOVING);
    level.game.Settle();
    EXPECT_EQ(level.Shown(), "tutorial 1,1 to 2,1");
    // This swipe is part of the solution, but as its third move. Only the move that is due now is
    // accepted.
    EXPECT_EQ(level.Check(2, 2, Direction::EAST()), SwipeRefusal::NOT_THE_GUIDED_MOVE);

    level.Play(1, 1, Direction::EAST());
    EXPECT_EQ(level.Shown(), "none");
    EXPECT_FALSE(level.Guidance().ForcedMovesRemaining());
    // Two pointers covered two moves, so even a swipe that leaves the solution is allowed from
    // here on.
    EXPECT_EQ(level.Check(2, 2, Direction::NORTH()), SwipeRefusal::NONE);
    EXPECT_TRUE(level.HintOffered());
}

TEST(Pointers, ALevelWithoutSolutionShowsNothingAcceptsEverySwipeAndOffersNoHint) {
    Guided level("", 0);
    EXPECT_EQ(level.Guidance().solution, nullptr);
    EXPECT_EQ(level.Shown(), "none");
    EXPECT_FALSE(level.HintOffered());
    level.Play(1, 2, Direction::NORTH());
    level.Play(1, 1, Direction::EAST());
    EXPECT_EQ(level.Shown(), "none");
    EXPECT_FALSE(level.HintOffered());
    // With no solution to compare with, a performed move counts as off the solution.
    EXPECT_TRUE(level.Guidance().RogueMovePerformed());
    EXPECT_EQ(level.game.Menu().GetMovesLeft(), 98);
}

// After the tutorial's one move a hint is offered; a move off the solution withdraws it until
// that very move is undone, however many moves follow it.
TEST(Pointers, ARogueMoveStopsTheGuidanceUntilThatVeryMoveIsUndone) {
    Guided level(ALTERNATING, 1);
    level.Play(1, 2, Direction::EAST());
    ASSERT_TRUE(level.HintOffered());

    level.Play(2, 2, Direction::NORTH());  // the solution wants 1,1,E
    EXPECT_TRUE(level.Guidance().RogueMovePerformed());
    // Indexes count from 0: the first move followed the solution, so the second, at index 1, is
    // the first to leave it.
    EXPECT_EQ(level.Guidance().firstRogueMoveIndex, 1);
    EXPECT_FALSE(level.HintOffered());
    level.Play(1, 1, Direction::EAST());  // the solution's move, but too late
    EXPECT_FALSE(level.HintOffered());

    // Takes back the third move only. The rogue move at index 1 is still on the board, so the
    // guidance stays suspended.
    level.game.Menu().UndoClicked();
    EXPECT_TRUE(level.Guidance().RogueMovePerformed()) << "a later move was undone";
    EXPECT_FALSE(level.HintOffered());
    EXPECT_EQ(level.Shown(), "none");

    // Now the rogue move itself goes. One move remains, it matches the solution, and a hint can be
    // offered again.
    level.game.Menu().UndoClicked();
    EXPECT_FALSE(level.Guidance().RogueMovePerformed());
    EXPECT_EQ(level.Guidance().movesPerformed, 1);
    EXPECT_TRUE(level.HintOffered());
    level.Guidance().AddHint();
    EXPECT_EQ(level.Shown(), "hint 1,1 to 2,1");

    // Undoing a move of the solution puts its pointer back on show at once.
    level.Play(1, 1, Direction::EAST());
    level.game.Menu().UndoClicked();
    EXPECT_EQ(level.Shown(), "hint 1,1 to 2,1");
    // After the undo the guidance is back at 1,1,E, so the move that comes after it in the
    // solution is refused.
    EXPECT_EQ(level.Check(2, 2, Direction::EAST()), SwipeRefusal::NOT_THE_GUIDED_MOVE);
}

TEST(Pointers, AHintForcesTheNextTwoMovesOrTheLastOne) {
    Guided level(ALTERNATING, 0);
    ASSERT_TRUE(level.HintOffered());
    level.Guidance().AddHint();
    // This number is the count of solution moves covered by hints, not an index: 0 performed plus
    // 2 gives 2, so the moves at index 0 and 1 are forced.
    EXPECT_EQ(level.Guidance().lastHintPointerNumber, 2);
    // No further hint is offered while the present one still has moves to show.
    EXPECT_FALSE(level.Guidance().ShouldOfferHint());
    EXPECT_EQ(level.Shown(), "hint 1,2 to 2,2");
    EXPECT_EQ(level.Check(1, 1, Direction::EAST()), SwipeRefusal::NOT_THE_GUIDED_MOVE);
    level.Play(1, 2, Direction::EAST());
    EXPECT_EQ(level.Shown(), "hint 1,1 to 2,1");
    level.Play(1, 1, Direction::EAST());
    EXPECT_EQ(level.Shown(), "none");
    EXPECT_TRUE(level.HintOffered());

    level.Guidance().AddHint();  // three moves remain
    // Two performed plus two hinted gives 4, so the fifth move stays uncovered.
    EXPECT_EQ(level.Guidance().lastHintPointerNumber, 4);
    level.Play(2, 2, Direction::EAST());
    level.Play(2, 1, Direction::EAST());
    ASSERT_TRUE(level.HintOffered());

    level.Guidance().AddHint();
    // Four performed plus two would be 6, which is cut to the five moves the solution has.
    EXPECT_EQ(level.Guidance().lastHintPointerNumber, 5) << "only one move was left";
    EXPECT_EQ(level.Shown(), "hint 3,2 to 4,2");
    EXPECT_EQ(level.Check(3, 2, Direction::NORTH()), SwipeRefusal::NOT_THE_GUIDED_MOVE);
}

// When the solution swipes the creature of the last hinted move again, the hint shows that
// move too; when it goes on with another creature, the hint ends.
TEST(Pointers, HintChainingFollowsTheSameCreatureOnly) {
    struct Case {
        const char* solution;
        int lastHintAfterTwoMoves;
        const char* shown;
    };
    // In the first solution the second move ends on (2, 2), where the third starts, so the hint
    // grows from 2 to 3. In the second solution the third move starts elsewhere than the second
    // ended, and the hint stays at 2.
    for (const Case& c :
         {Case{SAME_CREATURE_TWICE, 3, "hint 2,2 to 3,2"}, Case{ALTERNATING, 2, "none"}}) {
        SCOPED_TRACE(c.solution);
        Guided level(c.solution, 0);
        level.Guidance().AddHint();
        // The moves are read from the solution under test, so both cases can share the code that
        // plays them.
        const auto first = Game::Solutions::SolutionFactory::Create(c.solution)->GetMove(0);
        const auto second = Game::Solutions::SolutionFactory::Create(c.solution)->GetMove(1);
        level.Play(first.GetX(), first.GetZ(), first.GetDirection());
        EXPECT_EQ(level.Guidance().lastHintPointerNumber, 2);
        level.Play(second.GetX(), second.GetZ(), second.GetDirection());
        EXPECT_EQ(level.Guidance().lastHintPointerNumber, c.lastHintAfterTwoMoves);
        EXPECT_EQ(level.Shown(), c.shown);
        // Two moves are performed, so something is still forced only where the hint has grown to
        // 3.
        EXPECT_EQ(level.Guidance().ForcedMovesRemaining(), c.lastHintAfterTwoMoves == 3);
    }
}

// A chain never runs past the solution's last move.
TEST(Pointers, HintChainingStopsAtTheSolutionsEnd) {
    // The same snail makes both moves, which would invite a chain, but there is no third move for
    // it to cover.
    Guided level("1,1,N 1,2,N", 0, R"(
        . .
        . .
        s G
    )");
    level.Guidance().AddHint();
    level.Play(1, 1, Direction::NORTH());
    level.Play(1, 2, Direction::NORTH());
    EXPECT_EQ(level.Guidance().lastHintPointerNumber, 2);
    EXPECT_EQ(level.Guidance().movesPerformed, 2);
    // Past the last move there is none to give, so callers must expect null here.
    EXPECT_EQ(level.Guidance().GetCurrentMove(), nullptr);
    EXPECT_FALSE(level.Guidance().ForcedMovesRemaining());
    EXPECT_FALSE(level.HintOffered());
}

TEST(Pointers, ARestartShowsTheHintsTakenAgainFromTheFirstMoveANewStartForgetsThem) {
    Guided level(ALTERNATING, 0);
    level.Guidance().AddHint();
    level.Play(1, 2, Direction::EAST());
    level.Play(1, 1, Direction::EAST());
    level.Guidance().AddHint();
    // Two hints of two moves each were taken, and this total is what the restart has to keep.
    ASSERT_EQ(level.Guidance().lastHintPointerNumber, 4);

    level.game.Menu().RestartClicked();
    EXPECT_EQ(level.game.parts.currentLevel->restarts, 1);
    EXPECT_EQ(level.Guidance().movesPerformed, 0);
    // Only the progress through the solution goes back to 0. The hints already taken are still
    // covered and replay from the first move.
    EXPECT_EQ(level.Guidance().lastHintPointerNumber, 4);
    EXPECT_EQ(level.Shown(), "hint 1,2 to 2,2");
    level.Play(1, 2, Direction::EAST());
    level.Play(1, 1, Direction::EAST());
    EXPECT_EQ(level.Shown(), "hint 2,2 to 3,2");
    // Finds the pointer by name in the rebuilt level. If one from the old board had stayed behind,
    // the search could return that one instead.
    EXPECT_EQ(level.game.parts.levelObject->Find(Pointers::HINT_POINTER_NAME),
              level.Guidance().hintPointer->gameObject())
        << "the old pointers went with the old board";

    // Starts the level as new in spite of its name: the restart count and the hints both go back
    // to 0.
    level.game.parts.levelStarter->RestartLastLevel();
    EXPECT_EQ(level.game.parts.currentLevel->restarts, 0);
    EXPECT_EQ(level.Guidance().lastHintPointerNumber, 0);
    EXPECT_EQ(level.Shown(), "none");
    EXPECT_TRUE(level.HintOffered());
}

TEST(Pointers, TheTutorialPointerOfTheGamesFirstLevelWaitsUntilActivated) {
    Guided level(ALTERNATING, 1);
    Pointers& guidance = level.Guidance();
    // Sets the guidance up a second time for the same level, now with the flags that keep the
    // first pointer hidden.
    guidance.InitializeForLevel(*level.game.parts.levelStarter->GetLevel(), true, true);
    ASSERT_TRUE(guidance.tutorialPointer);
    // The pointer exists but its object is switched off, so the guidance can enforce the move
    // before anything is visible.
    EXPECT_FALSE(guidance.tutorialPointer->gameObject()->ActiveSelf());
    EXPECT_EQ(level.Check(1, 1, Direction::EAST()), SwipeRefusal::NOT_THE_GUIDED_MOVE)
        << "hidden, it still guides";
    level.game.parts.levelStarter->ActivateTutorialPointer();
    EXPECT_TRUE(guidance.tutorialPointer->gameObject()->ActiveInHierarchy());
}

TEST(Pointers, TheDebugSwitchShowsTheWholeSolution) {
    Guided level(ALTERNATING, 0);
    level.Guidance().SetDisplaySolutionsForDebugging(true);
    // The pointer count is worked out when a level starts, so the switch is followed by a new
    // start.
    level.game.parts.levelStarter->RestartLastLevel();
    EXPECT_EQ(level.Guidance().tutorialPointerCount, Pointers::DEBUG_POINTER_COUNT);
    level.Play(1, 2, Direction::EAST());
    level.Play(1, 1, Direction::EAST());
    EXPECT_EQ(level.Shown(), "tutorial 2,2 to 3,2");
    // The level itself asks for no pointers, yet its third move is still forced, because the debug
    // count has replaced its own.
    EXPECT_EQ(level.Check(2, 2, Direction::NORTH()), SwipeRefusal::NOT_THE_GUIDED_MOVE);
}

// One pointer alone, advanced by hand: the glide, its seamless loop and the shrinking.
class LonePointer : public testing::Test {
  protected:
    // The round durations keep the sums simple: one second for a glide and half a second for the
    // removal.
    LonePointer() {
        Engine::GameObject& root = *scene.CreateObject("Pointer");
        pointer = root.AddComponent<Pointer>();
        pointer->offsetY = 0.5f;
        pointer->animationDuration = 1.0f;
        pointer->removalDuration = 0.5f;
        trail = root.CreateChild("Trail")->AddComponent<Engine::TrailRenderer>();
        // Lets even a small step of the pointer add a point to the trail.
        trail->minVertexDistance = 0.0f;
        pointer->Awake();  // finds the trail added after it
    }

    Engine::Scene scene;
    Pointer* pointer = nullptr;
    Engine::TrailRenderer* trail = nullptr;
};

TEST_F(LonePointer, AGlideLongerThanAStepLoopsWithItsSpillTimeAndEachLoopClearsTheTrail) {
    pointer->DisplayNextMove(Game::Solutions::SolutionMove(2, 3, Direction::NORTH()));
    EXPECT_EQ(pointer->GetToPosition(), glm::vec3(2.0f, 0.5f, 4.0f));
    // A quarter of the one-second glide from z = 3 to z = 4 gives 3.25.
    pointer->Update(0.25f);
    EXPECT_NEAR(pointer->transform().Position().z, 3.25f, 1e-5f);
    // Brings the glide to 0.75 s, close enough to its end that the next step runs past it.
    for (int i = 0; i < 2; ++i) {
        trail->Update(0.1f);
        pointer->Update(0.25f);
    }
    ASSERT_FALSE(trail->Points().empty()) << "the trail follows the glide";

    // The extra quarter second is carried into the next glide and not dropped. Clearing the trail
    // keeps it from drawing a line from the end back to the start.
    pointer->Update(0.5f);  // 1.25 s: a quarter into the second glide
    EXPECT_NEAR(pointer->transform().Position().z, 3.25f, 1e-5f);
    EXPECT_TRUE(trail->Points().empty());
    EXPECT_EQ(pointer->GetState(), Pointer::State::ANIMATING);

    // An east move lies across the board without free rotation.
    pointer->DisplayNextMove(Game::Solutions::SolutionMove(1, 1, Direction::EAST()));
    EXPECT_NEAR(glm::angle(pointer->transform().Rotation()), 0.0f, 1e-5f);
}

TEST_F(LonePointer, RemovingShrinksFromTheCurrentScaleAndEndsInactive) {
    auto* sparkles = pointer->gameObject()->AddComponent<Engine::ParticleSystem>();
    sparkles->emissionRate = 12.0f;
    // The particle system was added after the fixture's own Awake, so Awake has to run again to
    // find it.
    pointer->Awake();
    pointer->DisplayNextMove(Game::Solutions::SolutionMove(1, 1, Direction::EAST()));
    pointer->Update(0.1f);
    // The first step after a move is put on show emits nothing; the next step brings back the rate
    // of 12 that was set before Awake.
    EXPECT_EQ(sparkles->emissionRate, 0.0f) << "held while the trail is cleared";
    pointer->Update(0.1f);
    EXPECT_EQ(sparkles->emissionRate, 12.0f);
    // A scale other than 1 shows that the shrinking starts from the current size and does not jump
    // to full size first.
    pointer->transform().SetLocalScale(glm::vec3(0.8f));
    pointer->StartRemoving();
    pointer->Update(0.25f);
    const float half = pointer->transform().LocalScale().x;
    EXPECT_GT(half, 0.0f);
    // A sine-out curve has covered about 0.71 of its way at half time, which leaves roughly 0.8 *
    // 0.29 = 0.23, below the linear 0.4.
    EXPECT_LT(half, 0.8f * 0.5f) << "a sine-out shrink is past half way at half time";
    pointer->Update(0.25f);
    EXPECT_FLOAT_EQ(pointer->transform().LocalScale().x, 0.0f);
    EXPECT_EQ(pointer->GetState(), Pointer::State::INACTIVE);
    pointer->Update(0.1f);
    EXPECT_EQ(sparkles->emissionRate, 0.0f) << "a hidden pointer leaves no sparkles behind";
}

TEST_F(LonePointer, APulseShowsTheMoveAgainFromTheCreatureAndSwellsOnceWhileGliding) {
    pointer->Pulse(0.4f, 1.5f);
    EXPECT_FALSE(pointer->IsPulsing()) << "nothing to pulse while no move is shown";
    pointer->movementCurve = Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1);
    // The share of the glide to which a pulse sends the pointer back: 0.1 of the way from z = 3
    // gives 3.1.
    pointer->pulseRestProgress = 0.1f;
    pointer->DisplayNextMove(Game::Solutions::SolutionMove(2, 3, Direction::NORTH()));
    pointer->Update(0.6f);
    ASSERT_NEAR(pointer->transform().Position().z, 3.6f, 1e-5f);

    // Lasts 0.4 s and swells to 1.5 times the size. It also moves the glide back from 0.6 to the
    // rest progress.
    pointer->Pulse(0.4f, 1.5f);
    EXPECT_TRUE(pointer->IsPulsing());
    EXPECT_NEAR(pointer->transform().Position().z, 3.1f, 1e-5f) << "back on the creature";
    float largest = 0.0f;
    // Thirty steps of 0.02 s make 0.6 s, longer than the pulse. The glide runs on from 0.1 through
    // the whole time and ends at 0.7, so z is 3.7.
    for (int frame = 0; frame < 30; ++frame) {
        pointer->Update(0.02f);
        largest = std::max(largest, pointer->transform().LocalScale().x);
    }
    // The steps need not land exactly on the peak, hence the wider tolerance.
    EXPECT_NEAR(largest, 1.5f, 0.02f);
    EXPECT_FALSE(pointer->IsPulsing());
    EXPECT_FLOAT_EQ(pointer->transform().LocalScale().x, 1.0f) << "once, then as before";
    EXPECT_NEAR(pointer->transform().Position().z, 3.7f, 1e-4f) << "the glide goes on";

    pointer->StartRemoving();
    pointer->Pulse(0.4f, 1.5f);
    EXPECT_FALSE(pointer->IsPulsing()) << "a pointer going away does not pulse";
}

}  // namespace
