#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine::Sdl {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangles wound counter-clockwise seen from outside, with the cross product of the
// first two edges pointing along the outward normal.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The generated shapes of the mesh catalogue. Every shape fits the unit cube centred on
// the origin, so a template's scale is the object's size in cells:
// - box: 1 x 1 x 1;
// - rounded box: the same box with edges rounded by a radius of 0.15;
// - sphere: diameter 1;
// - cylinder: diameter 1, height 1 along y;
// - cone: base of diameter 1 at y = -0.5, tip at y = +0.5;
// - torus: the ring lies in the x-z plane, outer diameter 1, tube diameter 0.3;
// - quad: 1 x 1 in the x-z plane at y = 0, facing up (+y); seen from both sides;
// - slab: the rounded box squeezed to 1 x 0.1 x 1, its rounding squeezed with it.
namespace MeshBuilder {
MeshData Box();
// `steps`: the steps of the rounding over each 45 degrees.
MeshData RoundedBox(float radius = 0.15f, int steps = 4);
MeshData Sphere(int segments = 32, int rings = 16);
MeshData Cylinder(int segments = 32);
MeshData Cone(int segments = 32);
MeshData Torus(int segments = 40, int sides = 14);
MeshData Quad();
MeshData Slab(int steps = 4);
}  // namespace MeshBuilder

}  // namespace Engine::Sdl
