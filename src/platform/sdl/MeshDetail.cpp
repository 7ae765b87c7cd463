// The levels of detail: how many segments each level cuts a curve into, and which level a size
// on screen needs.
#include "platform/sdl/MeshDetail.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Sdl {

namespace {

// Segments around a full circle at each level; the torus's tube and a rounded edge follow.
constexpr std::array<int, DETAIL_LEVELS> SEGMENTS = {8, 12, 20, 32};
constexpr std::array<int, DETAIL_LEVELS> TORUS_SEGMENTS = {12, 20, 28, 40};
constexpr std::array<int, DETAIL_LEVELS> TORUS_SIDES = {6, 8, 10, 14};
constexpr std::array<int, DETAIL_LEVELS> ROUNDING_STEPS = {1, 2, 3, 4};  // per 45 degrees

// The farthest a chord of a circle may stray from it, in pixels: half a pixel, which an edge
// drawn without smoothing cannot show.
constexpr float TOLERANCE_PIXELS = 0.5f;

// A circle of radius r pixels cut into n segments strays by r (1 - cos(pi / n)).
bool Fits(int segments, float radiusPixels) {
    const float pi = 3.14159265f;
    return radiusPixels * (1.0f - std::cos(pi / static_cast<float>(segments))) <= TOLERANCE_PIXELS;
}

}  // namespace

MeshData BuildMesh(GlMesh mesh, int level) {
    if (level < 0 || level >= DETAIL_LEVELS) {
        throw std::invalid_argument("Invalid detail level: " + std::to_string(level));
    }
    const auto i = static_cast<std::size_t>(level);
    switch (mesh) {
        case GlMesh::BOX:
            return MeshBuilder::Box();
        case GlMesh::ROUNDED_BOX:
            return MeshBuilder::RoundedBox(0.15f, ROUNDING_STEPS[i]);
        case GlMesh::SPHERE:
            return MeshBuilder::Sphere(SEGMENTS[i], SEGMENTS[i] / 2);
        case GlMesh::CYLINDER:
            return MeshBuilder::Cylinder(SEGMENTS[i]);
        case GlMesh::CONE:
            return MeshBuilder::Cone(SEGMENTS[i]);
        case GlMesh::TORUS:
            return MeshBuilder::Torus(TORUS_SEGMENTS[i], TORUS_SIDES[i]);
        case GlMesh::QUAD:
            return MeshBuilder::Quad();
        case GlMesh::SLAB:
            return MeshBuilder::Slab(ROUNDING_STEPS[i]);
        case GlMesh::COUNT:
            break;
    }
    throw std::invalid_argument("Unknown mesh: " + std::to_string(static_cast<int>(mesh)));
}

float ProjectedUnitPixels(const glm::mat4& model, const glm::mat4& viewProjection,
                          float focalPixels) {
    const float longest = std::max({glm::length(glm::vec3(model[0])),
                                    glm::length(glm::vec3(model[1])),
                                    glm::length(glm::vec3(model[2]))});
    const float depth = (viewProjection * model[3]).w;
    // Closer than a hundredth of a unit counts as unknown: the finest level.
    return depth > 0.01f ? longest * focalPixels / depth : 0.0f;
}

int DetailLevel(GlMesh mesh, float unitPixels) {
    if (!(unitPixels > 0.0f)) {
        return DETAIL_LEVELS - 1;
    }
    for (int level = 0; level < DETAIL_LEVELS - 1; ++level) {
        const auto i = static_cast<std::size_t>(level);
        bool fits = true;
        switch (mesh) {
            case GlMesh::SPHERE:
            case GlMesh::CYLINDER:
            case GlMesh::CONE:
                fits = Fits(SEGMENTS[i], 0.5f * unitPixels);
                break;
            case GlMesh::TORUS:
                fits = Fits(TORUS_SEGMENTS[i], 0.5f * unitPixels) &&
                       Fits(TORUS_SIDES[i], 0.15f * unitPixels);
                break;
            case GlMesh::ROUNDED_BOX:
            case GlMesh::SLAB:
                fits = Fits(8 * ROUNDING_STEPS[i], 0.15f * unitPixels);
                break;
            case GlMesh::BOX:
            case GlMesh::QUAD:
            case GlMesh::COUNT:
                fits = true;
                break;
        }
        if (fits) {
            return level;
        }
    }
    return DETAIL_LEVELS - 1;
}

}  // namespace Engine::Sdl
