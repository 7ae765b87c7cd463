/*
 * Drives the input plane of a whole scene with presses, drags and releases in board coordinates,
 * and checks what the input manager makes of them. A press on a creature selects it, a long enough
 * drag or release turns the selection into a move for the driver, and further input is blocked
 * until that move has settled. Gestures take effect when a frame runs, so tests step frames before
 * looking at the state and call Settle before looking at the board. The last test follows the
 * solution log as moves are made and undone.
 */
#include "play/InputManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Character.h"
#include "foundation/ScaleAnimation.h"
#include "play/GameLogs.h"
#include "support/SceneFixture.h"

namespace {

using Game::Slots::InputManager;
using TestSupport::SceneFixture;
using Tolvik::Data::Spatial::Direction;

// Counts over everything the scene has played since it was built, so a test with earlier presses
// has to compare against a count taken beforehand.
int Heard(const SceneFixture& game, const std::string& clip) {
    const auto& sounds = game.Sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
}

// The press lands off the cell's centre, at 2.1, 0.9, yet the marker stands exactly on 2, 1. The
// release is only 0.05 from the press, well under the 0.2 a release needs, so no move starts.
TEST(InputManager, APressSelectsWithMarkerAndSoundAndAReleaseBeforeFiringDropsIt) {
    SceneFixture game({". s .", "", 0});
    game.Press({2.1f, 0.0f, 0.9f});
    game.Frames(1);
    EXPECT_EQ(game.Input().GetState(), InputManager::State::SWIPING);
    ASSERT_NE(game.Input().GetCurrentSelection(), nullptr);
    EXPECT_EQ(game.Input().GetCurrentSelection()->transform().Position(), glm::vec3(2, 0, 1));
    EXPECT_EQ(Heard(game, "characterSelected"), 1);

    // The reference outlives the selection on purpose: the manager lets go of the marker at once,
    // while the object itself lives on until its animation ends, and then the reference turns
    // false.
    Engine::Ref<Engine::GameObject> marker = game.Input().GetCurrentSelection();
    game.Release({2.15f, 0.0f, 0.9f});
    game.Frames(1);
    EXPECT_EQ(game.Input().GetState(), InputManager::State::IDLE);
    EXPECT_EQ(game.Input().GetCurrentSelection(), nullptr);
    EXPECT_EQ(game.Driver().GetCurrentMove(), nullptr);
    game.Frames(30);
    EXPECT_FALSE(marker) << "the marker shrinks away and is removed";
}

// The drag covers a whole cell, far past the threshold, so the missing selection is all that keeps
// a move from starting.
TEST(InputManager, APressAwayFromEveryCreatureSelectsNothing) {
    SceneFixture game({". s .", "", 0});
    game.Press({3.0f, 0.0f, 1.0f});
    game.Drag({3.0f, 0.0f, 2.0f});
    game.Frames(1);
    EXPECT_EQ(game.Input().GetState(), InputManager::State::IDLE);
    EXPECT_EQ(game.Input().GetCurrentSelection(), nullptr);
    EXPECT_EQ(game.Driver().GetCurrentMove(), nullptr);
}

struct GestureCase {
    const char* name;
    glm::vec3 drag;
    glm::vec3 release;
    bool releaseOnSurface;
    int toX, toZ;  // where the snail from (2, 2) ends; (2, 2) when nothing fired
};

// Press, drag and release are all sent before a single frame runs, so the manager has to handle
// them in order within it. The snail stands in the middle of a 3 by 3 board, with a free cell on
// every side, so its final cell tells which way it went.
class Gesture : public testing::TestWithParam<GestureCase> {};

// Thresholds: move 0.35 for a drag, up 0.2 for a release.
TEST_P(Gesture, FiresOnceInTheDominantDirection) {
    const GestureCase& c = GetParam();
    SceneFixture game({R"(
        . . .
        . s .
        . . .
    )",
                       "", 0},
                      Direction::SOUTH());
    game.Press({2.0f, 0.0f, 2.0f});
    game.Drag(c.drag);
    game.Release(c.release, c.releaseOnSurface);
    game.Frames(1);
    game.Settle();
    EXPECT_TRUE(game.At(c.toX, c.toZ).HasCharacter());
}

