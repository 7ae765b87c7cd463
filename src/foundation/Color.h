#pragma once

#include <glm/vec4.hpp>

namespace Tolvik {

// RGBA, each channel a float, usually 0..1. Reads as .r .g .b .a.
using Color = glm::vec4;

}  // namespace Tolvik
