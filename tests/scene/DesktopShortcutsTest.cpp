/*
 * Plays small boards in the game scene and presses keys and controller buttons, checking that
 * undo, restart, next level, hints and back act only where the screen of the moment allows them. A
 * Keys object owns the scene: it queues key events and swipes, then draws frames, and the tests
 * read back the screen, the level in play and the board. Queued events need those frames to take
 * effect, so checks come after them.
 */
#include "app/DesktopShortcuts.h"

#include <gtest/gtest.h>

#include "board/LevelWriter.h"
#include "platform/Application.h"
#include "support/SceneFixture.h"
#include "ui/HintChoices.h"
#include "ui/HintPanel.h"

namespace {

using App::DesktopShortcuts;
using Engine::KeyCode;
using Screen = DesktopShortcuts::Screen;
using TestSupport::SceneFixture;
using Tolvik::Data::Spatial::Direction;

// The game scene with the desktop keys on it, as the window has it.
class Keys {
  public:
    // The second level goes into the resources before a test can ask for it. Its default board has
    // the snail on 2,1, while the first boards of the next-level tests start it on 1,1, so its
    // place shows which board is up.
    explicit Keys(const TestSupport::SceneLevel& level, const char* secondLevel = ". s G")
        : game(level) {
        auto blueprint = TestSupport::BlueprintFromPicture(secondLevel);
        game.resources->Add("Levels/1/2", Game::Levels::LevelWriter::Write(blueprint));
        shortcuts = game.parts.shortcuts.Get();
        game.Frames(1);
    }
    // The application's state is static and outlives the game, so it is reset here before the next
    // test.
    ~Keys() { Engine::Application::Reset(); }

    // Down and up fall in separate frames, so the game sees one whole press and the same key can
    // be pressed again right away.
    void Press(KeyCode key) {
        game.scene.GetInput().QueueKey(key, true);
        game.Frames(1);
        game.scene.GetInput().QueueKey(key, false);
        game.Frames(1);
    }
    void Play(int x, int z, const Direction& direction) {
        game.Swipe(x, z, direction);
        game.Settle();
        game.Frames(1);
    }
    // True for any creature on the cell; the boards here hold only a snail.
    bool SnailOn(int x, int z) const { return game.At(x, z).HasCharacter(); }
    Screen On() const { return shortcuts->CurrentScreen(); }
    const Tolvik::Levels::Core::LevelId& Level() const { return game.parts.currentLevel->id; }

