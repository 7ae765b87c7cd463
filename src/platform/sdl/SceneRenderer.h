#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/sdl/AnimatorPlayer.h"
#include "platform/sdl/FrameSignature.h"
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
    // Draws into the current framebuffer of the given pixel size: Prepare, then Draw.
    void Render(Scene& scene, int width, int height);
    // Collects what the scene shows now, and returns its fingerprint without the idle
    // animations: the creatures' breathing and objects below an IdleAnimation. Anything else
    // that plays (a walk, a bounce, particles) changes it every frame.
    // A picture not seen before starts painting on a thread here; Draw uploads it.
    std::uint64_t Prepare(Scene& scene, int width, int height);
    // Draws what Prepare collected.
    void Draw();

    // Made at the first draw, while the pictures that frame sees first are being painted.
    GlRenderer& Gl();
    GlTextureCache& Textures() { return textures; }

  private:
    // `rest` is `parentWorld` without the animators' poses; only what is `watched` (not below
    // an IdleAnimation) goes into the fingerprint.
    void Collect(const GameObject& object, const glm::mat4& parentWorld, const glm::mat4& rest,
                 const Animator* animator, bool watched);
    void CollectEffects(Scene& scene);

    std::unique_ptr<GlRenderer> gl;
    GlTextureCache textures;
    AnimatorPlayer animators;
    std::vector<GlDrawItem> items;
    GlFrame frame;
    FrameSignature signature;
    bool busy = false;          // something beyond the idle animations plays on an animator
    std::uint32_t busyFrames = 0;
};

}  // namespace Engine::Sdl
