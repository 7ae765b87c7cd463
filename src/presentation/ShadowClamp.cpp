// The shadow's height follows its creature only below the board.
#include "presentation/ShadowClamp.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Game::Characters {

void ShadowClamp::Update(float /*dt*/) {
    Engine::Transform& shadow = transform();
    const Engine::Transform* parent = shadow.Parent();
    if (parent == nullptr) {
        return;
    }
    glm::vec3 position = shadow.Position();
    position.y = std::min(parent->Position().y, 0.0f);
    shadow.SetPosition(position);
}

}  // namespace Game::Characters
