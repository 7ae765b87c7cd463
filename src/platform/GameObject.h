#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/DestroyStrategy.h"
#include "platform/Ref.h"
#include "platform/SceneMemory.h"
#include "platform/Transform.h"

namespace Engine {

class Camera;
class GameObject;
class Scene;

// An object's children and components, with their storage in the scene's kept blocks.
using ObjectList =
    std::vector<std::unique_ptr<GameObject>, Detail::SceneAllocator<std::unique_ptr<GameObject>>>;
using ComponentList =
    std::vector<std::unique_ptr<Component>, Detail::SceneAllocator<std::unique_ptr<Component>>>;

// A scene object: name, tag, active flag, owned children in order, a Transform
// and owned components. Objects are made by Scene::CreateObject, CreateChild or
// Instantiate, never directly, and removed by Destroy.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Scene objects live in the scene's kept blocks (SceneMemory).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }

    // Its own flag, and whether it and every ancestor are active.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    Scene& GetScene() const { return *scene; }

    GameObject* Parent() const { return parent; }
    // Moves the object under a new parent (nullptr: the scene root), as the last
    // child. With worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    // The child at an index; throws std::out_of_range for a bad index.
    GameObject* GetChild(std::size_t index) const;
    // A copy of the child list, safe to walk while the tree changes.
    std::vector<GameObject*> Children() const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by name or by a path of names ("Menu/Buttons/Play"); nullptr if none.
    GameObject* Find(const std::string& path) const;
    // A new empty child object.
    GameObject* CreateChild(std::string childName);

    // Adds a component built from the arguments. On a live object its Awake runs at once;
    // inside Instantiate it runs after the whole subtree is built.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        // The kept blocks are aligned as operator new aligns.
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        // The scene keeps its cameras at hand, so finding the main one walks no tree.
        if constexpr (std::is_base_of_v<Camera, T>) {
            RegisterCamera(*raw);
        }
        return raw;
    }

    // The first component of type T (or derived from it) on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        CollectComponents(result);
        return result;
    }
    // On this object or a descendant, depth first; inactive objects are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectComponentsInChildren(result, includeInactive);
        return result;
    }
    // Calls f(T&) for each component GetComponentsInChildren would list, in its order,
    // without making the list.
    template <class T, class F>
    void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) {
            return;
        }
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                f(*found);
            }
        }
        for (const auto& child : children) {
            child->ForEachComponentInChildren<T>(f, includeInactive);
        }
    }
    // On this object or an ancestor, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->parent) {
            if (!includeInactive && !object->activeInHierarchy) {
                continue;
            }
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components.size(); }
    Component* GetComponentAt(std::size_t index) const { return components.at(index).get(); }

    // Destroy(SAFE) was called and the end-of-frame sweep has not run yet.
    bool IsMarkedForDestruction() const { return markedForDestruction; }

    const std::shared_ptr<Detail::Life>& LifeBlock() const { return life; }

  private:
    friend class Scene;
    friend class Component;

    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RegisterCamera(Camera& camera);
    void UpdateActiveInHierarchy(bool parentActive);

    template <class T>
    void CollectComponents(std::vector<T*>& result) const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                result.push_back(found);
            }
        }
    }
    template <class T>
    void CollectComponentsInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) {
            return;
        }
        CollectComponents(result);
        for (const auto& child : children) {
            child->CollectComponentsInChildren(result, includeInactive);
        }
    }

    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool markedForDestruction = false;
    bool keptOnLoad = false;
    bool beingDestroyed = false;
    GameObject* parent = nullptr;
    ObjectList children;
    ComponentList components;
    Transform ownTransform;
    std::shared_ptr<Detail::Life> life;
};

// Removes an object (with its subtree) or a component; nullptr is ignored.
void Destroy(GameObject* object, DestroyStrategy strategy = DestroyStrategy::SAFE);
void Destroy(Component* component, DestroyStrategy strategy = DestroyStrategy::SAFE);

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
