// Controller events to key presses: buttons, the d-pad and the left stick.
#include "platform/sdl/GamepadMapper.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace Engine::Sdl {

namespace {

// Buttons the game does not read give NONE, which Button takes as nothing to do.
KeyCode KeyFor(PadButton button) {
    switch (button) {
        case PadButton::A:
            return KeyCode::GAMEPAD_A;
        case PadButton::B:
            return KeyCode::ESCAPE;
        case PadButton::X:
            return KeyCode::GAMEPAD_X;
        case PadButton::Y:
            return KeyCode::GAMEPAD_Y;
        case PadButton::START:
            return KeyCode::GAMEPAD_START;
        case PadButton::DPAD_UP:
            return KeyCode::GAMEPAD_UP;
        case PadButton::DPAD_DOWN:
            return KeyCode::GAMEPAD_DOWN;
        case PadButton::DPAD_LEFT:
            return KeyCode::GAMEPAD_LEFT;
        case PadButton::DPAD_RIGHT:
            return KeyCode::GAMEPAD_RIGHT;
        case PadButton::OTHER:
            break;
    }
    return KeyCode::NONE;
}

// The way the stick holds, with `current` kept until the stick is nearly back.
KeyCode StickWay(float x, float y, KeyCode current) {
    // The stronger axis counts, not the length of the push: (0.4, 0.4) has strength 0.4 and does
    // not reach STICK_PRESS, though it is 0.57 from the centre.
    const float strength = std::max(std::abs(x), std::abs(y));
    if (current != KeyCode::NONE && strength >= GamepadMapper::STICK_RELEASE) {
        // Still held; it turns to another way only once that one is pushed past half-way.
        if (strength < GamepadMapper::STICK_PRESS) {
            // Between the two limits the held way stays even if the other axis is now the stronger
            // one.
            return current;
        }
    } else if (strength < GamepadMapper::STICK_PRESS) {
        return KeyCode::NONE;
    }
    // An exact tie between the axes goes to up or down.
    if (std::abs(x) > std::abs(y)) {
        return x > 0.0f ? KeyCode::GAMEPAD_RIGHT : KeyCode::GAMEPAD_LEFT;
    }
    return y > 0.0f ? KeyCode::GAMEPAD_DOWN : KeyCode::GAMEPAD_UP;
}

}  // namespace

// The set treats two holds as one when neither is less, so all three fields must take part.
// Without the source, the stick's control 0 would be the same hold as button A, whose enum value
// is also 0.
bool GamepadMapper::Hold::operator<(const Hold& other) const {
    return std::tie(pad, source, control) < std::tie(other.pad, other.source, other.control);
}

void GamepadMapper::Press(const Hold& hold, KeyCode key, std::vector<PadKeyChange>& changes) {
    std::set<Hold>& by = holders[key];
    // Only the first holder makes a DOWN. With the d-pad and the stick both pushed up, the second
    // adds itself and reports nothing; the same hold pressed twice is kept once.
    const bool wasHeld = !by.empty();
    by.insert(hold);
    if (!wasHeld) {
        changes.push_back({key, PadKeyChange::Kind::DOWN});
    }
}

void GamepadMapper::Release(const Hold& hold, KeyCode key, PadKeyChange::Kind kind,
                            std::vector<PadKeyChange>& changes) {
    const auto it = holders.find(key);
    // A hold that is not registered changes nothing, such as a button let go after Removed has
    // already dropped its controller.
    if (it == holders.end() || it->second.erase(hold) == 0) {
        return;
    }
    if (it->second.empty()) {
        // A key without holders leaves the map, so each key that stays in it is a held one.
        holders.erase(it);
        changes.push_back({key, kind});
    }
}

std::vector<PadKeyChange> GamepadMapper::Button(int pad, PadButton button, bool down) {
    std::vector<PadKeyChange> changes;
    const KeyCode key = KeyFor(button);
    if (key == KeyCode::NONE) {
        return changes;
    }
    const Hold hold{pad, Source::BUTTON, static_cast<int>(button)};
    if (down) {
        Press(hold, key, changes);
    } else {
        Release(hold, key, PadKeyChange::Kind::UP, changes);
    }
    return changes;
}

// An event carries one axis, so the other one's last value is kept in `sticks` and the way is
// worked out from both.
std::vector<PadKeyChange> GamepadMapper::Axis(int pad, PadAxis axis, float value) {
    std::vector<PadKeyChange> changes;
    if (axis == PadAxis::OTHER) {
        return changes;
    }
    Stick& stick = sticks[pad];
    (axis == PadAxis::LEFT_X ? stick.x : stick.y) = value;
    const KeyCode way = StickWay(stick.x, stick.y, stick.held);
    if (way == stick.held) {
        return changes;
    }
    // The stick has a single hold per controller, whatever way it points.
    const Hold hold{pad, Source::STICK, 0};
    if (stick.held != KeyCode::NONE) {
        // The old way goes before the new one comes: from right to up, the list reads RIGHT up,
        // then UP down.
        Release(hold, stick.held, PadKeyChange::Kind::UP, changes);
    }
    stick.held = way;
    if (way != KeyCode::NONE) {
        Press(hold, way, changes);
    }
    return changes;
}

std::vector<PadKeyChange> GamepadMapper::Removed(int pad) {
    std::vector<PadKeyChange> changes;
    for (auto it = holders.begin(); it != holders.end();) {
        std::set<Hold>& by = it->second;
        for (auto hold = by.begin(); hold != by.end();) {
            hold = hold->pad == pad ? by.erase(hold) : std::next(hold);
        }
        if (by.empty()) {
            // A key that another controller still holds is not reported; it stays held by that
            // one.
            changes.push_back({it->first, PadKeyChange::Kind::LOST});
            it = holders.erase(it);
        } else {
            ++it;
        }
    }
    // The stick's remembered way goes with its hold. If it stayed, a later event with the same id
    // could find its way unchanged and report no press.
    sticks.erase(pad);
    return changes;
}

}  // namespace Engine::Sdl
