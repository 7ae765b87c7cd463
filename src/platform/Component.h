#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/DestroyStrategy.h"
#include "platform/Ref.h"

namespace Engine {

class GameObject;
class Input;
class Scene;
class Template;
class Transform;

// Base of every component. The scene calls, on each component:
// - Awake once: when it is added to a live object, or, for objects built by
//   Instantiate or a scene load, after the whole subtree exists;
// - Start once, before its first Update, in the first frame that finds it
//   active and enabled (objects created during a frame start in the next one);
// - Update(dt) every frame while active and enabled, dt scaled by the time scale;
// - OnDestroy just before it is removed (only if it was awake).
class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Components live in the scene's kept blocks (SceneMemory), by the size of their class.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float dt) { (void)dt; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Disabled components get no Start, Update or input events.
    bool enabled = true;

    GameObject* gameObject() const { return owner; }
    Transform& transform() const;
    Scene& GetScene() const;
    Input& GetInput() const;
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awoken; }
    bool HasStarted() const { return started; }

    // Lookups on this component's object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    // A weak handle to this component, typed as T (which must be its class or a base).
    template <class T>
    Ref<T> Self() {
        return Ref<T>(dynamic_cast<T*>(this));
    }

    const std::shared_ptr<Detail::Life>& LifeBlock() const { return life; }

  protected:
    // Scene operations for the object's own scene.
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr) const;
    GameObject* Instantiate(const Template& source, GameObject* parent, const glm::vec3& position,
                            const glm::quat& rotation) const;
    void Destroy(GameObject* object, DestroyStrategy strategy = DestroyStrategy::SAFE) const;
    void Destroy(Component* component, DestroyStrategy strategy = DestroyStrategy::SAFE) const;
    // For what the scene assembly must provide: unless `wired`, throws std::logic_error
    // "<object>: <component> needs <what>", so that a missing piece fails when the scene is
    // built instead of turning into a silent refusal later. Called from Awake.
    void RequireWired(bool wired, const char* component, const char* what) const;

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;
    Scene* scene = nullptr;
    std::shared_ptr<Detail::Life> life;
    bool awoken = false;
    bool started = false;
    bool markedForDestruction = false;
};

}  // namespace Engine

#include "platform/GameObject.h"
