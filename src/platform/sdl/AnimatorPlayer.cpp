/*
 * Turns an animator's parameters and trigger counts into transforms for drawing. Advance runs once
 * per frame and is the only method that changes the states: it drops the entries of dead
 * animators, adds new ones and moves their timers. Pose, WingPose and PlaysOnlyIdle then read
 * those timers through Find. An animator that Advance has not met yet has no entry, so it can only
 * breathe and its wings stay unturned.
 */
#include "platform/sdl/AnimatorPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Engine::Sdl {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();
constexpr float kBounceSeconds = 0.6f;
constexpr float kHopsPerSecond = 3.5f;

// A shake's figures, from the animator's parameters, with these when they are not set.
struct Shake {
    float seconds;
    float degrees;
    float cycles;
};

// A parameter counts as set only when it is above zero, so seconds stays positive and Pose can
// divide by it.
Shake ShakeOf(const Animator& animator) {
    const auto value = [&animator](const char* name, float fallback) {
        const float v = animator.GetFloat(name);
        return v > 0.0f ? v : fallback;
    };
    return {value("refusedShakeSeconds", 0.36f), value("refusedShakeDegrees", 16.0f),
            value("refusedShakeCycles", 2.5f)};
}

}  // namespace

void AnimatorPlayer::Advance(Scene& scene) {
    const float dt = scene.DeltaTime();
    // Dead entries go first, so a new animator that gets the same key starts from a fresh state.
    for (auto it = states.begin(); it != states.end();) {
        it = it->second.animator ? std::next(it) : states.erase(it);
    }
    for (Animator* animator : scene.FindObjectsOfType<Animator>()) {
        const Ref<Animator> ref(animator);
        State& state = states[ref.Identity()];
        // Counts found at the first meeting are taken as seen: an animator met at count 3 first
        // bounces when the count changes to 4.
        if (!state.animator) {
            state.animator = ref;
            state.triggersSeen = animator->TriggerCount(BOUNCED_ON_TRIGGER);
            state.refusalsSeen = animator->TriggerCount(REFUSED_TRIGGER);
        }
        const int refusals = animator->TriggerCount(REFUSED_TRIGGER);
        // A changed count restarts the shake from zero even while one plays; several refusals
        // between two frames give one shake.
        if (refusals != state.refusalsSeen) {
            state.refusalsSeen = refusals;
            state.shakeTime = 0.0f;
            animator->ResetTrigger(REFUSED_TRIGGER);
        } else if (state.shakeTime >= 0.0f) {
            state.shakeTime += dt;
            if (state.shakeTime > ShakeOf(*animator).seconds) {
                state.shakeTime = -1.0f;
            }
        }
        const int triggers = animator->TriggerCount(BOUNCED_ON_TRIGGER);
        if (triggers != state.triggersSeen) {
            state.triggersSeen = triggers;
            state.bounceTime = 0.0f;
            animator->ResetTrigger(BOUNCED_ON_TRIGGER);
        } else if (state.bounceTime >= 0.0f) {
            state.bounceTime += dt;
            if (state.bounceTime > kBounceSeconds) {
                state.bounceTime = -1.0f;
            }
        }
        const bool moving = animator->GetBool(MOVING_PARAMETER);
        const float target = moving ? 1.0f : 0.0f;
        // Each frame closes part of the remaining gap: at dt 0.02 the blend goes 0, 0.2, 0.36. The
        // cap stops a long frame from overshooting the target.
        const float step = std::min(1.0f, dt * 10.0f);
        state.movingBlend += (target - state.movingBlend) * step;
        // After a stop movingTime is frozen, so the hop keeps its phase while movingBlend fades it
        // out, and is cleared only when the blend is almost zero.
        if (moving) {
            state.movingTime += dt * animator->speed;
        } else if (state.movingBlend < 0.01f) {
            state.movingTime = 0.0f;  // the next walk starts with a hop
        }
        // Counted in flaps, not seconds, so a change of rate never makes the wing jump.
        state.wingTime += dt * animator->speed * (moving ? 9.0f : 1.2f);
    }
}

