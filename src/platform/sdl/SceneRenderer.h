#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/sdl/AnimatorPlayer.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlTextureCache.h"

namespace Engine {
class Animator;
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::Sdl {

// Draws a scene through its main camera: every enabled mesh renderer on an active
// object, the particles and trails, lit by the scene's directional light, with the
// creatures' animator poses laid over their transforms.
class SceneRenderer {
  public:
    // Call once per scene frame, after Scene::Frame.
    void Advance(Scene& scene);
    // Draws into the current framebuffer of the given pixel size.
    void Render(Scene& scene, int width, int height);

    GlRenderer& Gl() { return gl; }
    GlTextureCache& Textures() { return textures; }

  private:
    void Collect(const GameObject& object, const glm::mat4& parentWorld, const Animator* animator);
    void CollectEffects(Scene& scene);

    GlRenderer gl;
    GlTextureCache textures;
    AnimatorPlayer animators;
    std::vector<GlDrawItem> items;
};

}  // namespace Engine::Sdl
