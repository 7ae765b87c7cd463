// Shifts a widget by fixed offsets depending on whether other objects are shown.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::UI::Positioning {

// Editor data: the offset while the watched object's own active flag is on, and while off.
struct PositionCondition {
    Engine::Ref<Engine::GameObject> watchedObject;
    glm::vec2 activeDelta{0.0f};
    glm::vec2 inactiveDelta{0.0f};
};

// On a widget with a rectangle. Offsets are added to the anchored position remembered at the
// first refresh, so refreshing again never adds them twice.
class DependentPosition : public Engine::Component {
  public:
    std::vector<PositionCondition> conditions;

    void Refresh();
    const std::optional<glm::vec2>& GetOriginalPosition() const { return originalPosition; }

  private:
    std::optional<glm::vec2> originalPosition;
};

}  // namespace Tolvik::UI::Positioning