const AnimatorPlayer::State* AnimatorPlayer::Find(const Animator& animator) const {
    // This must be the same address that Advance uses as the key through Ref::Identity.
    const auto it = states.find(animator.LifeBlock().get());
    return it == states.end() ? nullptr : &it->second;
}

glm::mat4 AnimatorPlayer::Pose(const Animator& animator) const {
    const State* state = Find(animator);
    const float moving = state ? state->movingBlend : 0.0f;
    const float idle = 1.0f - moving;

    // Breathing: one slow swell per cycle of the idle state.
    const float breath =
        animator.IsInState(IDLE_STATE) ? std::sin(kTwoPi * animator.CurrentNormalizedTime()) : 0.0f;
    float scaleY = 1.0f + 0.04f * breath * idle;
    float scaleXZ = 1.0f - 0.02f * breath * idle;

    // Walking: hops with a waddle about the forward axis.
    float lift = 0.0f;
    float roll = 0.0f;
    if (state != nullptr && moving > 0.0f) {
        // The absolute value gives two lifts per cycle while the roll changes sign between them,
        // so successive hops lean to opposite sides.
        const float phase = kTwoPi * kHopsPerSecond * state->movingTime;
        lift = 0.06f * std::abs(std::sin(phase)) * moving;
        roll = glm::radians(7.0f) * std::sin(phase) * moving;
    }

    // Bounced on: squashed flat, then springing back.
    if (state != nullptr && state->bounceTime >= 0.0f) {
        const float t = state->bounceTime;
        // A damped cosine: at t = 0, k is 0.45 and the height 0.55; at 0.15 s, k is about -0.16
        // and the body overshoots to 1.16. By kBounceSeconds k is under 0.01, so the cut does not
        // show.
        const float k = 0.45f * std::exp(-7.0f * t) * std::cos(kTwoPi * t / 0.3f);
        scaleY *= 1.0f - k;
        scaleXZ *= 1.0f + 0.5f * k;
    }

    // Refused: a shake of the head about the vertical axis, dying away.
    float shake = 0.0f;
    if (state != nullptr && state->shakeTime >= 0.0f) {
        const Shake s = ShakeOf(animator);
        const float t = std::min(state->shakeTime / s.seconds, 1.0f);
        shake = glm::radians(s.degrees) * std::sin(kTwoPi * s.cycles * t) * (1.0f - t);
    }

    // The factors apply to a point from last to first: scale, roll, shake, lift. The squash
    // therefore follows the body's own axes even when it leans.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), {0.0f, lift, 0.0f});
    pose = glm::rotate(pose, shake, {0.0f, 1.0f, 0.0f});
    pose = glm::rotate(pose, roll, {0.0f, 0.0f, 1.0f});
    return glm::scale(pose, {scaleXZ, scaleY, scaleXZ});
}

bool AnimatorPlayer::PlaysOnlyIdle(const Animator& animator) const {
    const State* state = Find(animator);
    if (state == nullptr) {
        return !animator.GetBool(MOVING_PARAMETER);
    }
    // The parameter is read directly because a walk may have been switched on since the last
    // Advance, while the blend is still zero.
    return !animator.GetBool(MOVING_PARAMETER) && state->movingBlend < 0.01f &&
           state->bounceTime < 0.0f && state->shakeTime < 0.0f;
}

bool AnimatorPlayer::IsWing(const GameObject& object) {
    return object.Name().rfind("Wing", 0) == 0;
}

glm::mat4 AnimatorPlayer::WingPose(const Animator& animator, const GameObject& wing) const {
    const State* state = Find(animator);
    if (state == nullptr) {
        return glm::mat4(1.0f);
    }
    const float amplitude = glm::radians(8.0f + 32.0f * state->movingBlend);
    // back() needs a name that is not empty, which holds for objects that pass IsWing.
    const float side = wing.Name().back() == 'R' ? -1.0f : 1.0f;
    const float angle = side * amplitude * std::sin(kTwoPi * state->wingTime);
    return glm::rotate(glm::mat4(1.0f), angle, {0.0f, 0.0f, 1.0f});
}

}  // namespace Engine::Sdl
