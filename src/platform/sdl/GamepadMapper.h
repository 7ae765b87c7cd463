// What a game controller's buttons and left stick mean to the game, as key presses; kept apart
// from SDL so it can be tried with made-up events.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/Input.h"

namespace Engine::Sdl {

// The controls of the usual controller layout that the game reads.
enum class PadButton { A, B, X, Y, START, DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, OTHER };
enum class PadAxis { LEFT_X, LEFT_Y, OTHER };

// A change of a key that the controllers hold.
struct PadKeyChange {
    enum class Kind { DOWN, UP, LOST };
    KeyCode key = KeyCode::NONE;
    Kind kind = Kind::DOWN;
    bool operator==(const PadKeyChange& other) const {
        return key == other.key && kind == other.kind;
    }
};

// Turns controller events into key changes. A is GAMEPAD_A, B the back key (ESCAPE), X, Y and
// Start their GAMEPAD_ keys, and the d-pad and the left stick the four GAMEPAD_ ways. A key is
// held while any control on any controller holds it. The stick holds a way once pushed past
// half-way along its stronger axis, and lets go only when back under a third, so that it does
// not flicker at the edge. A controller that goes away lets go of its keys as LOST, without a
// release, so nothing happens that a release would do.
class GamepadMapper {
  public:
    // `pad` is the controller's instance id; a stick axis value runs from -1 to 1 with y down.
    std::vector<PadKeyChange> Button(int pad, PadButton button, bool down);
    std::vector<PadKeyChange> Axis(int pad, PadAxis axis, float value);
    std::vector<PadKeyChange> Removed(int pad);

    static constexpr float STICK_PRESS = 0.5f;
    static constexpr float STICK_RELEASE = 0.33f;

  private:
    // A source of a held key: a button, or the stick.
    enum class Source { BUTTON, STICK };
    struct Hold {
        int pad;
        Source source;
        int control;
        bool operator<(const Hold& other) const;
    };
    struct Stick {
        float x = 0.0f;
        float y = 0.0f;
        KeyCode held = KeyCode::NONE;
    };

    void Press(const Hold& hold, KeyCode key, std::vector<PadKeyChange>& changes);
    void Release(const Hold& hold, KeyCode key, PadKeyChange::Kind kind,
                 std::vector<PadKeyChange>& changes);

    std::map<KeyCode, std::set<Hold>> holders;
    std::map<int, Stick> sticks;
};

}  // namespace Engine::Sdl
