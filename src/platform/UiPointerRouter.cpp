// Finds the widget under the pointer and plays a gesture out: hover, press, drag, click.
#include "platform/UiPointerRouter.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/Screen.h"
#include "platform/UiWalk.h"

namespace Engine {

namespace {

// Climbs from the object through its parents and returns the first one holding an enabled handler
// that the predicate accepts. The predicate sees only the handler's own answer, so one climb
// serves presses, drags and the wheel.
template <class Takes>
GameObject* FindTaker(GameObject* object, Takes takes) {
    for (; object != nullptr; object = object->Parent()) {
        // An inactive object is passed over but does not end the search: continue still runs the
        // loop's step to the parent.
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            const auto* handler = dynamic_cast<const UiPointerHandler*>(component);
            if (handler != nullptr && component->enabled && takes(*handler)) {
                return object;
            }
        }
        // Tested after the object's own components, so a handler sitting on the canvas object
        // itself still counts, while nothing above that canvas does.
        if (object->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

// Calls every active, enabled handler on the object; handlers may change the tree. Releases
// and exits also reach a widget that has been switched off meanwhile (a menu that left the
// screen under the finger), so it does not come back looking pressed.
template <class Call>
void Deliver(GameObject* object, Call call, bool evenIfInactive = false) {
    if (object == nullptr || (!evenIfInactive && !object->ActiveInHierarchy())) {
        return;
    }
    // Receivers are gathered before the first call, because a handler may add or remove components
    // and so upset a loop by index. Each Ref is read again just before its call, and one that
    // yields null is skipped.
    std::vector<Ref<Component>> receivers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        // Every handler on the object is collected, not just the one whose answer made the object
        // the taker.
        if (dynamic_cast<UiPointerHandler*>(component) != nullptr) {
            receivers.emplace_back(component);
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        // Checked per call rather than while gathering, so a handler that disables its neighbour
        // keeps the event from it. With evenIfInactive, disabled components are called as well.
        if (component != nullptr && (evenIfInactive || component->IsActiveAndEnabled())) {
            call(*dynamic_cast<UiPointerHandler*>(component));
        }
    }
}

}  // namespace

GameObject* FindPressTaker(GameObject* object) {
    return FindTaker(object, [](const UiPointerHandler& h) { return h.TakesPress(); });
}
GameObject* FindDragTaker(GameObject* object) {
    return FindTaker(object, [](const UiPointerHandler& h) { return h.TakesDrag(); });
}
GameObject* FindScrollTaker(GameObject* object) {
    return FindTaker(object, [](const UiPointerHandler& h) { return h.TakesScroll(); });
}

Graphic* UiPointerRouter::RaycastTopmost(const glm::vec2& screen) const {
    Graphic* topmost = nullptr;
    WalkCanvas(*canvas, [&](const UiNode& node) {
        // Leaves only this node; the walk still goes on to its children, which bring their own
        // clip.
        if (!node.clip.Contains(screen)) {
            return;
        }
        for (std::size_t i = 0; i < node.object->ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(node.object->GetComponentAt(i));
            if (graphic == nullptr || !graphic->enabled || !graphic->raycastTarget) {
                continue;
            }
            glm::vec2 local;
            // The screen point is carried back into the object's own space, where the rectangle is
            // axis-aligned even if the widget is rotated or scaled on screen.
            if (UiAffine::From(node.matrix).Invert(screen, local) && node.rect.Contains(local)) {
                topmost = graphic;  // later in the walk lies on top
            }
        }
    });
    return topmost;
}

// The result never falls below ten pixels: 96 dpi would give 6 and is raised to 10, while 480 dpi
// gives 30.
float UiPointerRouter::DragThresholdPixels() const {
    // Ten pixels on a desktop screen, as much more on a dense one as a finger needs.
    return std::max(10.0f, 10.0f * Screen::Dpi() / 160.0f);
}

// Finds the pointer's record or adds a fresh one that is not down. The reference points into the
// vector, so adding another pointer or calling Forget can invalidate it.
UiPointerRouter::Pointer& UiPointerRouter::PointerFor(int id) {
    for (Pointer& p : pointers) {
        if (p.id == id) {
            return p;
        }
    }
    pointers.push_back(Pointer{});
    pointers.back().id = id;
    return pointers.back();
}

void UiPointerRouter::Forget(int id) {
    pointers.erase(std::remove_if(pointers.begin(), pointers.end(),
                                  [id](const Pointer& p) { return p.id == id; }),
                   pointers.end());
}

// Only the topmost graphic is asked. If nothing above it in the tree takes presses the answer is
// nullptr, even when a button lies underneath, so a plain panel shields what it covers.
GameObject* UiPointerRouter::PressTakerAt(const glm::vec2& screen) const {
    Graphic* hit = RaycastTopmost(screen);
    return hit != nullptr ? FindPressTaker(hit->gameObject()) : nullptr;
}

// Moves the hover to another press taker, or to none when under is nullptr. The record changes
// before either delivery, so handlers that ask again find the new state; the exit comes before the
// enter.
void UiPointerRouter::UpdateHover(Pointer& pointer, const UiPointerEventData& data,
                                  GameObject* under) {
    if (pointer.hover.Get() == under) {
        return;
    }
    GameObject* left = pointer.hover.Get();
    pointer.hover = Ref<GameObject>(under);
    Deliver(
        left, [&](UiPointerHandler& h) { h.OnUiPointerExit(data); }, true);
    Deliver(under, [&](UiPointerHandler& h) { h.OnUiPointerEnter(data); });
}

// The answer tells whether the interface keeps the event. Hovering never claims it, the wheel does
// if a taker was found, and drags and releases do only while this pointer's press began on the
// interface. A press begun in the scene therefore stays with the scene, even when it crosses a
// widget.
bool UiPointerRouter::Route(const PointerEvent& event) {
    UiPointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.screenPosition;
    data.scrollDelta = event.scrollDelta;

    switch (event.phase) {
        case PointerPhase::HOVER: {
            Pointer& pointer = PointerFor(event.pointerId);
            data.delta = event.screenPosition - pointer.lastPosition;
            pointer.lastPosition = event.screenPosition;
            // During a press the DRAG branch governs the hover.
            if (!pointer.down) {
                UpdateHover(pointer, data, PressTakerAt(event.screenPosition));
            }
            return false;
        }
        case PointerPhase::SCROLL: {
            Graphic* hit = RaycastTopmost(event.screenPosition);
            GameObject* taker = hit != nullptr ? FindScrollTaker(hit->gameObject()) : nullptr;
            Deliver(taker, [&](UiPointerHandler& h) { h.OnUiScroll(data); });
            return taker != nullptr;
        }
        case PointerPhase::DOWN: {
            Graphic* hit = RaycastTopmost(event.screenPosition);
            if (hit == nullptr) {
                return false;  // the scene's turn
            }
            Pointer& pointer = PointerFor(event.pointerId);
            pointer.down = true;
            pointer.dragging = false;
            pointer.eligibleForClick = true;
            pointer.pressPosition = event.screenPosition;
            pointer.lastPosition = event.screenPosition;
            data.pressPosition = event.screenPosition;
            // Both takers are settled at the press and may differ: on a button inside a scroll
            // view, press is the button and drag is the scroll view. Either may be nullptr.
            GameObject* press = FindPressTaker(hit->gameObject());
            pointer.press = Ref<GameObject>(press);
            pointer.drag = Ref<GameObject>(FindDragTaker(hit->gameObject()));
            // Entering comes before going down, which matters for a finger, as it has no hover
            // beforehand.
            UpdateHover(pointer, data, press);
            Deliver(press, [&](UiPointerHandler& h) { h.OnUiPointerDown(data); });
            return true;
        }
        case PointerPhase::DRAG: {
            Pointer& pointer = PointerFor(event.pointerId);
            if (!pointer.down) {
                return false;
            }
            data.pressPosition = pointer.pressPosition;
            data.delta = event.screenPosition - pointer.lastPosition;
            pointer.lastPosition = event.screenPosition;
            GameObject* press = pointer.press.Get();
            // Sliding off the pressed widget sends an exit and sliding back an enter. Once a drag
            // has taken over, press is null and nothing is hovered until the release.
            GameObject* under = PressTakerAt(event.screenPosition);
            // While pressed, only the pressed widget counts as under the pointer.
            UpdateHover(pointer, data, under == press ? press : nullptr);
            // Straight-line distance from the press, not the path travelled. With a threshold of
            // 10, a press at (100, 100) becomes a drag at (106, 108). Moving back afterwards does
            // not undo it.
            if (!pointer.dragging && pointer.drag.Get() != nullptr &&
                glm::distance(event.screenPosition, pointer.pressPosition) >=
                    DragThresholdPixels()) {
                pointer.dragging = true;
                GameObject* drag = pointer.drag.Get();
                if (drag != press) {
                    // The drag takes the gesture over: the press lets go and will not click.
                    pointer.eligibleForClick = false;
                    // Cleared before the delivery, so the UP branch finds no press and does not
                    // send a second release.
                    pointer.press.Reset();
                    Deliver(press, [&](UiPointerHandler& h) { h.OnUiPointerUp(data); });
                }
                // The beginning is reported at the press position with no movement. The same event
                // then goes on to OnUiDrag with only its latest step: press (100, 100), previous
                // (105, 105), now (108, 108) gives a drag delta of (3, 3).
                UiPointerEventData begin = data;
                begin.position = pointer.pressPosition;
                begin.delta = {0.0f, 0.0f};
                Deliver(drag, [&](UiPointerHandler& h) { h.OnUiBeginDrag(begin); });
            }
            if (pointer.dragging) {
                Deliver(pointer.drag.Get(), [&](UiPointerHandler& h) { h.OnUiDrag(data); });
            }
            return true;
        }
        case PointerPhase::UP: {
            Pointer& pointer = PointerFor(event.pointerId);
            if (!pointer.down) {
                return false;
            }
            data.pressPosition = pointer.pressPosition;
            data.delta = event.screenPosition - pointer.lastPosition;
            // The gesture is copied and the record cleared before any handler runs, so the rest of
            // the branch works from the copy.
            const Pointer gesture = pointer;
            pointer.down = false;
            pointer.dragging = false;
            pointer.press.Reset();
            pointer.drag.Reset();
            GameObject* press = gesture.press.Get();
            // Decided before the release is delivered, since that handler may move or hide the
            // widget.
            const bool over = press != nullptr && PressTakerAt(event.screenPosition) == press;
            Deliver(
                press, [&](UiPointerHandler& h) { h.OnUiPointerUp(data); }, true);
            // Unlike the release, the click is not forced: a widget that its release handler
            // switched off gets none.
            if (over && gesture.eligibleForClick) {
                Deliver(press, [&](UiPointerHandler& h) { h.OnUiPointerClick(data); });
            }
            if (gesture.dragging) {
                Deliver(gesture.drag.Get(), [&](UiPointerHandler& h) { h.OnUiEndDrag(data); });
            }
            if (event.pointerId != 0) {
                // A finger that lifts is gone; the mouse stays where it is.
                Pointer& lifted = PointerFor(event.pointerId);
                // The exit must go out before the record is dropped, because the record is what
                // knows the hovered widget.
                UpdateHover(lifted, data, nullptr);
                Forget(event.pointerId);
            } else {
                // Pointer 0 keeps its record, and its hover is worked out afresh, as the press had
                // held it to one widget.
                UpdateHover(PointerFor(0), data, PressTakerAt(event.screenPosition));
            }
            return true;
        }
    }
    return false;
}

}  // namespace Engine
