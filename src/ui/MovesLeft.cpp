// The moves-left counter's change animation: out to the midpoint, the new number, back in.
#include "ui/MovesLeft.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "foundation/Curve.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace Game::UI::Game {

// Made on first use, so that a duration set after the component is added counts.
Tolvik::Timers::ProgressTimer& MovesLeft::Timer() {
    if (!timer) {
        timer = Tolvik::Timers::ProgressTimer::Instant(duration,
                                                       Tolvik::Data::Curves::Core::Curve::LINEAR());
    }
    return *timer;
}

void MovesLeft::Awake() {
    text = GetComponent<Engine::Text>();
    // A value set before waking had no text to go to; it is written now.
    Show(shownValue);
}

void MovesLeft::Show(int value) {
    shownValue = value;
    if (auto* widget = text.Get()) {
        widget->text = std::to_string(value);
    }
}

void MovesLeft::SetValue(int value) {
    movesLeft = value;
    Show(value);
}

// A decrement during a running one first settles that one. From 5, the first call shows 5 and
// counts 4; a second call midway shows 4 at once and counts 3.
void MovesLeft::Decrement() {
    ResetPose();
    Show(movesLeft);
    movesLeft = std::max(0, movesLeft - 1);
    Timer().Restart();
    state = State::ANIMATING_OUT;
}

void MovesLeft::Increment() {
    ResetPose();
    SetValue(movesLeft + 1);
    Pose(1.0f);
    // Going passive also drops a decrement still under way, so Update can't pose the number again.
    state = State::PASSIVE;
}

void MovesLeft::Update(float dt) {
    if (state == State::PASSIVE) {
        return;
    }
    const float progress = Timer().UpdateAndGetProgress(dt);
    Pose(progress);
    // The default scale curve is 0 at progress 0.5, so the number switches while it is tiny. A
    // long frame that jumps straight to the end still switches it here before the state goes
    // passive.
    if (state == State::ANIMATING_OUT && progress > 0.5f) {
        Show(movesLeft);
        state = State::ANIMATING_IN;
    }
    if (Timer().IsDone()) {
        state = State::PASSIVE;
    }
}

void MovesLeft::ResetPose() {
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(glm::vec3(1.0f));
}

// The curve gives turns: 0.25 becomes 90 degrees about the z axis.
void MovesLeft::Pose(float progress) {
    const float degrees = rotationCurve.Evaluate(progress) * 360.0f;
    transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    transform().SetLocalScale(glm::vec3(scaleCurve.Evaluate(progress)));
}

}  // namespace Game::UI::Game
