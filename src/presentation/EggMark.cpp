// Clones the mark of an egg's kind onto the egg and turns it to face the camera.
#include "presentation/EggMark.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "board/Egg.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Game::Characters {

void EggMark::Start() {
    Mark();
}

void EggMark::Mark() {
    const Egg* egg = GetComponent<Egg>();
    if (egg == nullptr) {
        return;
    }
    const Levels::CharacterType type = egg->GetCharacterType();
    if (markedType == type && mark) {
        return;
    }
    if (Engine::GameObject* old = mark.Get()) {
        Destroy(old, Engine::DestroyStrategy::IMMEDIATE);
    }
    mark = nullptr;
    markedType = type;
    const auto index = static_cast<std::size_t>(type);
    if (index >= marksPerType.size() || !marksPerType[index]) {
        return;
    }
    Engine::GameObject* made = Instantiate(marksPerType[index], gameObject());
    made->SetName(MARK_NAME);
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    mark = made;
    // Upright in the world, whatever the egg's own turn: heading north, or the camera's.
    float heading = 0.0f;
    if (const Engine::Camera* camera = faceMainCamera ? Engine::Camera::Main() : nullptr) {
        const glm::vec3 forward = camera->transform().Forward();
        // Looking straight down, any heading will do.
        if (std::abs(forward.x) + std::abs(forward.z) > 1e-4f) {
            heading = std::atan2(forward.x, forward.z);
        }
    }
    made->transform().SetRotation(glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace Game::Characters
