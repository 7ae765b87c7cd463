// Shows, hides and brightens the direction cues of the pressed creature.
#include "play/DirectionCues.h"

#include <glm/geometric.hpp>

#include "board/Direction.h"
#include "board/Slot.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "play/InputManager.h"

namespace Game::Slots {

namespace {

// Compares addresses, not values, so it finds just the shared instances in ALL(). The index is
// also the direction's place in the arrows array; a direction outside the list gives 0.
std::size_t IndexOf(const Tolvik::Data::Spatial::Direction& direction) {
    const auto& all = Tolvik::Data::Spatial::Direction::ALL();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == &direction) {
            return i;
        }
    }
    return 0;
}

}  // namespace

void DirectionCues::Awake() {
    if (!inputManager) {
        inputManager = GetComponent<InputManager>();
    }
}

// The cues follow the input's state on each update: once the swipe fires, is refused or is let go,
// the state is no longer SWIPING and the arrows go. They are built again when the pressed cell
// changes, not on every frame.
void DirectionCues::Update(float /*dt*/) {
    const InputManager* input = inputManager.Get();
    Slot* from = input != nullptr && input->GetState() == InputManager::State::SWIPING
                     ? input->GetFromSlot()
                     : nullptr;
    if (from == nullptr) {
        Hide();
        return;
    }
    if (shownFor.Get() != from) {
        Hide();
        Show(*from);
    }
    glm::vec3 drag = input->GetLastPosition() - input->GetStartPosition();
    // Height is dropped so that just movement along the board counts towards the minimum drag.
    drag.y = 0.0f;
    const Direction* direction =
        glm::length(drag) >= feedback.cueMinimumDragCells
            ? &Direction::GetDominantDirection(input->GetStartPosition(), input->GetLastPosition())
            : nullptr;
    // A way without an arrow, such as off the board or refused by acceptsSwipe, brightens nothing,
    // and GetChosen() then answers nullptr.
    Highlight(direction != nullptr && GetArrow(*direction) != nullptr ? direction : nullptr);
}

Engine::GameObject* DirectionCues::GetArrow(const Direction& direction) const {
    return arrows[IndexOf(direction)].Get();
}

void DirectionCues::Show(Slot& fromSlot) {
    // Set before the template is checked, so that Update does not come back here on each frame
    // when there is no template.
    shownFor = &fromSlot;
    if (!arrowTemplate) {
        return;
    }
    for (const Direction* direction : Direction::ALL()) {
        const Slot* to = fromSlot.GetNeighborInDirection(*direction);
        if (to == nullptr || (acceptsSwipe && !acceptsSwipe(fromSlot, to))) {
            continue;
        }
        // Raised over the walls and creatures, and moved along the line of sight so that it
        // is seen over its place on the board.
        const glm::vec3 ground =
            fromSlot.CopyPosition() + direction->ToVector3() * feedback.cueDistanceCells;
        glm::vec3 at = ground + glm::vec3(0.0f, feedback.cueHeightCells, 0.0f);
        if (const Engine::Camera* camera = Engine::Camera::Main()) {
            const glm::vec3 forward = camera->transform().Forward();
            // Dividing by -forward.y makes the rise exactly cueHeightCells. With forward (0, -0.8,
            // 0.6) and a height of 0.4 the arrow moves by (0, 0.4, -0.3). A nearly level camera
            // would push it far sideways, so it keeps the plain raise instead.
            if (forward.y < -0.1f) {
                at = ground - forward * (feedback.cueHeightCells / -forward.y);
            }
        }
        arrows[IndexOf(*direction)] =
            Instantiate(arrowTemplate, gameObject(), at, direction->ToRotation());
    }
    chosen = nullptr;
    // Gives the new arrows their unchosen size and alpha, which Instantiate is not asked to set.
    Highlight(nullptr);
}

void DirectionCues::Hide() {
    for (auto& arrow : arrows) {
        if (Engine::GameObject* object = arrow.Get()) {
            Destroy(object, Engine::DestroyStrategy::IMMEDIATE);
        }
        arrow = nullptr;
    }
    shownFor = nullptr;
    chosen = nullptr;
}

// Writes both looks on each call, so the arrow chosen before goes faint again without being
// remembered.
void DirectionCues::Highlight(const Direction* direction) {
    chosen = direction;
    for (const Direction* each : Direction::ALL()) {
        Engine::GameObject* arrow = GetArrow(*each);
        if (arrow == nullptr) {
            continue;
        }
        const bool bright = each == direction;
        arrow->transform().SetLocalScale(glm::vec3(bright ? feedback.cueChosenScale : 1.0f));
        for (auto* renderer : arrow->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            renderer->material.color.a = bright ? feedback.cueChosenAlpha : feedback.cueAlpha;
        }
    }
}

}  // namespace Game::Slots
