// Draws instance batches with OpenGL 3.3: one call per batch, each part's matrix, normal matrix
// and colour read per instance, lit as the single parts are.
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
    unsigned program = 0;
    unsigned buffer = 0;
    struct {
        int viewProjection, lightDirection, lightColour, skyAmbient, groundAmbient, eye;
    } uniforms{};
};

}  // namespace Engine::Sdl
