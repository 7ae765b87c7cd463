/*
 * Plays swipes on small boards drawn as text and checks what a move does to the board, the move
 * budget, the undo stack, the sounds, the analytics and the menu on show. The lowest text row is z
 * = 1 and the first column is x = 1; an empty solution string gives a budget of 100 moves. Swipe
 * starts a move, Frames advances it by single frames, and Settle runs on until its outcome can be
 * read. A goal animation can outlive the current move as a lingering move, so undo, restart and
 * later swipes are checked against that state too.
 */
#include "play/LevelMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "board/Character.h"
#include "board/Egg.h"
#include "play/LevelStarter.h"
#include "support/SceneFixture.h"
#include "ui/DeathMenu.h"
#include "ui/LevelCompletedMenu.h"
#include "ui/OutOfMovesMenu.h"
#include "ui/PackCompletedMenu.h"
#include "ui/PackUnlockedMenu.h"

namespace {

using Game::Levels::LevelPhase;
using Game::Levels::SwipeRefusal;
using Game::Slots::InputManager;
using TestSupport::SceneFixture;
using TestSupport::SceneLevel;
using Tolvik::Data::Spatial::Direction;

// Searches the list of clips played so far, so a clip counts as heard even when other sounds
// followed it.
bool Heard(const SceneFixture& game, const std::string& clip) {
    const auto& sounds = game.Sounds();
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// The cast checks the run-time type of the menu: no current menu gives false, and a class derived
// from T would match as well.
template <class T>
bool MenuIs(const SceneFixture& game) {
    return dynamic_cast<T*>(game.CurrentMenu()) != nullptr;
}

// One refused swipe: the cell it starts on, its direction, the budget at that moment and the
// reason CheckSwipe must give.
struct RefusalCase {
    const char* name;
    int x, z;
    // Held by reference, so it has to name one of the lasting Direction objects and not a
    // temporary.
    const Direction& direction;
    int movesLeft;
    SwipeRefusal refusal;
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

// Refused swipes change nothing: no move, no cost, nothing to undo, input idle again.
TEST_P(Refusal, LeavesEverythingAsItWas) {
    const RefusalCase& c = GetParam();
    SceneFixture game({R"(
        s 0 . G
    )",
                       "", 0});
    // The budget is set by hand because the empty solution would start the level with 100 moves,
    // and one case needs 0.
    game.Menu().SetMovesLeft(c.movesLeft);
    // Stays null when no cell has these coordinates, as for (9, 9). The swipe check then gets null
    // for both cells and must still answer NO_CHARACTER.
    Game::Slots::Slot* from = nullptr;
    for (Game::Slots::Slot* cell : game.Cells()) {
        if (cell->x == c.x && cell->z == c.z) {
            from = cell;
        }
    }
    Game::Slots::Slot* to = from != nullptr ? from->GetNeighborInDirection(c.direction) : nullptr;
    EXPECT_EQ(game.Driver().CheckSwipe(from, to), c.refusal);

    // The same swipe now goes through the input path, to show that the refusal holds there too and
    // leaves no move behind.
    game.Swipe(c.x, c.z, c.direction);
    EXPECT_EQ(game.Driver().GetCurrentMove(), nullptr);
    EXPECT_EQ(game.Menu().GetMovesLeft(), c.movesLeft);
    EXPECT_EQ(game.Undo().Count(), 0u);
    EXPECT_EQ(game.Input().GetState(), InputManager::State::IDLE);
    EXPECT_TRUE(game.At(1, 1).HasCharacter());
    EXPECT_TRUE(game.At(2, 1).HasEgg());
}

// The first case starts on the snail itself, so only the empty budget can stop it. The others have
// moves to spare and fail for want of a creature: a bare cell, an egg and a place outside the
// board. The names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Swipes, Refusal,
    testing::Values(
        RefusalCase{"NoMovesLeft", 1, 1, Direction::NORTH(), 0, SwipeRefusal::NO_MOVES_LEFT},
        RefusalCase{"EmptyCell", 3, 1, Direction::EAST(), 5, SwipeRefusal::NO_CHARACTER},
        RefusalCase{"EggCell", 2, 1, Direction::EAST(), 5, SwipeRefusal::NO_CHARACTER},
        RefusalCase{"OffTheBoard", 9, 9, Direction::EAST(), 5, SwipeRefusal::NO_CHARACTER}),
    [](const auto& info) { return std::string(info.param.name); });

// AttemptMove answers null for a target two cells away, (1, 1) to (3, 1), and for no target at
// all. Neither attempt may touch the budget or the undo stack.
TEST(LevelMovement, RefusesACellThatIsNoNeighbourAndASwipeOffTheOuterRing) {
    SceneFixture game({"s . G", "", 0});
    EXPECT_EQ(game.Driver().AttemptMove(game.At(1, 1), &game.At(3, 1)), nullptr);
    EXPECT_EQ(game.Driver().AttemptMove(game.At(1, 1), nullptr), nullptr);
    EXPECT_EQ(game.Driver().CheckSwipe(&game.At(1, 1), nullptr), SwipeRefusal::NO_NEIGHBOUR);
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
    EXPECT_EQ(game.Undo().Count(), 0u);
}

TEST(LevelMovement, AMoveThatOnlyTurnsCostsNothingAndReturnsControlAtItsEnd) {
    // Facing east, swiped north into a wall: the snail turns and bumps, and stays.
    SceneFixture game({R"(
        . .
        -
        s G
    )",
                       "", 0});
    game.Swipe(1, 1, Direction::NORTH());
    ASSERT_NE(game.Driver().GetCurrentMove(), nullptr);
    // This flag decides the rest: a move that does not count leaves the budget at 100, pushes no
    // undo and keeps restart disabled, yet it still blocks input and buttons while it plays.
    EXPECT_FALSE(game.Driver().GetCurrentMove()->CountsAsMove());
    EXPECT_EQ(game.Input().GetState(), InputManager::State::BLOCKED);
    EXPECT_FALSE(game.Menu().AllButtonsEnabled());

