#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Ref.h"

namespace Engine {

class Collider;
class GameObject;
class Scene;

enum class KeyCode {
    NONE = 0,
    ESCAPE,  // also the phone's back key
    RETURN,
    SPACE,
    BACKSPACE,
    TAB,
    UP_ARROW,
    DOWN_ARROW,
    LEFT_ARROW,
    RIGHT_ARROW,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    ALPHA0,
    ALPHA1,
    ALPHA2,
    ALPHA3,
    ALPHA4,
    ALPHA5,
    ALPHA6,
    ALPHA7,
    ALPHA8,
    ALPHA9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LEFT_SHIFT,
    RIGHT_SHIFT,
    // A game controller, in the names of its usual layout; the backend folds the left stick
    // into the d-pad and sends B as ESCAPE, the back key.
    GAMEPAD_UP,
    GAMEPAD_DOWN,
    GAMEPAD_LEFT,
    GAMEPAD_RIGHT,
    GAMEPAD_A,
    GAMEPAD_X,
    GAMEPAD_Y,
    GAMEPAD_START,
    PAGE_UP,
    PAGE_DOWN,
    COUNT
};

// HOVER is a mouse moving with no button held, SCROLL a turn of the mouse wheel; both go to
// the user interface only.
enum class PointerPhase { DOWN = 0, DRAG = 1, UP = 2, HOVER = 3, SCROLL = 4 };

// A pointer event as the backend reports it. Screen positions are in pixels with
// the origin at the bottom left and y growing upwards.
struct PointerEvent {
    PointerPhase phase = PointerPhase::DOWN;
    int pointerId = 0;
    glm::vec2 screenPosition{0.0f};
    // For SCROLL: wheel notches, x to the right and y away from the player (up).
    glm::vec2 scrollDelta{0.0f};
};

// What a ray hit: the object and collider, the world point, the distance along the ray.
struct RaycastHit {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

// Handed to the pointer handlers. `hit` is where the pointer is now: hit.gameObject
// is nullptr when the ray hits no collider. Drag and release go to the objects
// that took the press, wherever the pointer is now.
struct PointerEventData {
    PointerPhase phase = PointerPhase::DOWN;
    int pointerId = 0;
    glm::vec2 screenPosition{0.0f};
    RaycastHit hit;
    // The object the press hit (nullptr if it was removed since).
    GameObject* pressObject = nullptr;
    bool HitObject(const GameObject* object) const {
        return hit.gameObject != nullptr && hit.gameObject == object;
    }
};

// Implemented by components that take pointer events. The press goes to the hit
// object or its nearest ancestor with a handler; every enabled handler component on
// that object receives it.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// The scene's input: events queued by the backend or by tools, dispatched at the
// start of the next frame, and key state polled during that frame.
class Input {
  public:
    explicit Input(Scene& scene) : scene(&scene) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // From the backend: routed to the UI router first, then by a ray from the
    // main camera to the scene's colliders.
    void QueuePointer(const PointerEvent& event);
    // For headless tools: the event hits `target` at `worldPoint` directly, without
    // camera or UI (target may be nullptr: the pointer is over nothing).
    void QueuePointerHit(PointerPhase phase, GameObject* target, const glm::vec3& worldPoint,
                         int pointerId = 0);
    void QueueKey(KeyCode key, bool down);
    // The key is no longer held, without a release: the device holding it went away.
    void QueueKeyLost(KeyCode key);

    // A UI layer's first claim on a press: returns true to take the pointer; the
    // claimed pointer's drags and release then go only to the router.
    using UiRouter = std::function<bool(const PointerEvent& event)>;
    void SetUiRouter(UiRouter router) { uiRouter = std::move(router); }

    // Key state for the current frame.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKeyDown() const;

    // Whether a pointer is held down; and how many are.
    bool IsPointerDown(int pointerId) const;
    // Pointer events from the backend (mouse, touch, wheel) dispatched so far; injected hits
    // do not count. A change tells that the pointer is in use.
    std::uint64_t PointerEventCount() const { return pointerEventCount; }
    std::size_t PointerDownCount() const;

    // Runs the queued events; called by Scene::Frame as its first step.
    void Dispatch();
    // Drops queued events and held pointers (for example when a scene loads).
    void Reset();

  private:
    struct Queued {
        PointerEvent event;
        bool direct = false;
        bool isKey = false;
        KeyCode key = KeyCode::NONE;
        bool keyDown = false;
        bool keyLost = false;
        Ref<GameObject> target;
        glm::vec3 worldPoint{0.0f};
    };
    struct Pressed {
        int pointerId = 0;
        bool claimedByUi = false;
        Ref<GameObject> pressObject;
        Ref<GameObject> downTarget;
        Ref<GameObject> dragTarget;
        Ref<GameObject> upTarget;
    };
    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(KeyCode::COUNT);

    void DispatchPointer(const Queued& queued);
    Pressed* FindPressed(int pointerId);

    Scene* scene;
    UiRouter uiRouter;
    std::vector<Queued> queue;
    std::vector<Queued> dispatching;
    std::vector<Pressed> pressed;
    std::uint64_t pointerEventCount = 0;
    std::array<bool, KEY_COUNT> held{};
    std::array<bool, KEY_COUNT> down{};
    std::array<bool, KEY_COUNT> up{};
};

}  // namespace Engine
