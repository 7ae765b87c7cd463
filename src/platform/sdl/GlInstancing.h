// Draws instance batches with OpenGL 3.3: one call per batch, each part's matrix, normal matrix
// and colour read per instance, lit as the single parts are; a batch with a texture lays its
// picture over the colours.
#pragma once

#include <vector>

#include "platform/sdl/InstanceBatches.h"

namespace Engine::Sdl {

struct GlFrame;

class GlInstancing {
  public:
    GlInstancing();
    ~GlInstancing();
    GlInstancing(const GlInstancing&) = delete;
    GlInstancing& operator=(const GlInstancing&) = delete;

    // Uploads the frame's instances and sets the frame's light; leaves the program in use.
    void Begin(const GlFrame& frame, const std::vector<InstanceData>& instances);
    // One batch with the mesh in `vao` (its positions at location 0, normals at 1).
    void Draw(const InstanceBatch& batch, unsigned vao, int indexCount);

  private:
    struct Variant {
        unsigned program = 0;
        int viewProjection = -1, lightDirection = -1, lightColour = -1, skyAmbient = -1,
            groundAmbient = -1, eye = -1, uvTransform = -1, texture = -1;
    };
    Variant variants[2];  // plain, textured
    unsigned buffer = 0;
};

}  // namespace Engine::Sdl
