/*
 * Keeps a scene's object tree consistent while objects are moved, switched on and off, searched
 * and given components. Ownership runs downwards through unique_ptr lists, either the scene's
 * roots or a parent's children, while parent is a plain back pointer, so a move has to change both
 * together. activeInHierarchy is a cached value that SetActive and SetParent push down the subtree
 * again after a change. Creating and destroying objects is passed on to the Scene.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Scene.h"
#include "platform/SceneMemory.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene(&scene),
      name(std::move(name)),
      ownTransform(*this),
      life(Detail::MakeLife()) {}

GameObject::~GameObject() = default;

void* GameObject::operator new(std::size_t size) {
    return Detail::AllocateSceneBlock(size);
}

void GameObject::operator delete(void* block, std::size_t size) noexcept {
    Detail::FreeSceneBlock(block, size);
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    // Below an inactive parent the new flag is only remembered: activeSelf true with an inactive
    // parent still gives activeInHierarchy false.
    UpdateActiveInHierarchy(parent == nullptr || parent->activeInHierarchy);
}

// Works from the top down, so each child is given a parent value that is already up to date. A
// child whose own flag is off stays inactive when its parent comes back.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy = parentActive && activeSelf;
    for (const auto& child : children) {
        child->UpdateActiveInHierarchy(activeInHierarchy);
    }
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent; object != nullptr; object = object->parent) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) {
        return;
    }
    // The checks all come before the first change, so a refused move leaves the tree as it was.
    // IsChildOf starts at the parent and does not count the object itself, hence the separate
    // test. A cycle would make such parent walks endless.
    if (newParent == this || (newParent != nullptr && newParent->IsChildOf(*this))) {
        throw std::invalid_argument("Cannot parent an object to itself or below itself: " + name);
    }
    if (newParent != nullptr && newParent->scene != scene) {
        throw std::invalid_argument("Cannot parent an object to another scene's object: " + name);
    }
    if (!life->alive) {
        throw std::logic_error("Cannot move a removed object: " + name);
    }
    if (newParent != nullptr && !newParent->life->alive) {
        // Below a removed object it would never be removed itself, and its handles would dangle.
        throw std::logic_error("Cannot parent an object to a removed object: " + newParent->name);
    }
    // The world pose depends on the parent, so it is read while the old one is still in place.
    const glm::vec3 position = ownTransform.Position();
    const glm::quat rotation = ownTransform.Rotation();
    const glm::vec3 scale = ownTransform.LossyScale();

    // Looked up before parent changes, to get the list that owns the object now. Moving the
    // pointer out leaves an empty slot, so the erase does not delete the object.
    auto& from = scene->SiblingsOf(*this);
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    auto& to = newParent != nullptr ? newParent->children : scene->roots;
    to.push_back(std::move(self));
    parent = newParent;

    if (worldPositionStays) {
        ownTransform.SetRotation(rotation);
        ownTransform.SetLossyScale(scale);
        ownTransform.SetPosition(position);
    }
    UpdateActiveInHierarchy(parent == nullptr || parent->activeInHierarchy);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    if (index >= children.size()) {
        throw std::out_of_range("Child index out of range: " + std::to_string(index));
    }
    return children[index].get();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> result;
    result.reserve(children.size());
    for (const auto& child : children) {
        result.push_back(child.get());
    }
    return result;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = scene->SiblingsOf(const_cast<GameObject&>(*this));
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = scene->SiblingsOf(*this);
    const std::size_t current = SiblingIndex();
    // The index is the final position, counted after the object has been taken out. In A, B, C, D,
    // moving A to 2 leaves B, C, D and gives B, C, A, D; an index of 9 is cut to 3, the end.
    const std::size_t target = std::min(index, siblings.size() - 1);
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), std::move(self));
}

// Takes one name per round: "Menu/Play" looks for "Menu" (start 0, slash 4), then for "Play" below
// it (start 5, no slash) and returns that. Among children of the same name only the first is
// followed, with no going back to try the others. Inactive objects are found too.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* current = this;
    std::size_t start = 0;
    while (current != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& child : current->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) {
            return const_cast<GameObject*>(current);
        }
        start = slash + 1;
    }
    return nullptr;
}

GameObject* GameObject::CreateChild(std::string childName) {
    return scene->CreateObject(std::move(childName), this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (!life->alive) {
        throw std::logic_error("Cannot add a component to a removed object: " + name);
    }
    // The component itself stays put when its unique_ptr moves into the list, so this reference
    // remains good. Owner and scene are set first because the scene is told about the component
    // last.
    Component& added = *component;
    added.owner = this;
    added.scene = scene;
    components.push_back(std::move(component));
    scene->OnComponentAttached(added);
}

void GameObject::RegisterCamera(Camera& camera) {
    scene->RegisterCamera(camera);
}

void Destroy(GameObject* object, DestroyStrategy strategy) {
    if (object != nullptr) {
        object->GetScene().Destroy(object, strategy);
    }
}

void Destroy(Component* component, DestroyStrategy strategy) {
    if (component != nullptr) {
        component->GetScene().Destroy(component, strategy);
    }
}

}  // namespace Engine
