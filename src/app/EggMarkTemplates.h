// The egg's shell and the marks that show on it which kind of creature an egg holds.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Template.h"

namespace App::Templates {

// The shell of every egg: an upright ellipsoid standing on the tile.
struct EggShell {
    static constexpr glm::vec3 CENTRE{0.0f, 0.235f, 0.0f};
    // Full width, height and depth.
    static constexpr glm::vec3 SIZE{0.36f, 0.46f, 0.36f};
};

// One mark per creature kind, indexed by the kind's value (SNAIL first). A mark is a band
// round the shell in the kind's own colour, speckles in its second colour and, on the side of
// the shell that faces the camera, a dark silhouette of the kind that reads in grayscale and
// at phone size. Its frame looks along +z with the camera, from 60 degrees above.
std::vector<Engine::Template> EggMarkTemplatesPerType();

}  // namespace App::Templates
