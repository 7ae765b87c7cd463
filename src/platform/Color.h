#pragma once

#include <glm/vec4.hpp>

namespace Engine {

// RGBA, each channel a float, usually 0..1.
using Color = glm::vec4;

}  // namespace Engine
