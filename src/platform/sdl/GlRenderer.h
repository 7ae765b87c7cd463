#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Sdl {

class GlTexturedProgram;

// The generated shapes, in the order of the engine's mesh catalogue.
enum class GlMesh { BOX = 0, ROUNDED_BOX, SPHERE, CYLINDER, CONE, TORUS, QUAD, SLAB, COUNT };

struct GlDrawItem {
    GlMesh mesh = GlMesh::BOX;
    glm::mat4 model{1.0f};  // object to world, in the scene's left-handed frame
    glm::vec4 colour{1.0f};
    bool unlit = false;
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
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, in the world
    glm::vec3 lightColour{1.0f};
    glm::vec3 skyAmbient{0.45f, 0.47f, 0.52f};
    glm::vec3 groundAmbient{0.22f, 0.2f, 0.18f};
    glm::vec4 backgroundTop{0.55f, 0.75f, 0.62f, 1.0f};
    glm::vec4 backgroundBottom{0.2f, 0.38f, 0.3f, 1.0f};
};

// Draws lit, coloured meshes of the catalogue with OpenGL 3.3 core. Needs a current
// context for its whole life; knows nothing of scene objects.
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

  private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        int indexCount = 0;
    };

    void DrawBackground(const GlFrame& frame);
    void DrawItem(const GlDrawItem& item);

    std::array<GpuMesh, static_cast<int>(GlMesh::COUNT)> meshes{};
    std::unique_ptr<GlTexturedProgram> textured;
    unsigned litProgram = 0;
    unsigned backgroundProgram = 0;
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
