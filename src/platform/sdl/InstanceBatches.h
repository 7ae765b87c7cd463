// Groups the opaque parts of a frame that share a mesh, a level of detail, a winding and a
// texture with its placement, so
// that each group is drawn with one instanced call; each part keeps its own matrix and colour.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <vector>

#include "platform/sdl/GlRenderer.h"

namespace Engine::Sdl {

// One part as the instanced shader reads it.
struct InstanceData {
    glm::mat4 model{1.0f};
    // The normal matrix's three columns; the first's w is 1 for a part drawn unlit.
    glm::vec4 normal[3]{};
    glm::vec4 colour{1.0f};
};

struct InstanceBatch {
    GlMesh mesh = GlMesh::BOX;
    int detail = 0;
    bool mirrored = false;  // a mirroring scale: its triangles wind the other way
    unsigned texture = 0;   // the picture laid over the parts' colours (0: none)
    glm::vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
    int first = 0;          // into the instances
    int count = 0;
};

// Fills `instances` and `batches` (both cleared first) from `items`: parts scaled to nothing
// are left out; batches come in order of mesh, detail, winding and texture, and the parts
// within a batch in the order they were given.
void BuildInstanceBatches(std::span<const GlDrawItem> items, std::vector<InstanceData>& instances,
                          std::vector<InstanceBatch>& batches);

}  // namespace Engine::Sdl
