// The shader of textured meshes: the lit shader's light with a picture laid over the colour.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace Engine::Sdl {

struct GlFrame;

// Texture coordinates come from the mesh's own x-z plane: (x + 0.5, z + 0.5), so a quad or a
// tile's face shows the whole picture with u to the east and v to the north; then they are
// scaled and offset as the material says. v runs upwards, so v = 1 is the picture's top.
// Needs a current GL context for its whole life.
class GlTexturedProgram {
  public:
    GlTexturedProgram();
    ~GlTexturedProgram();
    GlTexturedProgram(const GlTexturedProgram&) = delete;
    GlTexturedProgram& operator=(const GlTexturedProgram&) = delete;

    // The frame's camera and light; leaves this program in use.
    void BeginFrame(const GlFrame& frame);
    // Makes this program current and sets one item's values; the caller binds the mesh and
    // draws, then returns to its own program.
    void Use(const glm::mat4& model, const glm::vec4& colour, bool unlit, unsigned texture,
             const glm::vec4& uvTransform);

  private:
    struct Variant {
        unsigned program = 0;
        struct {
            int model, normalMatrix, viewProjection, colour, lightDirection, lightColour,
                skyAmbient, groundAmbient, eye, texture, uvTransform;
        } uniforms{};
    };
    Variant variants[2];  // lit, unlit
};

}  // namespace Engine::Sdl