    game.Settle();
    EXPECT_EQ(game.Input().GetState(), InputManager::State::IDLE);
    EXPECT_TRUE(game.Menu().AllButtonsEnabled());
    EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
    EXPECT_EQ(game.Undo().Count(), 0u);
    EXPECT_FALSE(game.Menu().IsRestartEnabled());
    // Compares addresses, not values: a creature points at the shared Direction object for the way
    // it faces.
    EXPECT_EQ(&game.At(1, 1).GetCharacter()->GetDirection(), &Direction::NORTH());
}

TEST(LevelMovement, ACountedMoveChargesTheBudgetPushesItsUndoAndEnablesRestart) {
    SceneFixture walk({"s . . G", "", 0});
    walk.Swipe(1, 1, Direction::EAST());
    // The charge and the undo entry are made when the swipe is accepted, before the animation has
    // run. Restart becomes available only once the move has ended.
    EXPECT_EQ(walk.Menu().GetMovesLeft(), 99);
    EXPECT_EQ(walk.Undo().Count(), 1u);
    EXPECT_FALSE(walk.Menu().IsRestartEnabled());
    walk.Settle();
    EXPECT_TRUE(walk.Menu().IsRestartEnabled());
    EXPECT_TRUE(walk.At(2, 1).HasCharacter());
    EXPECT_EQ(walk.Driver().GetLastJudgedPhase(), LevelPhase::ONGOING);
}

