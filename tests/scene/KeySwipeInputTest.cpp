// Playing the board with keys and a controller: the selection in reading order with its marker,
// swipes the way the arrows point on screen, and the same road as the mouse's swipes.
#include "play/KeySwipeInput.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "play/InputManager.h"
#include "support/SceneFixture.h"

namespace {

using Engine::KeyCode;
using Game::Slots::InputManager;
using Game::Slots::KeySwipeInput;
using TestSupport::SceneFixture;

class Keys : public testing::Test {
  protected:
    void SetUp() override { Engine::Screen::SetResolution(540, 960); }

    static KeySwipeInput& Board(SceneFixture& game) { return *game.parts.keySwipeInput; }

    // A key pressed and let go within one frame.
    static void Tap(SceneFixture& game, KeyCode key) {
        game.scene.GetInput().QueueKey(key, true);
        game.scene.GetInput().QueueKey(key, false);
        game.Frames(1);
    }
    static void Hold(SceneFixture& game, KeyCode key, bool down) {
        game.scene.GetInput().QueueKey(key, down);
        game.Frames(1);
    }
    // The frame that takes the swipe's pointer events, then until the move has settled.
    static void Play(SceneFixture& game) {
        game.Frames(1);
        game.Settle();
    }
    static std::string Selected(SceneFixture& game) {
        const Game::Slots::Slot* slot = Board(game).GetSelectedSlot();
        return slot == nullptr ? "none" : std::to_string(slot->x) + "," + std::to_string(slot->z);
    }
    // Where the marker stands, or "none".
    static std::string Marker(SceneFixture& game) {
        const Engine::GameObject* marker = Board(game).GetMarker();
        if (marker == nullptr) {
            return "none";
        }
        const glm::vec3 at = marker->transform().Position();
        return std::to_string(static_cast<int>(at.x)) + "," +
               std::to_string(static_cast<int>(at.z));
    }
};

// On the game's diagonal view the screen's rows are the lines of x + z: 3,3 at the top, then
// 1,3, 2,2 and 3,1 from the left, then 1,1.
constexpr const char* FIVE = R"(
    s . s
    . s .
    s . s
)";

TEST_F(Keys, TabStepsThroughTheCreaturesInReadingOrderAndShiftTabBack) {
    SceneFixture game({FIVE, "", 0});
    EXPECT_EQ(Selected(game), "none");
    EXPECT_EQ(Marker(game), "none");
    std::string order;
    for (int i = 0; i < 6; ++i) {
        Tap(game, KeyCode::TAB);
        order += Selected(game) + " ";
        EXPECT_EQ(Marker(game), Selected(game));
    }
    EXPECT_EQ(order, "3,3 1,3 2,2 3,1 1,1 3,3 ");
    game.scene.GetInput().QueueKey(KeyCode::LEFT_SHIFT, true);
    Tap(game, KeyCode::TAB);
    EXPECT_EQ(Selected(game), "1,1");
    Tap(game, KeyCode::TAB);
    EXPECT_EQ(Selected(game), "3,1");
    game.scene.GetInput().QueueKey(KeyCode::LEFT_SHIFT, false);
    Tap(game, KeyCode::TAB);
    EXPECT_EQ(Selected(game), "1,1");
}

TEST_F(Keys, NumberKeysPickByPlaceInReadingOrder) {
    SceneFixture game({FIVE, "", 0});
    Tap(game, KeyCode::ALPHA3);
    EXPECT_EQ(Selected(game), "2,2");
    EXPECT_EQ(Marker(game), "2,2");
    Tap(game, KeyCode::ALPHA1);
    EXPECT_EQ(Selected(game), "3,3");
    Tap(game, KeyCode::ALPHA9);  // there is no ninth: the selection stays
    EXPECT_EQ(Selected(game), "3,3");
    EXPECT_EQ(Marker(game), "3,3");
}

TEST_F(Keys, AnArrowSwipesTheSelectedCreatureTheWayItIsDrawnAndTheMarkerFollowsIt) {
    SceneFixture game({R"(
        . . . .
        s . . G
    )",
                       "", 0});
    Tap(game, KeyCode::RIGHT_ARROW);  // the first arrow only shows the selection
    EXPECT_EQ(Selected(game), "1,1");
    EXPECT_TRUE(game.At(1, 1).HasCharacter());

    Tap(game, KeyCode::RIGHT_ARROW);  // east, drawn up and to the right
    game.Frames(1);
    EXPECT_EQ(game.Input().GetState(), InputManager::State::BLOCKED);
    EXPECT_EQ(Marker(game), "none") << "no marker while the move plays";
    game.Settle();
    EXPECT_TRUE(game.At(2, 1).HasCharacter());
    game.Frames(1);
    EXPECT_EQ(Selected(game), "2,1");
    EXPECT_EQ(Marker(game), "2,1");

    Tap(game, KeyCode::W);  // north, up and to the left
    Play(game);
    EXPECT_TRUE(game.At(2, 2).HasCharacter());
    game.Undo().Undo();
    game.Frames(2);
    EXPECT_TRUE(game.At(2, 1).HasCharacter());
    EXPECT_EQ(Selected(game), "2,1");
}

