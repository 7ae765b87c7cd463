// Buttons that can be switched off, and the ones that animate in and out as they are.
#include "ui/DisableableButton.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "ui/TransitionButton.h"

namespace Tolvik::UI::State {

// Keeps a button's enabled flag and its animated pose in step. SetEnabled changes the flag and
// whether the platform button takes taps; the animating calls also start a transition that Update
// advances until it is done, while the instant ones set the pose directly. Without a Button
// component just the flag changes.
Engine::Button* DisableableButton::GetButton() const {
    return GetComponent<Engine::Button>();
}

void DisableableButton::SetUp() {
    if (Engine::Button* button = GetButton()) {
        button->interactable = isEnabled;
    }
}

void DisableableButton::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (Engine::Button* button = GetButton()) {
        button->interactable = enabled;
    }
}

void TransitionButton::SetUp() {
    DisableableButton::SetUp();
    // The starting pose follows the editor's isEnabled: progress 1 when on, 0 when off.
    PoseInstant(isEnabled);
    state = State::NONE;
}

void TransitionButton::PoseInstant(bool visible) {
    CreateTransformations().SetProgress(visible ? 1.0f : 0.0f);
}

Core::Transformations TransitionButton::CreateTransformations() {
    return transformationsDefinition.Instantiate(*gameObject());
}

void TransitionButton::SetVisibleInstant(bool visible) {
    SetEnabled(visible);
    PoseInstant(visible);
    state = State::NONE;
}

void TransitionButton::SetVisibleAnimating(bool visible) {
    if (visible) {
        ShowAnimating();
    } else {
        HideAnimating();
    }
}

void TransitionButton::ShowAnimating() {
    // The flag flips as a transition starts, so a second call during the animation stops here and
    // doesn't turn it round.
    if (isEnabled) {
        return;
    }
    state = State::TURNING_ON;
    SetEnabled(true);
    // A transition still under way is reversed; a new one is made when none is held.
    transformations =
        transformations ? transformations->ReversedInPlace() : CreateTransformations();
}

void TransitionButton::HideAnimating() {
    if (!isEnabled) {
        return;
    }
    state = State::TURNING_OFF;
    SetEnabled(false);
    transformations = transformations ? transformations->ReversedInPlace()
                                      : transformationsDefinition.Instantiate(
                                            *gameObject(), std::nullopt, true, 0.0f);
}

void TransitionButton::Update(float dt) {
    if (state == State::NONE || !transformations) {
        return;
    }
    transformations->Update(dt);
    if (transformations->IsDone()) {
        // Dropping the finished transition makes the next show or hide build a new one.
        transformations.reset();
        state = State::NONE;
    }
}

}  // namespace Tolvik::UI::State