// The snail sinks into one goal while another stays open: control comes back as soon as its
// goal leg starts, and the next swipe plays while the goal animation lingers.
TEST(LevelMovement, AGoalWithAnotherStillOpenLetsTheNextSwipePlayWhileItLingers) {
    SceneFixture game({R"(
        l . . .
        s G . G
    )",
                       "", 0});
    game.Swipe(1, 1, Direction::EAST());
    int frames = 0;
    // The frame limit turns a move that never hands back control into a failed assertion instead
    // of an endless loop.
    while (game.Driver().GetCurrentMove() != nullptr && frames++ < 600) {
        game.Frames(1);
    }
    ASSERT_EQ(game.Driver().GetLingeringMoves().size(), 1u);
    EXPECT_EQ(game.Input().GetState(), InputManager::State::IDLE);
    // The board is already up to date while the animation still runs: the goal is closed and the
    // snail no longer occupies the cell.
    EXPECT_FALSE(game.At(2, 1).HasGoal());
    EXPECT_FALSE(game.At(2, 1).HasCharacter());

    // The second creature starts on the upper row, at (1, 2), and ends two cells further on at (3,
    // 2). The older animation must stay in the list while this move begins.
    game.Swipe(1, 2, Direction::EAST());
    ASSERT_NE(game.Driver().GetCurrentMove(), nullptr);
    EXPECT_EQ(game.Driver().GetLingeringMoves().size(), 1u);
    game.Settle();
    // Gives the goal animation time to run out, after which the list of lingering moves must empty
    // itself.
    game.Frames(120);
    EXPECT_TRUE(game.Driver().GetLingeringMoves().empty());
    EXPECT_TRUE(game.At(3, 2).HasCharacter());
    EXPECT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::ONGOING);
}

// Both ways back must drop the animation, because it belongs to a creature that is on the board
// again and to a goal that is open again.
TEST(LevelMovement, UndoAndRestartDropALingeringGoalAnimation) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "undo");
        SceneFixture game({R"(
            l . . .
            s G . G
        )",
                           "", 0});
        game.Swipe(1, 1, Direction::EAST());
        game.Settle();
        ASSERT_EQ(game.Driver().GetLingeringMoves().size(), 1u);
        if (restart) {
            game.parts.levelStarter->StartCurrentLevel(false);
        } else {
            game.Undo().Undo();
        }
        // Read before another frame runs, so the animation has to be gone at once and not at its
        // natural end.
        EXPECT_TRUE(game.Driver().GetLingeringMoves().empty());
        EXPECT_TRUE(game.At(2, 1).HasGoal());
        EXPECT_TRUE(game.At(1, 1).HasCharacter());
        EXPECT_EQ(game.Menu().GetMovesLeft(), 100);
        // An animation that had survived would go on working on the restored creature during these
        // frames.
        game.Frames(60);
        EXPECT_TRUE(game.At(1, 1).HasCharacter());
    }
}

// The first snail's goal animation still plays when the second snail's short walk is undone:
// that goal stays closed, so its creature must still end sunk and its tile turned over.
TEST(LevelMovement, UndoingALaterMoveLetsAnEarlierGoalAnimationEnd) {
    SceneFixture game({R"(
        s . . .
        s G . G
    )",
                       "", 0});
    // Taken before the swipe, because the cell no longer gives access to the creature once it has
    // sunk into the goal.
    Game::Characters::Character* sunk = game.At(1, 1).GetCharacter();
    Engine::GameObject* tile = game.At(2, 1).GetThePlatform();
    const glm::quat before = tile->transform().Rotation();
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    game.Swipe(1, 2, Direction::EAST());
    game.Settle();
    ASSERT_EQ(game.Driver().GetLingeringMoves().size(), 1u) << "the goal animation is still on";

    // Takes back only the newest move, the walk from (1, 2). The goal at (2, 1) stays closed, as
    // the checks below confirm.
    game.Undo().Undo();
    game.Frames(60);
    EXPECT_TRUE(game.Driver().GetLingeringMoves().empty());
    EXPECT_TRUE(game.At(1, 2).HasCharacter());
    EXPECT_FALSE(game.At(2, 1).HasGoal());
    EXPECT_NEAR(sunk->transform().LocalScale().x, 0.0f, 1e-5f);
    // Tipped east: a half turn about the z axis from where the tile started.
    EXPECT_NEAR(
        std::abs(glm::dot(tile->transform().Rotation(),
                          glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)) * before)),
        1.0f, 1e-4f);
}