    SceneFixture game;
    DesktopShortcuts* shortcuts = nullptr;
};

TEST(DesktopShortcuts, UndoTakesBackTheLastMoveWithEveryKeyButNotBeforeAMove) {
    for (const KeyCode key : {KeyCode::Z, KeyCode::U, KeyCode::GAMEPAD_X}) {
        Keys keys({"s . . . G", "", 0});
        keys.Press(key);  // nothing to undo yet
        EXPECT_TRUE(keys.SnailOn(1, 1));
        keys.Play(1, 1, Direction::EAST());
        ASSERT_TRUE(keys.SnailOn(2, 1));
        // Read after the move, so the undo must give back exactly one.
        const int movesLeft = keys.game.Menu().GetMovesLeft();
        keys.Press(key);
        EXPECT_TRUE(keys.SnailOn(1, 1));
        EXPECT_EQ(keys.game.Menu().GetMovesLeft(), movesLeft + 1);
    }
}

TEST(DesktopShortcuts, UndoWaitsWhileAMovePlays) {
    Keys keys({"s . . . G", "", 0});
    keys.game.Swipe(1, 1, Direction::EAST());
    ASSERT_NE(keys.game.Driver().GetCurrentMove(), nullptr);
    // Calls the shortcuts directly, without drawing a frame, so the move is still playing and the
    // return value shows that the key was not taken. The snail on 2,1 afterwards shows that the
    // undo was not kept for later either.
    EXPECT_FALSE(keys.shortcuts->Press(KeyCode::Z));
    keys.game.Settle();
    EXPECT_TRUE(keys.SnailOn(2, 1));
}

// Undo takes back only the fall: the snail returns to 1,1, where the first move left it, and not
// to its start on 2,1.
TEST(DesktopShortcuts, AfterAFallUndoBringsTheBoardBackAndPlayGoesOn) {
    Keys keys({". s . G", "", 0});
    keys.Play(2, 1, Direction::WEST());
    keys.Play(1, 1, Direction::WEST());  // off the board
    ASSERT_EQ(keys.On(), Screen::FELL);
    keys.Press(KeyCode::Z);
    EXPECT_EQ(keys.On(), Screen::PLAYING);
    EXPECT_TRUE(keys.SnailOn(1, 1));
    keys.Play(1, 1, Direction::EAST());  // the swipe input takes swipes again
    EXPECT_TRUE(keys.SnailOn(2, 1));
}

TEST(DesktopShortcuts, RestartGivesTheFullBudgetOnceThereIsSomethingToRestart) {
    Keys keys({"s . . G", "1,1,E", 0});  // a budget of one move
    keys.Press(KeyCode::R);
    EXPECT_EQ(keys.game.parts.currentLevel->restarts, 0) << "nothing to restart at the start";
    keys.Play(1, 1, Direction::EAST());
    ASSERT_EQ(keys.On(), Screen::OUT_OF_MOVES);
    keys.Press(KeyCode::R);
    EXPECT_EQ(keys.On(), Screen::PLAYING);
    EXPECT_TRUE(keys.SnailOn(1, 1));
    EXPECT_EQ(keys.game.Menu().GetMovesLeft(), 1);
    EXPECT_EQ(keys.game.parts.currentLevel->restarts, 1);
    keys.Play(1, 1, Direction::EAST());
    EXPECT_TRUE(keys.SnailOn(2, 1)) << "the restarted level plays";
}

TEST(DesktopShortcuts, AControllersYRestartsAsRDoes) {
    Keys keys({"s . . G", "1,1,E", 0});
    keys.Play(1, 1, Direction::EAST());
    ASSERT_EQ(keys.On(), Screen::OUT_OF_MOVES);
    keys.Press(KeyCode::GAMEPAD_Y);
    EXPECT_EQ(keys.On(), Screen::PLAYING);
    EXPECT_TRUE(keys.SnailOn(1, 1));
}

// Each round spends the one move and restarts. The first two restarts lead back to the board, or
// the next swipe could not run out of moves again; the third brings the offer. Restarting from the
// offer is not counted again, so the total stays 3.
TEST(DesktopShortcuts, RestartingOftenOffersTheSkipAndRestartThereGoesStraightOn) {
    Keys keys({"s . . G", "1,1,E", 0});
    for (int restart = 1; restart <= 3; ++restart) {
        keys.Play(1, 1, Direction::EAST());
        ASSERT_EQ(keys.On(), Screen::OUT_OF_MOVES);
        keys.Press(KeyCode::R);
    }
    ASSERT_EQ(keys.On(), Screen::SKIP_OFFER) << "the third restart of a level never completed";
    keys.Press(KeyCode::R);
    EXPECT_EQ(keys.On(), Screen::PLAYING);
    EXPECT_TRUE(keys.SnailOn(1, 1));
    EXPECT_EQ(keys.game.parts.currentLevel->restarts, 3);
}

TEST(DesktopShortcuts, NextLevelOnlyOnceCompleted) {
    Keys keys({"s G", "1,1,E", 0});
    keys.Press(KeyCode::N);
    EXPECT_EQ(keys.Level(), Tolvik::Levels::Core::LevelId(1, 1));
    keys.Play(1, 1, Direction::EAST());
    ASSERT_EQ(keys.On(), Screen::COMPLETED);
    keys.Press(KeyCode::N);
    EXPECT_EQ(keys.Level(), Tolvik::Levels::Core::LevelId(1, 2));
    EXPECT_EQ(keys.On(), Screen::PLAYING);
    EXPECT_TRUE(keys.SnailOn(2, 1)) << "the board of level 1-2";
}

// Level 1-2 is in the resources here too, yet completing 1-1 completes the pack, so the pack's end
// comes from the values given with the level and not from which levels exist. Going on leads to
// 2-1 with its snail on 2,1, or back to 1-1 with it on 1,1.
TEST(DesktopShortcuts, AfterAPackNextGoesIntoTheNextPackOrPlaysTheLastPacksLastLevelAgain) {
    for (const bool secondPack : {true, false}) {
        SCOPED_TRACE(secondPack ? "another pack" : "the last pack");
        Keys keys({"s G", "1,1,E", 0, 1, secondPack});
        keys.game.resources->Add("Levels/2/1", Game::Levels::LevelWriter::Write(
                                                   TestSupport::BlueprintFromPicture(". s G")));
        keys.Play(1, 1, Direction::EAST());
        ASSERT_EQ(keys.On(), Screen::PACK_COMPLETED);
        keys.Press(KeyCode::N);
        EXPECT_EQ(keys.On(), Screen::PLAYING);
        EXPECT_EQ(keys.Level(), Tolvik::Levels::Core::LevelId(secondPack ? 2 : 1, 1));
        EXPECT_TRUE(keys.SnailOn(secondPack ? 2 : 1, 1));
    }
}

TEST(DesktopShortcuts, EnterPressesTheMainButtonAndACompletionWaitsForIt) {
    Keys keys({"s G", "1,1,E", 0});
    keys.Play(1, 1, Direction::EAST());
    ASSERT_EQ(keys.On(), Screen::COMPLETED);
    keys.game.Frames(200);
    EXPECT_EQ(keys.On(), Screen::COMPLETED) << "the menu waits for the player";
    keys.Press(KeyCode::RETURN);
    EXPECT_EQ(keys.Level(), Tolvik::Levels::Core::LevelId(1, 2));
    EXPECT_EQ(keys.On(), Screen::PLAYING);
}

TEST(DesktopShortcuts, HOpensTheHintChoicesWhileAHintIsOffered) {
    Keys keys({"s . G", "1,1,E 2,1,E", 0});
    auto& choices = *keys.game.parts.gameMenu->hintPanel->hintChoices;
    ASSERT_TRUE(keys.game.Menu().IsHintOffered());
    keys.Press(KeyCode::H);
    EXPECT_TRUE(choices.IsVisible());
    // A second press closes the choices again, so the key works as a toggle.
    keys.Press(KeyCode::H);
    EXPECT_FALSE(choices.IsVisible());

    Keys unsolved({"s . G", "", 0});  // no solution: no hint is ever offered
    unsolved.Press(KeyCode::H);
    EXPECT_FALSE(unsolved.game.parts.gameMenu->hintPanel->hintChoices->IsVisible());
}

TEST(DesktopShortcuts, EscapeIsTheBackKeyOfTheMenuOnScreenAndNeverQuits) {
    Keys keys({"s . G", "", 0});
    // There is no cell west of 1,1, so a single swipe makes the snail fall.
    keys.Play(1, 1, Direction::WEST());
    ASSERT_EQ(keys.On(), Screen::FELL);
    keys.Press(KeyCode::ESCAPE);  // the death menu's back button: undo
    EXPECT_EQ(keys.On(), Screen::PLAYING);
    EXPECT_TRUE(keys.SnailOn(1, 1));
    keys.Press(KeyCode::ESCAPE);  // the in-game menu's: the main menu, which has no screen yet
    EXPECT_EQ(keys.On(), Screen::PLAYING);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

}  // namespace
