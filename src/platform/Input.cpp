/*
 * Turns queued pointer and key events into per-frame key state and calls on handler components.
 * The Queue methods only record; Dispatch then runs the batch in order, so what handlers and
 * polling code see changes only there. A press is offered to the UI router first and otherwise
 * goes to the scene object it hits. Its Pressed entry remembers who took it, and later drags and
 * the release follow that entry rather than the object now under the pointer.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Scene.h"

namespace Engine {

namespace {

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}

// The object itself or its nearest ancestor with an active, enabled H component.
template <class H>
GameObject* FindHandler(GameObject* object) {
    // An inactive object or a disabled component does not end the search, which goes on to the
    // parent. Each handler type is looked up separately, so a child may take the press while its
    // parent takes the drag.
    for (; object != nullptr; object = object->Parent()) {
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            if (component->enabled && dynamic_cast<H*>(component) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

// Calls every active, enabled H component on the target; handlers may change the tree.
template <class H, class Call>
void Deliver(GameObject* target, Call call) {
    if (target == nullptr || !target->ActiveInHierarchy()) {
        return;
    }
    // Collected as Refs before the first call, because a handler may remove components or add new
    // ones to the list being walked. Whether a receiver is enabled is checked just before its
    // call, so an earlier handler can still switch off a later one.
    std::vector<Ref<Component>> receivers;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* component = target->GetComponentAt(i);
        if (dynamic_cast<H*>(component) != nullptr) {
            receivers.emplace_back(component);
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            call(*dynamic_cast<H*>(component));
        }
    }
}

}  // namespace

void Input::QueuePointer(const PointerEvent& event) {
    Queued queued;
    queued.event = event;
    queue.push_back(std::move(queued));
}

void Input::QueuePointerHit(PointerPhase phase, GameObject* target, const glm::vec3& worldPoint,
                            int pointerId) {
    Queued queued;
    queued.event.phase = phase;
    queued.event.pointerId = pointerId;
    queued.direct = true;
    // Held as a Ref because the object may be removed before the event is dispatched; the event
    // then hits nothing.
    queued.target = Ref<GameObject>(target);
    queued.worldPoint = worldPoint;
    queue.push_back(std::move(queued));
}

void Input::QueueKey(KeyCode key, bool isDown) {
    // Dispatch uses the key as an array index without a check, and COUNT would be one past the
    // end.
    if (key == KeyCode::NONE || key == KeyCode::COUNT) {
        return;
    }
    Queued queued;
    queued.isKey = true;
    queued.key = key;
    queued.keyDown = isDown;
    queue.push_back(std::move(queued));
}

void Input::QueueKeyLost(KeyCode key) {
    if (key == KeyCode::NONE || key == KeyCode::COUNT) {
        return;
    }
    Queued queued;
    queued.isKey = true;
    queued.key = key;
    queued.keyLost = true;
    queue.push_back(std::move(queued));
}

bool Input::GetKey(KeyCode key) const {
    return Index(key) < KEY_COUNT && held[Index(key)];
}

bool Input::GetKeyDown(KeyCode key) const {
    return Index(key) < KEY_COUNT && down[Index(key)];
}

bool Input::GetKeyUp(KeyCode key) const {
    return Index(key) < KEY_COUNT && up[Index(key)];
}

bool Input::AnyKeyDown() const {
    return std::find(down.begin(), down.end(), true) != down.end();
}

bool Input::IsPointerDown(int pointerId) const {
    return std::any_of(pressed.begin(), pressed.end(),
                       [pointerId](const Pressed& p) { return p.pointerId == pointerId; });
}

std::size_t Input::PointerDownCount() const {
    return pressed.size();
}

// The pointer leads into the pressed vector, so it is good only until an entry is added or erased.
Input::Pressed* Input::FindPressed(int pointerId) {
    for (Pressed& p : pressed) {
        if (p.pointerId == pointerId) {
            return &p;
        }
    }
    return nullptr;
}

// Key state is kept, so a key held across the reset still reads as held. The batch in dispatching
// is left alone too, since Dispatch may be walking it when a handler calls this.
void Input::Reset() {
    queue.clear();
    pressed.clear();
}

void Input::Dispatch() {
    // The down and up flags last for one frame, while held carries over to the next.
    down.fill(false);
    up.fill(false);
    // Events queued by handlers wait for the next frame.
    dispatching.swap(queue);
    for (const Queued& queued : dispatching) {
        if (queued.isKey) {
            const std::size_t key = Index(queued.key);
            if (queued.keyLost) {
                // Neither edge flag is set, so code waiting for a release does not act on a lost
                // device.
                held[key] = false;
            } else if (queued.keyDown) {
                // Key repeat is no new press: with the key already held, down stays as it was. The
                // second operand keeps a press from earlier in the same batch when a repeat
                // follows it. A quick press and release within one frame sets both down and up and
                // leaves held false.
                down[key] = !held[key] || down[key];
                held[key] = true;
            } else {
                up[key] = held[key] || up[key];
                held[key] = false;
            }
        } else {
            DispatchPointer(queued);
        }
    }
    dispatching.clear();
}

void Input::DispatchPointer(const Queued& queued) {
    const PointerEvent& event = queued.event;
    if (!queued.direct) {
        ++pointerEventCount;
    }
    if (event.phase == PointerPhase::HOVER || event.phase == PointerPhase::SCROLL) {
        // The board only takes presses and what follows them.
        if (!queued.direct && uiRouter) {
            uiRouter(event);
        }
        return;
    }
    PointerEventData data;
    data.phase = event.phase;
    data.pointerId = event.pointerId;
    data.screenPosition = event.screenPosition;

    // Called only where the hit is needed, so events that the UI claims cost no raycast. Without a
    // main camera, or on a miss, the hit is empty.
    auto currentHit = [&]() {
        RaycastHit hit;
        if (queued.direct) {
            // An injected hit comes with no ray, so it has no distance to report (and the
            // tools that inject every swipe need not search the scene for a camera).
            hit.gameObject = queued.target.Get();
            hit.point = queued.worldPoint;
        } else if (const Camera* camera = scene->MainCamera()) {
            const Ray ray = camera->ScreenPointToRay(event.screenPosition);
            if (!scene->Raycast(ray, hit, camera->farClipPlane)) {
                hit = RaycastHit{};
            }
        }
        return hit;
    };

    Pressed* current = FindPressed(event.pointerId);
    if (event.phase == PointerPhase::DOWN) {
        if (current != nullptr) {
            // A press without a release (a lost event): forget the old gesture.
            pressed.erase(pressed.begin() + (current - pressed.data()));
        }
        // With multi-touch off, a second pointer is ignored while another is held. It gets no
        // entry, so its later drags and release are dropped as well. The stale entry above goes
        // first, or a pointer could be blocked by its own lost release.
        if (!Application::MultiTouchEnabled() && !pressed.empty()) {
            return;
        }
        Pressed gesture;
        gesture.pointerId = event.pointerId;
        if (!queued.direct && uiRouter && uiRouter(event)) {
            gesture.claimedByUi = true;
            pressed.push_back(gesture);
            return;
        }
        data.hit = currentHit();
        gesture.pressObject = Ref<GameObject>(data.hit.gameObject);
        gesture.downTarget = Ref<GameObject>(FindHandler<IPointerDownHandler>(data.hit.gameObject));
        gesture.dragTarget = Ref<GameObject>(FindHandler<IDragHandler>(data.hit.gameObject));
        gesture.upTarget = Ref<GameObject>(FindHandler<IPointerUpHandler>(data.hit.gameObject));
        // Stored before the handlers run, so that they already see the pointer as down, and a
        // Reset from one of them drops this gesture too.
        pressed.push_back(gesture);
        data.pressObject = data.hit.gameObject;
        Deliver<IPointerDownHandler>(gesture.downTarget.Get(),
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        return;
    }

    if (current == nullptr) {
        return;  // a drag or release without a press we saw
    }
    // A copy, because the entry is erased below on a release and handlers may change the list.
    // Erasing before delivery means release handlers no longer see this pointer as down.
    const Pressed gesture = *current;
    if (event.phase == PointerPhase::UP) {
        pressed.erase(pressed.begin() + (current - pressed.data()));
    }
    // The router keeps a claimed pointer until its release, wherever it moves; its return value
    // matters only for the press.
    if (gesture.claimedByUi) {
        if (uiRouter) {
            uiRouter(event);
        }
        return;
    }
    // The hit is taken afresh at the present position, while the receivers come from the press. If
    // a receiver has been removed since, Deliver gets nullptr and does nothing.
    data.hit = currentHit();
    data.pressObject = gesture.pressObject.Get();
    if (event.phase == PointerPhase::DRAG) {
        Deliver<IDragHandler>(gesture.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    } else {
        Deliver<IPointerUpHandler>(gesture.upTarget.Get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
}

}  // namespace Engine