// The last goal closes: analytics first (it reports first completions only), then progress,
// then the fireworks; the completion menu waits for the move's last animation.
TEST(LevelMovement, ClosingTheLastGoalRecordsTheCompletionThenOpensTheMenuAtTheEnd) {
    SceneFixture game({"s G", "1,1,E", 0});
    game.Swipe(1, 1, Direction::EAST());
    // Stops on the frame in which the level is decided. Settling here would run past the moment
    // between the closing of the goal and the opening of the menu.
    while (!game.Driver().IsLevelOver()) {
        game.Frames(1);
    }
    // Unlike a goal that leaves another one open, the last goal keeps its move current until the
    // end, so control does not come back.
    ASSERT_NE(game.Driver().GetCurrentMove(), nullptr);
    EXPECT_EQ(game.analytics->events,
              (std::vector<std::string>{"level_complete 1 skipped=0 restarts=0 time=0"}));
    EXPECT_TRUE(game.Record().IsLevelCompleted({1, 1}));
    EXPECT_TRUE(Heard(game, "fireworks"));
    EXPECT_FALSE(Heard(game, "levelCompleted"));
    EXPECT_TRUE(MenuIs<Game::UI::Game::GameMenu>(game));
    EXPECT_EQ(game.parts.levelObject->Find("Level Completed Particles") != nullptr, true);

    game.Settle();
    EXPECT_TRUE(Heard(game, "levelCompleted"));
    // Completing 1-1 for the first time opens pack 2, so the unlock menu comes in place of the
    // plain completion menu.
    EXPECT_TRUE(MenuIs<Game::UI::Proceed::PackUnlockedMenu>(game));
    // The last allowed move completes the level rather than running out of moves.
    EXPECT_EQ(game.Menu().GetMovesLeft(), 0);
    EXPECT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::LEVEL_COMPLETED);
    EXPECT_EQ(game.Input().GetState(), InputManager::State::BLOCKED);
    // The budget is 0 and the snail has left (1, 1), but the end of the level is the reason that
    // must be given.
    EXPECT_EQ(game.Driver().CheckSwipe(&game.At(1, 1), &game.At(2, 1)), SwipeRefusal::LEVEL_OVER);
}

// Only the length of the solution sets the budget here: two entries give 2 moves, one swipe solves
// the level, and 1 is left over. The extra event follows the completion event.
TEST(LevelMovement, SolvingWithMovesToSpareReportsABrokenLevel) {
    SceneFixture game({"s G", "1,1,N 1,1,E", 0});
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    ASSERT_EQ(game.analytics->events.size(), 2u);
    EXPECT_EQ(game.analytics->events[1], "level_broken level_index=1 moves_left=1");
}

struct OutcomeMenuCase {
    const char* name;
    int packLevels;
    // Takes a MenuIs instantiation, so each case names its menu type without a test of its own.
    std::function<bool(const SceneFixture&)> expected;
};

class OutcomeMenu : public testing::TestWithParam<OutcomeMenuCase> {};

// Pack 2 opens with one completed level, so completing 1-1 always unlocks it.
TEST_P(OutcomeMenu, FollowsThePackAndItsUnlocking) {
    // The fourth value is the number of levels in pack 1. With 1 the level is also the last of its
    // pack, and that menu wins over the unlocking; with 2 only the unlocking remains.
    SceneFixture game({"s G", "", 0, GetParam().packLevels});
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    EXPECT_TRUE(GetParam().expected(game));
}

