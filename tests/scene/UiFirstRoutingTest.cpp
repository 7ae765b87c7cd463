// The pointer meets the user interface before the board: a press on a button drawn over a
// creature moves nothing, and the same swipe beside the button moves it.
#include <gtest/gtest.h>

#include "app/UiTemplates.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "support/SceneFixture.h"

namespace {

using Engine::PointerPhase;
using TestSupport::SceneFixture;

class UiFirst : public testing::Test {
  protected:
    UiFirst() : game(TestSupport::SceneLevel{". s . .\n. . . .", "", 0}) {}

    glm::vec2 ScreenOf(int x, int z) const {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(
            {static_cast<float>(x), 0.0f, static_cast<float>(z)}));
    }
    // A button on the in-game menu, centred where a cell is drawn.
    Engine::Button& ButtonOver(int x, int z) {
        Engine::Canvas& canvas = *game.scene.Find("Canvas")->GetComponent<Engine::Canvas>();
        const glm::vec2 screen(static_cast<float>(Engine::Screen::Width()),
                               static_cast<float>(Engine::Screen::Height()));
        const glm::vec2 at = (ScreenOf(x, z) - screen * 0.5f) / canvas.ScaleFactor();
        Engine::GameObject& object =
            App::Ui::Placed(*game.parts.gameMenu->gameObject(), "Over The Board", {0.5f, 0.5f},
                            {160.0f, 160.0f}, at, {0.5f, 0.5f});
        object.AddComponent<Engine::Image>();
        auto* button = object.AddComponent<Engine::Button>();
        button->onClick.Add([this] { ++clicks; });
        return *button;
    }
    void Swipe(glm::vec2 from, glm::vec2 to) {
        Engine::Input& input = game.scene.GetInput();
        input.QueuePointer({PointerPhase::DOWN, 0, from});
        input.QueuePointer({PointerPhase::DRAG, 0, (from + to) * 0.5f});
        input.QueuePointer({PointerPhase::DRAG, 0, to});
        input.QueuePointer({PointerPhase::UP, 0, to});
        game.Frames(1);
        game.Settle();
    }
    bool SnailAt(int x, int z) const { return game.At(x, z).HasCharacter(); }

    SceneFixture game;
    int clicks = 0;
};

TEST_F(UiFirst, APressOnAButtonOverTheBoardMovesNoCreature) {
    ASSERT_TRUE(SnailAt(2, 2));
    Engine::Button& button = ButtonOver(2, 2);
    game.Frames(1);
    // A swipe that starts on the button: the button has the pointer, the board never sees it.
    Swipe(ScreenOf(2, 2), ScreenOf(3, 2));
    EXPECT_TRUE(SnailAt(2, 2));
    EXPECT_EQ(clicks, 0);  // it left the button before the release
    // A tap on it clicks it, and still moves nothing.
    Swipe(ScreenOf(2, 2), ScreenOf(2, 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(SnailAt(2, 2));
    // With the button hidden, the same swipe reaches the board.
    button.transform().SetLocalScale(glm::vec3(0.0f));
    Swipe(ScreenOf(2, 2), ScreenOf(3, 2));
    EXPECT_FALSE(SnailAt(2, 2));
    EXPECT_TRUE(SnailAt(3, 2));
}

TEST_F(UiFirst, ASwipeBesideTheButtonReachesTheBoard) {
    ButtonOver(4, 1);
    game.Frames(1);
    Swipe(ScreenOf(2, 2), ScreenOf(2, 1));
    EXPECT_TRUE(SnailAt(2, 1));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
