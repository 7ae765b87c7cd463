// A rectangle that knows two places on its canvas: one for wide windows, one for tall ones.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace Engine {

// Copies the wide or the tall layout onto its object's RectTransform when it wakes and on every
// frame after, so that resizing the window past landscapeFromRatio (width over height)
// moves the rectangle at once.
class OrientationLayout : public Component {
  public:
    struct Layout {
        glm::vec2 anchorMin{0.0f, 0.0f};
        glm::vec2 anchorMax{1.0f, 1.0f};
        glm::vec2 pivot{0.5f, 0.5f};
        glm::vec2 anchoredPosition{0.0f, 0.0f};
        glm::vec2 sizeDelta{0.0f, 0.0f};
    };

    Layout portrait;
    Layout landscape;
    float landscapeFromRatio = 1.0f;

    void Awake() override { Apply(); }
    void Update(float dt) override {
        (void)dt;
        Apply();
    }
    // Lays the rectangle out for the canvas as it is now.
    void Apply();
    bool IsLandscape() const;
};

}  // namespace Engine
