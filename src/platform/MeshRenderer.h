#pragma once

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

// The catalogue of generated meshes, each about one unit across, centred on the origin. A slab
// is a rounded box a tenth of a unit thick, such as a platform tile: its own thinness, so that
// what rides on it keeps its shape under a uniform scale.
enum class MeshKind { BOX = 0, ROUNDED_BOX, SPHERE, CYLINDER, CONE, TORUS, QUAD, SLAB };

struct Material {
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Texture name, empty for none: a picture of the picture record, laid over the colour.
    // Its coordinates come from the mesh's own x-z plane, (x + 0.5, z + 0.5), so a quad shows
    // the whole picture; they are then multiplied by textureScale and offset by textureOffset.
    // v runs north (+z), and v = 1 is the picture's top.
    std::string texture;
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    // Drawn without lighting (backgrounds, effects).
    bool unlit = false;
};

// Draws one catalogue mesh with the object's world transform while enabled and active.
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind mesh, Material material = {})
        : mesh(mesh), material(std::move(material)) {}

    MeshKind mesh = MeshKind::BOX;
    Material material;
};

}  // namespace Engine