INSTANTIATE_TEST_SUITE_P(
    Completion, OutcomeMenu,
    testing::Values(OutcomeMenuCase{"LastOfPackWinsOverUnlocked", 1,
                                    MenuIs<Game::UI::PackCompleted::PackCompletedMenu>},
                    OutcomeMenuCase{"PackUnlocked", 2,
                                    MenuIs<Game::UI::Proceed::PackUnlockedMenu>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelMovement, ALevelCompletedWithoutUnlockingAPackOpensTheCompletionMenu) {
    SceneFixture game({"s G", "", 0});
    game.Record().LevelCompleted({1, 1}, false, false);  // 1-1 done before: no pack opens now
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    EXPECT_TRUE(MenuIs<Game::UI::Proceed::LevelCompletedMenu>(game));
    // Not a first completion: only the spare moves are reported.
    EXPECT_EQ(game.analytics->events,
              (std::vector<std::string>{"level_broken level_index=1 moves_left=99"}));
}

// The spider walks over the goal, bumps the caterpillar and stops on the goal; the caterpillar
// retreats off the board. Completion wins over the fall.
TEST(LevelMovement, AFallInTheMoveThatClosesTheLastGoalStillCompletes) {
    // The second sequence belongs to the caterpillar that is pushed away. The move is known to
    // contain a fatal fall as soon as it starts, yet the closed goal decides the outcome.
    SceneFixture game({"p G c", "", 0});
    game.Swipe(1, 1, Direction::EAST());
    ASSERT_EQ(game.Driver().GetCurrentMove()->GetSequences().size(), 2u);
    EXPECT_TRUE(game.Driver().GetCurrentMove()->IncludesAnyFatalFalls());
    game.Settle();
    EXPECT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::LEVEL_COMPLETED);
}

TEST(LevelMovement, AFallEndsInDeathAndShrinksTheFallenCreature) {
    SceneFixture game({". s|G", "", 0});
    // Kept from before the swipe, since the fallen snail can no longer be reached through its
    // cell.
    Game::Characters::Character* snail = game.At(2, 1).GetCharacter();
    // South of the only row there is nothing to stand on, so the snail falls.
    game.Swipe(2, 1, Direction::SOUTH());
    game.Settle();
    EXPECT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::DEATH);
    EXPECT_TRUE(MenuIs<Game::UI::Death::DeathMenu>(game));
    EXPECT_EQ(snail->transform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(game.Input().GetState(), InputManager::State::BLOCKED);

    // Undo stays open after death, and the level goes on.
    game.Undo().Undo();
    EXPECT_TRUE(game.At(2, 1).HasCharacter());
    // NONE means the swipe would be accepted, so the undo has lifted the end of the level as well.
    EXPECT_EQ(game.Driver().CheckSwipe(&game.At(2, 1), &game.At(1, 1)), SwipeRefusal::NONE);
}

TEST(LevelMovement, OnlyEggsLeftWithAGoalOpenIsDeathWithNothingShrunk) {
    SceneFixture game({R"(
        0 . .
        s G G
    )",
                       "", 0});
    // The snail closes the goal at (2, 1) and is gone. The goal at (3, 1) is still open and only
    // the egg remains, which cannot be swiped.
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    EXPECT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::DEATH);
    EXPECT_TRUE(MenuIs<Game::UI::Death::DeathMenu>(game));
    EXPECT_EQ(game.At(1, 2).GetEgg()->transform().LocalScale(), glm::vec3(1.0f));
}

TEST(LevelMovement, TheLastMoveOfTheBudgetWithoutCompletionIsOutOfMoves) {
    SceneFixture game({"s . G", "1,1,E", 0});
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    EXPECT_EQ(game.Driver().GetLastJudgedPhase(), LevelPhase::OUT_OF_MOVES);
    EXPECT_TRUE(MenuIs<Game::UI::OutOfMoves::OutOfMovesMenu>(game));
    EXPECT_TRUE(Heard(game, "outOfMoves"));
    // This swipe would reach the goal, but the single move of the budget is spent and the level is
    // over.
    EXPECT_EQ(game.Driver().CheckSwipe(&game.At(2, 1), &game.At(3, 1)), SwipeRefusal::LEVEL_OVER);
}

TEST(LevelMovement, PlaysEachLegSoundOnceAsTheLegStarts) {
    SceneFixture game({"s . G", "", 0});
    game.Swipe(1, 1, Direction::EAST());
    game.Settle();
    const auto& sounds = game.Sounds();
    // Counting, and not just searching, catches a clip that is started again on later frames of
    // the same leg.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "walkSnail"), 1);
}

}  // namespace