TEST_F(Keys, ARefusedKeySwipeKeepsTheSelectionAsTheMouseWouldBeRefused) {
    // The tutorial forces the snail's move; the ladybug's swipe is refused.
    SceneFixture game({R"(
        l . . .
        s . . G
    )",
                       "1,1,E", 1});
    Tap(game, KeyCode::TAB);
    ASSERT_EQ(Selected(game), "1,2");
    Tap(game, KeyCode::RIGHT_ARROW);
    Play(game);
    EXPECT_TRUE(game.At(1, 2).HasCharacter());
    EXPECT_EQ(game.Input().GetState(), InputManager::State::IDLE);
    EXPECT_EQ(Marker(game), "1,2");
    // Off the board's edge: no neighbour, refused the same way.
    Tap(game, KeyCode::LEFT_ARROW);
    Play(game);
    EXPECT_TRUE(game.At(1, 2).HasCharacter());
    EXPECT_EQ(game.Menu().GetMovesLeft(), 1);
}

TEST_F(Keys, AMousePressPutsTheSelectionAwayAndKeysBringItBack) {
    SceneFixture game({FIVE, "", 0});
    Tap(game, KeyCode::TAB);
    ASSERT_EQ(Marker(game), "3,3");
    game.Press({2.0f, 0.0f, 2.0f});
    game.Frames(1);
    EXPECT_FALSE(Board(game).IsActive());
    EXPECT_EQ(Marker(game), "none");
    game.Release({2.0f, 0.0f, 2.0f});
    game.Frames(1);
    Tap(game, KeyCode::TAB);
    EXPECT_EQ(Marker(game), "3,3");
}

TEST_F(Keys, WhenTheSelectedCreatureSinksTheNextInOrderTakesOver) {
    SceneFixture game({R"(
        s . . G
        s . G .
    )",
                       "", 0});
    Tap(game, KeyCode::ALPHA2);
    ASSERT_EQ(Selected(game), "1,1");
    Tap(game, KeyCode::D);  // east: the snail walks one cell
    Play(game);
    Tap(game, KeyCode::D);  // and into the goal
    Play(game);
    game.Frames(60);
    EXPECT_FALSE(game.At(3, 1).HasCharacter());
    EXPECT_EQ(Selected(game), "1,2");
}

TEST_F(Keys, APadTapMovesTheSelectionThatWayOnScreen) {
    SceneFixture game({FIVE, "", 0});
    Tap(game, KeyCode::GAMEPAD_DOWN);  // the first touch shows the selection
    EXPECT_EQ(Selected(game), "3,3");
    Tap(game, KeyCode::GAMEPAD_DOWN);
    EXPECT_EQ(Selected(game), "2,2");
    Tap(game, KeyCode::GAMEPAD_LEFT);
    EXPECT_EQ(Selected(game), "1,3");
    Tap(game, KeyCode::GAMEPAD_LEFT);  // nothing further left
    EXPECT_EQ(Selected(game), "1,3");
    EXPECT_TRUE(game.At(1, 3).HasCharacter());
}

TEST_F(Keys, AWithAWayHeldSwipesThatWayAndTheSelectionStays) {
    SceneFixture game({R"(
        . . . .
        s . s G
    )",
                       "", 0});
    Tap(game, KeyCode::GAMEPAD_A);  // shows the selection
    ASSERT_EQ(Selected(game), "3,1");
    Tap(game, KeyCode::GAMEPAD_LEFT);  // a tap: on to the snail drawn to the left
    ASSERT_EQ(Selected(game), "1,1");
    Hold(game, KeyCode::GAMEPAD_UP, true);
    Tap(game, KeyCode::GAMEPAD_A);  // north, as up means on this view
    Hold(game, KeyCode::GAMEPAD_UP, false);
    game.Settle();
    EXPECT_TRUE(game.At(1, 2).HasCharacter());
    game.Frames(1);
    EXPECT_EQ(Selected(game), "1,2") << "letting go after A moves no selection";

    Tap(game, KeyCode::GAMEPAD_A);  // A alone: the way last held, north again
    Play(game);
    EXPECT_FALSE(game.At(1, 2).HasCharacter());
}

TEST_F(Keys, APadThatGoesAwayWhileHeldChangesNothing) {
    SceneFixture game({FIVE, "", 0});
    Tap(game, KeyCode::TAB);
    ASSERT_EQ(Selected(game), "3,3");
    Hold(game, KeyCode::GAMEPAD_DOWN, true);
    game.scene.GetInput().QueueKeyLost(KeyCode::GAMEPAD_DOWN);
    game.Frames(3);
    EXPECT_EQ(Selected(game), "3,3");
    EXPECT_EQ(Marker(game), "3,3");
    EXPECT_FALSE(game.scene.GetInput().GetKey(KeyCode::GAMEPAD_DOWN));
    Tap(game, KeyCode::GAMEPAD_DOWN);  // a new pad plays on
    EXPECT_EQ(Selected(game), "2,2");
}

}  // namespace
