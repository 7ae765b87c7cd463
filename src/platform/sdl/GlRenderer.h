#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Sdl {

class GlInstancing;
class GlTexturedProgram;
struct InstanceBatch;
struct InstanceData;

// The generated shapes, in the order of the engine's mesh catalogue.
enum class GlMesh { BOX = 0, ROUNDED_BOX, SPHERE, CYLINDER, CONE, TORUS, QUAD, SLAB, COUNT };

struct GlDrawItem {
    GlMesh mesh = GlMesh::BOX;
    glm::mat4 model{1.0f};  // object to world, in the scene's left-handed frame
    glm::vec4 colour{1.0f};
    bool unlit = false;
    // The mesh's level of detail (see MeshDetail); below 0, chosen by its size on screen.
    int detail = -1;
    // A GL texture laid over the colour (0: none), and its coordinates' scale (x, y) and
    // offset (z, w); see GlTexturedProgram.
    unsigned texture = 0;
    glm::vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
};

struct GlFrame {
    int width = 1;  // drawable size in pixels
    int height = 1;
    // World to clip space. The scene is left-handed; this matrix carries it into GL's
    // clip space unmirrored (east to the right when looking north), which turns the
    // meshes' counter-clockwise triangles clockwise on screen.
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};                          // camera position in the world
    // The projection's y scale times half the height in pixels: what one unit at a distance
    // of one covers on screen. 0 when unknown: every mesh at its finest.
    float focalPixels = 0.0f;
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, in the world
    glm::vec3 lightColour{1.0f};
    glm::vec3 skyAmbient{0.45f, 0.47f, 0.52f};
    glm::vec3 groundAmbient{0.22f, 0.2f, 0.18f};
    glm::vec4 backgroundTop{0.55f, 0.75f, 0.62f, 1.0f};
    glm::vec4 backgroundBottom{0.2f, 0.38f, 0.3f, 1.0f};
    // How many pictures had been uploaded when the frame was put together: a kept picture of
    // the backdrop is drawn again when this changes.
    std::uint64_t textureUploads = 0;
};

// What the last frame cost the driver.
struct GlFrameStats {
    int parts = 0;           // items drawn (not those scaled to nothing)
    int drawCalls = 0;       // background and canvas not counted
    long triangles = 0;      // at the levels of detail drawn
    long finestTriangles = 0;  // had every part been drawn at its finest
};

// Draws lit, coloured meshes of the catalogue with OpenGL 3.3 core. Needs a current
// context for its whole life; knows nothing of scene objects. Each mesh is cut as finely as
// its size on screen needs, and the opaque parts that share a mesh are drawn in one instanced
// call.
class GlRenderer {
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Opaque items first, then translucent ones back to front.
    void Draw(const GlFrame& frame, std::vector<GlDrawItem>& items);

    // The current framebuffer as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

    const GlFrameStats& LastFrame() const { return stats; }

  private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        int indexCount = 0;
    };

    void DrawBackground(const GlFrame& frame);
    void DrawItem(const GlDrawItem& item);
    // Clears the target, then draws the opaque parts in [begin, end) and the background
    // behind them; [end, itemsEnd) are the translucent ones, drawn later.
    void DrawBatches(const GlFrame& frame, std::vector<GlDrawItem>::iterator begin,
                     std::vector<GlDrawItem>::iterator end,
                     std::vector<GlDrawItem>::iterator itemsEnd);
    const GpuMesh& Mesh(GlMesh mesh, int detail) const;
    int FindBackdrop(const GlFrame& frame, std::vector<GlDrawItem>::iterator translucent,
                     std::vector<GlDrawItem>::iterator end) const;
    void CopyBackdrop(const GlFrame& frame, const InstanceBatch& backdrop, int target);

    // By mesh, then level of detail.
    std::array<std::array<GpuMesh, 4>, static_cast<int>(GlMesh::COUNT)> meshes{};
    std::unique_ptr<GlInstancing> instancing;
    std::vector<InstanceData> instances;
    std::vector<InstanceBatch> batches;
    std::vector<std::pair<float, int>> batchOrder;  // nearest distance squared, batch
    GlFrameStats stats;
    // On a single-sampled target, the background gradient and a picture behind everything
    // (the backdrop) are drawn once into a texture and copied into each frame until they
    // change: a software renderer copies that in a fraction of the time it takes to draw it.
    struct {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        std::uint64_t key = 0;
        bool valid = false;
    } backdropCopy;
    std::unique_ptr<GlTexturedProgram> textured;
    unsigned litProgram = 0;
    unsigned backgroundProgram = 0;
    unsigned copyProgram = 0;  // made at the first copy
    unsigned emptyVao = 0;
    struct {
        int model, normalMatrix, viewProjection, colour, unlit, lightDirection, lightColour,
            skyAmbient, groundAmbient, eye;
    } lit{};
    struct {
        int top, bottom;
    } background{};
};

}  // namespace Engine::Sdl
