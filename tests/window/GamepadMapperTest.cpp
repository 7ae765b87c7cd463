// What a game controller's buttons and stick become: made-up controller events in, key changes
// out, with two controllers and one that goes away while it holds keys.
#include "platform/sdl/GamepadMapper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::KeyCode;
using Engine::Sdl::GamepadMapper;
using Engine::Sdl::PadAxis;
using Engine::Sdl::PadButton;
using Engine::Sdl::PadKeyChange;
using Kind = PadKeyChange::Kind;
using Changes = std::vector<PadKeyChange>;

// Sends button and stick events, tagged with a controller number, to a mapper and compares the key
// changes each call returns. A press is reported when a key gets its first holder and a release
// when it loses its last, so many calls return an empty list. The mapper remembers what is held
// between calls, which makes the order of the lines in a test matter.
TEST(GamepadMapper, ButtonsAreTheirKeysAndBIsTheBackKey) {
    GamepadMapper pads;
    struct Case {
        PadButton button;
        KeyCode key;
    };
    for (const Case c :
         {Case{PadButton::A, KeyCode::GAMEPAD_A}, Case{PadButton::B, KeyCode::ESCAPE},
          Case{PadButton::X, KeyCode::GAMEPAD_X}, Case{PadButton::Y, KeyCode::GAMEPAD_Y},
          Case{PadButton::START, KeyCode::GAMEPAD_START},
          Case{PadButton::DPAD_UP, KeyCode::GAMEPAD_UP},
          Case{PadButton::DPAD_DOWN, KeyCode::GAMEPAD_DOWN},
          Case{PadButton::DPAD_LEFT, KeyCode::GAMEPAD_LEFT},
          Case{PadButton::DPAD_RIGHT, KeyCode::GAMEPAD_RIGHT}}) {
        EXPECT_EQ(pads.Button(1, c.button, true), (Changes{{c.key, Kind::DOWN}}));
        EXPECT_EQ(pads.Button(1, c.button, false), (Changes{{c.key, Kind::UP}}));
    }
    EXPECT_TRUE(pads.Button(1, PadButton::OTHER, true).empty());
    // The loop already let go of A, so there is nothing to report.
    EXPECT_TRUE(pads.Button(1, PadButton::A, false).empty()) << "a release of nothing held";
}

TEST(GamepadMapper, TheStickHoldsAWayPastHalfAndLetsGoUnderAThird) {
    GamepadMapper pads;
    EXPECT_TRUE(pads.Axis(1, PadAxis::LEFT_X, 0.45f).empty());
    EXPECT_EQ(pads.Axis(1, PadAxis::LEFT_X, 0.6f), (Changes{{KeyCode::GAMEPAD_RIGHT, Kind::DOWN}}));
    // 0.45 was too little to press the key, yet 0.4 is enough to keep it held: pressing and
    // letting go have separate limits.
    EXPECT_TRUE(pads.Axis(1, PadAxis::LEFT_X, 0.4f).empty()) << "no flicker at the edge";
    EXPECT_EQ(pads.Axis(1, PadAxis::LEFT_X, 0.2f), (Changes{{KeyCode::GAMEPAD_RIGHT, Kind::UP}}));
    // y grows downwards; the stronger axis wins; turning from one way to another lets go first.
    EXPECT_EQ(pads.Axis(1, PadAxis::LEFT_Y, -0.9f), (Changes{{KeyCode::GAMEPAD_UP, Kind::DOWN}}));
    // The mapper still has y at -0.9 from the line before, so x wins by just 0.05.
    EXPECT_EQ(pads.Axis(1, PadAxis::LEFT_X, -0.95f),
              (Changes{{KeyCode::GAMEPAD_UP, Kind::UP}, {KeyCode::GAMEPAD_LEFT, Kind::DOWN}}));
    EXPECT_TRUE(pads.Axis(1, PadAxis::OTHER, 1.0f).empty());
}

TEST(GamepadMapper, AKeyHeldByTheDpadAndTheStickIsLetGoWhenBothAre) {
    GamepadMapper pads;
    EXPECT_EQ(pads.Button(1, PadButton::DPAD_DOWN, true),
              (Changes{{KeyCode::GAMEPAD_DOWN, Kind::DOWN}}));
    // The stick becomes a second holder of a key that is already down, so nothing changes until
    // both have let go.
    EXPECT_TRUE(pads.Axis(1, PadAxis::LEFT_Y, 1.0f).empty());
    EXPECT_TRUE(pads.Button(1, PadButton::DPAD_DOWN, false).empty());
    EXPECT_EQ(pads.Axis(1, PadAxis::LEFT_Y, 0.0f), (Changes{{KeyCode::GAMEPAD_DOWN, Kind::UP}}));
}

TEST(GamepadMapper, AControllerThatGoesAwayLosesItsKeysWithoutReleasingThem) {
    GamepadMapper pads;
    pads.Button(1, PadButton::A, true);
    pads.Axis(1, PadAxis::LEFT_X, -1.0f);
    pads.Button(2, PadButton::A, true);  // a second controller holds A too
    // A is missing here because controller 2 still holds it. The stick's key comes back as LOST,
    // not UP, so the receiver can tell it from a real release.
    EXPECT_EQ(pads.Removed(1), (Changes{{KeyCode::GAMEPAD_LEFT, Kind::LOST}}));
    EXPECT_TRUE(pads.Removed(1).empty());
    EXPECT_EQ(pads.Button(2, PadButton::A, false), (Changes{{KeyCode::GAMEPAD_A, Kind::UP}}));
    // Plugged in again, its stick starts from rest.
    EXPECT_EQ(pads.Axis(1, PadAxis::LEFT_Y, 0.8f), (Changes{{KeyCode::GAMEPAD_DOWN, Kind::DOWN}}));
}

}  // namespace
