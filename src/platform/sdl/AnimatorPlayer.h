#pragma once

#include <string>
#include <unordered_map>

#include <glm/mat4x4.hpp>

#include "platform/Animator.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::Sdl {

// Plays the creatures' animator states as poses. The animator only keeps time and
// parameters; this turns them into a transform that is drawn on top of the object's
// own, so the poses never touch the scene and never fight the legs that move it:
// - the looping "idle" state: a slow breathing bob;
// - the "moving" parameter: a quicker hop with a side-to-side waddle;
// - the "bouncedOn" trigger: a springy squash, once per trigger (it consumes the trigger);
// - the "refused" trigger: a shake of the head, turning to each side and back, for the
//   seconds, degrees and cycles in the float parameters "refusedShakeSeconds",
//   "refusedShakeDegrees" and "refusedShakeCycles" (it consumes the trigger);
// - parts named "Wing..." flap about their own z axis, faster while moving; a name
//   ending in "R" ("Wing R") flaps the mirrored way.
class AnimatorPlayer {
  public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* MOVING_PARAMETER = "moving";
    static constexpr const char* BOUNCED_ON_TRIGGER = "bouncedOn";
    static constexpr const char* REFUSED_TRIGGER = "refused";

    // Advances the reactions by the scene's last (scaled) frame time.
    void Advance(Scene& scene);

    // The pose of the animator's object, in its local frame (about its base at y = 0).
    glm::mat4 Pose(const Animator& animator) const;
    // The extra turn of a wing part below the animator.
    glm::mat4 WingPose(const Animator& animator, const GameObject& wing) const;

    static bool IsWing(const GameObject& object);

    // Nothing plays on the animator but its idle breathing (and the wings' idle flap): no walk,
    // no bounce, no shake, none of them fading out.
    bool PlaysOnlyIdle(const Animator& animator) const;

  private:
    struct State {
        Ref<Animator> animator;
        int triggersSeen = 0;
        float bounceTime = -1.0f;  // seconds since the last bounce; negative: none playing
        int refusalsSeen = 0;
        float shakeTime = -1.0f;   // seconds since the last refusal; negative: none playing
        float movingBlend = 0.0f;  // 0 idle .. 1 moving, eased
        float movingTime = 0.0f;
        float wingTime = 0.0f;
    };
    const State* Find(const Animator& animator) const;

    std::unordered_map<const void*, State> states;
};

}  // namespace Engine::Sdl
