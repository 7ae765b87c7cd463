// Buttons: a widget that takes taps, shows its state through a tint block, and calls its
// click listeners.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiEvent.h"
#include "platform/UiPointer.h"

namespace Engine {

class Graphic;

// The tint the target graphic takes in each state, times the multiplier, faded over
// fadeDuration seconds.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Something the player can press and select. It is pressed while held with the pointer over
// it; dragged off, it shows its normal state and a release there does not click.
class Selectable : public Component, public UiPointerHandler {
  public:
    enum class SelectionState {
        NORMAL = 0,
        HIGHLIGHTED = 1,
        PRESSED = 2,
        SELECTED = 3,
        DISABLED = 4
    };

    bool interactable = true;
    // The graphic the tint goes to; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable, enabled and on an active object.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return pointerDown && pointerInside; }
    bool IsHighlighted() const { return pointerInside; }
    // Keyboard focus.
    void Select();
    bool IsSelected() const;

    void Awake() override;
    void Update(float dt) override;

    bool TakesPress() const override { return true; }
    void OnUiPointerEnter(const UiPointerEventData& data) override;
    void OnUiPointerExit(const UiPointerEventData& data) override;
    void OnUiPointerDown(const UiPointerEventData& data) override;
    void OnUiPointerUp(const UiPointerEventData& data) override;

    // The tint of a state, multiplier applied.
    Color TintFor(SelectionState state) const;

  protected:
    Graphic* Target() const;
    // Puts the target at the tint of the current state, fading unless `instant`.
    void RefreshTint(bool instant);

  private:
    bool pointerInside = false;
    bool pointerDown = false;
    bool tintKnown = false;
    SelectionState shownState = SelectionState::NORMAL;
    Color fadeFrom{1.0f};
    Color fadeTo{1.0f};
    float fadeElapsed = 0.0f;
    float fadeLength = 0.0f;
};

class Button : public Selectable {
  public:
    UiEvent<> onClick;

    // What a tap does: the listeners run when the button is interactable.
    void Press();

    void OnUiPointerClick(const UiPointerEventData& data) override;
};

}  // namespace Engine
