#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

enum class LightType { DIRECTIONAL = 0 };

// A light shining along its object's forward axis.
class Light : public Component {
  public:
    LightType type = LightType::DIRECTIONAL;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    // Light that reaches every surface, whatever its direction.
    Color ambientColor{0.35f, 0.35f, 0.4f, 1.0f};
};

}  // namespace Engine
