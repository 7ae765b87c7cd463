// The menu stack: set-up, the choice of transition, the veil, stepping and finishing.
#include "ui/Menus.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "ui/DisableableButton.h"

namespace Tolvik::UI::Core {

void Menu::SetMenus(Menus& value) {
    menus = &value;
}

// The press goes through the button's own onClick, so the back key does the same as a click. A
// menu without a back button ignores it, as does one whose button is switched off.
void Menu::BackButtonPressed() {
    Engine::Button* button = optionalBackButton.Get();
    if (button != nullptr && button->interactable) {
        button->onClick.Invoke();
    }
}

// Switching off is unconditional, switching on is not: a button whose DisableableButton has
// isEnabled false stays off when its whole menu is turned on.
void Menu::SetButtonEnabled(Engine::Button& button, bool enabled) {
    if (!enabled) {
        button.interactable = false;
        return;
    }
    const auto* switchable = button.GetComponent<State::DisableableButton>();
    button.interactable = switchable == nullptr || switchable->isEnabled;
}

void Menu::SetAllButtonsEnabled(bool enabled) {
    allButtonsEnabled = enabled;
    for (Engine::Button* button : GetComponentsInChildren<Engine::Button>(false)) {
        SetButtonEnabled(*button, enabled);
    }
}

glm::vec2 Menus::CanvasSize() const {
    return Engine::RectTransform::RectOf(*gameObject()).Size();
}

void Menus::ShowVeil(bool shown) {
    if (Engine::Image* image = veil.Get()) {
        image->transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
    }
}

void Menus::SetVeilColor(const Engine::Color& color) {
    if (Engine::Image* image = veil.Get()) {
        image->color = color;
    }
}

void Menus::Awake() {
    allMenus.clear();
    for (Menu* menu : gameObject()->GetComponentsInChildren<Menu>(true)) {
        menu->SetMenus(*this);
        allMenus.emplace_back(menu);
    }
    if (const Menu* current = currentMenu.Get()) {
        ShowVeil(current->veil);
        SetVeilColor(GetVeilColor(*current));
    } else {
        ShowVeil(false);
    }
    // Without a current menu every menu is switched off here, until the first Transition brings
    // one up.
    for (const auto& menu : allMenus) {
        menu->gameObject()->SetActive(menu == currentMenu);
    }
    state = State::INACTIVE;
}

// Compares only whether each menu has a veil. Two veiled menus count as unchanged even when their
// colours differ; Update blends the colour in that state too.
Menus::State Menus::DetermineState(const Menu& first, const Menu& second) const {
    if (first.veil == second.veil) {
        return State::ACTIVE_VEIL_UNCHANGED;
    }
    return second.veil ? State::ACTIVE_VEIL_IN : State::ACTIVE_VEIL_OUT;
}

// Each entry is tried forwards before backwards, so an earlier entry's reverse match beats a later
// one's forward match. An entry from A to B with reverseEnabled, asked for B to A, fails forwards
// and comes back with reverse true. The result points at the caller's definition or into this
// object's own data, so customTransitions must not change while it is in use.
Menus::TransitionDetails Menus::PickTransition(
    const MenuTransitionDefinition* callDefinition) const {
    if (callDefinition != nullptr) {
        return {callDefinition, false};
    }
    const Menu* origin = originMenu.Get();
    const Menu* destination = destinationMenu.Get();
    const auto matches = [](const Engine::Ref<Menu>& wanted, const Menu* menu) {
        // An end left unset in the entry matches any menu.
        return wanted.Get() == nullptr || wanted.Get() == menu;
    };
    for (const CustomTransitionDefinition& entry : customTransitions) {
        if (matches(entry.origin, origin) && matches(entry.destination, destination)) {
            return {&entry.transition, false};
        }
        if (entry.reverseEnabled && matches(entry.origin, destination) &&
            matches(entry.destination, origin)) {
            return {&entry.transition, true};
        }
    }
    return {&defaultTransition, false};
}

Engine::Color Menus::GetVeilColor(const Menu& menu) const {
    if (!menu.veil) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return menu.hasCustomVeilColor ? menu.customVeilColor : veilColor;
}

// A menu without a veil borrows the other's hue at alpha 0, so the fade changes opacity alone.
// Against a veil of (1, 0, 0, 0.5) it gives (1, 0, 0, 0), not transparent black.
Engine::Color Menus::GetTransitionColor(const Menu& menu, const Menu& other) const {
    if (menu.veil) {
        return GetVeilColor(menu);
    }
    const Engine::Color hue = GetVeilColor(other);
    return {hue.r, hue.g, hue.b, 0.0f};
}

Data::Core::ColorSpan Menus::DetermineTransitionVeilColors(const Menu& first,
                                                           const Menu& second) const {
    return Data::Core::ColorSpan(GetTransitionColor(first, second),
                                 GetTransitionColor(second, first));
}

void Menus::Transition(Menu& destination, const MenuTransitionDefinition* callDefinition) {
    Menu* current = currentMenu.Get();
    if (current == &destination) {
        return;
    }
    if (state != State::INACTIVE) {
        FinalizeTransition();
        // Finishing runs the menus' own hooks, so the current menu is read and compared again.
        current = currentMenu.Get();
        if (current == &destination) {
            return;
        }
    }
    if (current == nullptr) {
        // Nothing on screen yet: the destination simply appears.
        destination.gameObject()->SetActive(true);
        destination.TransitionInStarting();
        currentMenu = &destination;
        ShowVeil(destination.veil);
        SetVeilColor(GetVeilColor(destination));
        destination.TransitionInDone();
        destination.SetAllButtonsEnabled(true);
        return;
    }
    // Both ends are set before PickTransition, which reads them to match the custom entries.
    originMenu = current;
    destinationMenu = &destination;
    destination.gameObject()->SetActive(true);
    current->TransitionOutStarting();
    destination.TransitionInStarting();
    currentMenu = &destination;
    current->SetAllButtonsEnabled(false);
    destination.SetAllButtonsEnabled(false);
    state = DetermineState(*current, destination);
    const TransitionDetails details = PickTransition(callDefinition);
    transition = details.definition->Instantiate(CanvasSize(), *current->gameObject(),
                                                 *destination.gameObject(), details.reverse);
    transition->PrepareDestination();
    optionalVeilTimer = details.definition->CreateOptionalVeilTimer();
    transitionVeilColors = DetermineTransitionVeilColors(*current, destination);
    // An arriving veil has to be visible from the start, since its colour fades up from alpha 0. A
    // leaving one stays visible until FinalizeTransition hides it.
    if (state == State::ACTIVE_VEIL_IN) {
        ShowVeil(true);
    }
}

// Going back is a transition too and makes the menu just left the new origin, so repeated calls
// alternate: after A to B, the first call returns to A and the second goes to B.
void Menus::TransitionToPrevious() {
    if (Menu* previous = originMenu.Get()) {
        Transition(*previous);
    }
}

void Menus::FinalizeTransition() {
    // A transition cut short by another Transition may be anywhere in its fade, so the veil is put
    // on its end colour here.
    SetVeilColor(transitionVeilColors.Interpolate(1.0f));
    if (state == State::ACTIVE_VEIL_OUT) {
        ShowVeil(false);
    }
    if (transition) {
        transition->RevertBothToDefaults();
    }
    if (Menu* origin = originMenu.Get()) {
        origin->TransitionOutDone();
        // Deactivated only after TransitionOutDone, so that hook still runs with the menu's object
        // active.
        origin->gameObject()->SetActive(false);
    }
    if (Menu* destination = destinationMenu.Get()) {
        destination->TransitionInDone();
        destination->SetAllButtonsEnabled(true);
    }
    state = State::INACTIVE;
}

void Menus::Update(float dt) {
    if (state != State::INACTIVE) {
        // Without a veil timer these values put the veil on its end colour in the first frame and
        // leave the finish to the menu animation alone.
        float progress = 1.0f;
        bool veilFinished = true;
        if (optionalVeilTimer) {
            optionalVeilTimer->Update(dt);
            progress = optionalVeilTimer->GetProgress();
            veilFinished = optionalVeilTimer->IsDone();
        }
        SetVeilColor(transitionVeilColors.Interpolate(progress));
        if (transition) {
            transition->Update(dt);
        }
        // The slower of the veil and the menu animation decides when the transition ends.
        if (veilFinished && (!transition || transition->IsDone())) {
            FinalizeTransition();
        }
    }
    // Tested after the step above, so Escape is ignored while a transition runs but already counts
    // in the frame that finishes it.
    if (state == State::INACTIVE && GetInput().GetKeyDown(Engine::KeyCode::ESCAPE)) {
        if (Menu* current = currentMenu.Get()) {
            current->BackButtonPressed();
        }
    }
}

}  // namespace Tolvik::UI::Core