// Distances are from the press at 2, 2. A drag of 0.4 passes 0.35 and fires at once; 0.3 is too
// short for that but passes 0.2 on release; 0.1 passes neither. On the exact diagonal both axes
// give 0.5 and the tie goes to z. In the last case 1.7 is 0.3 to the south; had the release point
// 9, 9 counted, the snail would have gone north.
INSTANTIATE_TEST_SUITE_P(
    Swipes, Gesture,
    testing::Values(
        GestureCase{"DragPastTheMoveThreshold", {2.4f, 0, 2.0f}, {2.4f, 0, 2.0f}, true, 3, 2},
        GestureCase{"ExactDiagonalGoesNorth", {2.5f, 0, 2.5f}, {2.5f, 0, 2.5f}, true, 2, 3},
        GestureCase{"ShortDragFiresOnRelease", {1.7f, 0, 2.0f}, {1.7f, 0, 2.0f}, true, 1, 2},
        GestureCase{"TooShortForEither", {2.1f, 0, 2.0f}, {2.1f, 0, 2.0f}, true, 2, 2},
        // Off the surface, the release counts where the pointer was last seen on it.
        GestureCase{"ReleaseOffTheSurface", {2.0f, 0, 1.7f}, {9.0f, 0, 9.0f}, false, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputManager, WhileAMovePlaysPressesAreIgnoredAndTheMenuButtonsAreOff) {
    SceneFixture game({R"(
        l . . .
        s . . G
    )",
                       "", 0});
    game.Swipe(1, 1, Direction::EAST());
    ASSERT_EQ(game.Input().GetState(), InputManager::State::BLOCKED);
    EXPECT_FALSE(game.Menu().AllButtonsEnabled());
    // Taken after the first swipe, whose own press has already played the sound once.
    const int selections = Heard(game, "characterSelected");
    game.Swipe(1, 2, Direction::EAST());
    EXPECT_EQ(game.Input().GetState(), InputManager::State::BLOCKED);
    EXPECT_EQ(Heard(game, "characterSelected"), selections);
    game.Settle();
    EXPECT_TRUE(game.At(1, 2).HasCharacter()) << "the ladybug never moved";
    EXPECT_TRUE(game.Menu().AllButtonsEnabled());
    EXPECT_EQ(game.Input().GetState(), InputManager::State::IDLE);
}

// The snail starts facing north, so ending up facing east shows that the bump was played as a
// turn, although it does not count as a move. Directions are compared by address, as shared
// objects.
TEST(InputManager, ABumpIntoAWallStillReachesTheDriver) {
    SceneFixture game({"s|. G", "", 0}, Direction::NORTH());
    game.Swipe(1, 1, Direction::EAST());
    ASSERT_NE(game.Driver().GetCurrentMove(), nullptr);
    EXPECT_FALSE(game.Driver().GetCurrentMove()->CountsAsMove());
    game.Settle();
    EXPECT_EQ(&game.At(1, 1).GetCharacter()->GetDirection(), &Direction::EAST());
}

TEST(InputManager, TheSolutionLogRecordsCountedMovesAndDropsUndoneOnes) {
    // The switch is global to the program, so it is put back at the end. The checks in between are
    // expectations that do not stop the test, which lets a failed one still reach the reset.
    Game::Constants::GameLogs::SOLUTION = true;
    SceneFixture game({R"(
        . . . .
        s|. . G
    )",
                       "", 0});
    std::vector<std::string> logged;
    game.Input().solutionLog = [&](const std::string& line) { logged.push_back(line); };
    game.Swipe(1, 1, Direction::EAST());  // a bump: does not count
    game.Settle();
    game.Swipe(1, 1, Direction::NORTH());
    game.Settle();
    game.Swipe(1, 2, Direction::EAST());
    game.Settle();
    EXPECT_EQ(game.Input().solutionString, "1,1,N 1,2,E");
    // Each undo takes the last entry off together with its separating space, until the string is
    // empty. The bump left no entry, so two undos are enough.
    game.Undo().Undo();
    EXPECT_EQ(game.Input().solutionString, "1,1,N");
    game.Undo().Undo();
    EXPECT_EQ(game.Input().solutionString, "");
    Game::Constants::GameLogs::SOLUTION = false;
    EXPECT_TRUE(logged.empty());
}

}  // namespace
