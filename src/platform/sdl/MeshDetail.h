// Levels of detail of the generated meshes: each shape is cut as finely as its size on screen
// needs, so a tiny eye is not drawn with the triangles of a ball that fills the screen.
#pragma once

#include <glm/mat4x4.hpp>

#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/MeshBuilder.h"

namespace Engine::Sdl {

// Level 0 is the coarsest; the finest, DETAIL_LEVELS - 1, is the shape as it was always cut.
inline constexpr int DETAIL_LEVELS = 4;

// The shape at a level; a box and a quad are the same at every level.
MeshData BuildMesh(GlMesh mesh, int level);

// The size in pixels on screen of one unit of the mesh's own space: the model's longest axis
// seen at the distance of its centre. `focalPixels` is the projection's y scale times half the
// picture's height. Not positive when the centre is not in front of the camera.
float ProjectedUnitPixels(const glm::mat4& model, const glm::mat4& viewProjection,
                          float focalPixels);

// The coarsest level whose curves stay within half a pixel of the true outline for a
// mesh of `unitPixels`; the finest for a size that is not positive (unknown).
int DetailLevel(GlMesh mesh, float unitPixels);

}  // namespace Engine::Sdl
