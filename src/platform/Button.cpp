// Button states, their tints and the click.
#include "platform/Button.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/UiPointerRouter.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled();
}

bool Selectable::IsSelected() const {
    // An object outside any canvas has no router to ask and counts as not selected.
    const Canvas* canvas = Canvas::Of(*gameObject());
    return canvas != nullptr && canvas->Router().Selected() == gameObject();
}

void Selectable::Select() {
    if (Canvas* canvas = Canvas::Of(*gameObject())) {
        canvas->Router().SetSelected(gameObject());
    }
}

// The order of the tests decides which state wins when several hold: a disabled widget shows as
// disabled even while held, and a selected one under the pointer shows as selected, not
// highlighted. Held but dragged off, it is no longer pressed and falls through to selected or
// normal.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::DISABLED;
    }
    if (IsPressed()) {
        return SelectionState::PRESSED;
    }
    if (IsSelected()) {
        return SelectionState::SELECTED;
    }
    if (pointerInside) {
        return SelectionState::HIGHLIGHTED;
    }
    return SelectionState::NORMAL;
}

Color Selectable::TintFor(SelectionState state) const {
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::NORMAL:
            break;
        case SelectionState::HIGHLIGHTED:
            c = colors.highlightedColor;
            break;
        case SelectionState::PRESSED:
            c = colors.pressedColor;
            break;
        case SelectionState::SELECTED:
            c = colors.selectedColor;
            break;
        case SelectionState::DISABLED:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

Graphic* Selectable::Target() const {
    if (Graphic* graphic = targetGraphic.Get()) {
        return graphic;
    }
    return GetComponent<Graphic>();
}

// Only sets up a fade; Update moves it along.
void Selectable::RefreshTint(bool instant) {
    const SelectionState state = CurrentSelectionState();
    Graphic* target = Target();
    if (target == nullptr) {
        // tintKnown and fadeTo stay as they are, since they describe the last tint that a target
        // was given or is fading to.
        shownState = state;
        return;
    }
    const Color goal = TintFor(state);
    // The same state at the same tint; new colours for a state show as a state change does.
    if (tintKnown && state == shownState && !instant && goal == fadeTo) {
        return;
    }
    shownState = state;
    tintKnown = true;
    if (instant || colors.fadeDuration <= 0.0f) {
        target->tint = goal;
        fadeTo = goal;
        // Also stops a fade that is still running, which Update would otherwise carry on over this
        // tint.
        fadeLength = 0.0f;
        return;
    }
    // Starts from the tint on screen now, so a fade interrupted halfway turns towards its new goal
    // without a jump.
    fadeFrom = target->tint;
    fadeTo = goal;
    fadeElapsed = 0.0f;
    fadeLength = colors.fadeDuration;
}

void Selectable::Awake() {
    RefreshTint(true);
}

void Selectable::Update(float dt) {
    // Checked each frame because interactable, the colours and the selection can change without a
    // pointer event on this widget.
    RefreshTint(false);
    Graphic* target = Target();
    if (target == nullptr || fadeLength <= 0.0f) {
        return;
    }
    fadeElapsed += dt;
    // With a fade of 0.1 s and frames of 0.016 s, t is 0.16 after the first frame and 0.96 after
    // the sixth; the seventh would give 1.12 and is held at 1.
    const float t = std::min(fadeElapsed / fadeLength, 1.0f);
    // A finished fade lands on the tint itself, not a rounding away from it.
    target->tint = t >= 1.0f ? fadeTo : fadeFrom + (fadeTo - fadeFrom) * t;
    if (t >= 1.0f) {
        fadeLength = 0.0f;
    }
}

void Selectable::OnUiPointerEnter(const UiPointerEventData&) {
    pointerInside = true;
    RefreshTint(false);
}

void Selectable::OnUiPointerExit(const UiPointerEventData&) {
    pointerInside = false;
    RefreshTint(false);
}

void Selectable::OnUiPointerDown(const UiPointerEventData&) {
    pointerDown = true;
    // IsPressed needs both flags, so a press counts as being inside even when no enter event came
    // before it.
    pointerInside = true;
    RefreshTint(false);
}

void Selectable::OnUiPointerUp(const UiPointerEventData&) {
    pointerDown = false;
    RefreshTint(false);
}

void Button::Press() {
    // Tested at the moment of the click, so a button disabled while it was held does not run its
    // listeners.
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnUiPointerClick(const UiPointerEventData&) {
    Press();
}

}  // namespace Engine
