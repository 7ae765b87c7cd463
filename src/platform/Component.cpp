/*
 * Forwards a component's calls to the object that owns it and to the scene it belongs to. The
 * constructor makes only the life block and leaves both pointers null, so the tag, transform,
 * input, Instantiate and Destroy calls need them set first. IsActiveAndEnabled and RequireWired do
 * check for a missing owner.
 */
#include "platform/Component.h"

#include <stdexcept>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneMemory.h"

namespace Engine {

Component::Component() : life(Detail::MakeLife()) {}

void* Component::operator new(std::size_t size) {
    return Detail::AllocateSceneBlock(size);
}

// The virtual destructor makes delete pass the size of the object's real class, so the block goes
// back under the size it was taken with.
void Component::operator delete(void* block, std::size_t size) noexcept {
    Detail::FreeSceneBlock(block, size);
}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner->transform();
}

Scene& Component::GetScene() const {
    return *scene;
}

Input& Component::GetInput() const {
    return scene->GetInput();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner != nullptr && owner->ActiveInHierarchy();
}

const std::string& Component::Tag() const {
    return owner->Tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return owner->CompareTag(tag);
}

GameObject* Component::Instantiate(const Template& source, GameObject* parent) const {
    return scene->Instantiate(source, parent);
}

GameObject* Component::Instantiate(const Template& source, GameObject* parent,
                                   const glm::vec3& position, const glm::quat& rotation) const {
    return scene->Instantiate(source, parent, position, rotation);
}

void Component::Destroy(GameObject* object, DestroyStrategy strategy) const {
    scene->Destroy(object, strategy);
}

void Component::Destroy(Component* component, DestroyStrategy strategy) const {
    scene->Destroy(component, strategy);
}

void Component::RequireWired(bool wired, const char* component, const char* what) const {
    if (!wired) {
        // A component without an owner is named "?" in the message.
        throw std::logic_error((owner != nullptr ? owner->Name() : std::string("?")) + ": " +
                               component + " needs " + what);
    }
}

}  // namespace Engine
