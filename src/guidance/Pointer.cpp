#include "guidance/Pointer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include <glm/gtc/quaternion.hpp>

#include "board/Direction.h"
#include "board/SolutionMove.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/TrailRenderer.h"
#include "platform/Transform.h"

namespace Game::Guidance {

using Tolvik::Data::Curves::Core::Curve;
using Tolvik::Timers::ProgressTimer;

namespace {

// More passes than this in one frame means a glide far shorter than a frame; the rest of the
// time is dropped rather than spun through.
constexpr int MAX_GLIDES_PER_FRAME = 64;

}  // namespace

void Pointer::Awake() {
    optionalTrail = GetComponentInChildren<Engine::TrailRenderer>(true);
    optionalParticles = GetComponentInChildren<Engine::ParticleSystem>(true);
    if (auto* particles = optionalParticles.Get()) {
        emissionRate = particles->emissionRate;
    }
    // The camera of its own scene, not of whichever scene the process made active.
    mainCamera = GetScene().MainCamera();
    state = State::INACTIVE;
}

void Pointer::EnsureTimers() {
    if (!animationTimer) {
        animationTimer.emplace(ProgressTimer::Instant(animationDuration, Curve::LINEAR()));
    }
    if (!removalTimer) {
        removalTimer.emplace(ProgressTimer::Instant(removalDuration, Curve::SINE_OUT()));
    }
}

void Pointer::RestartAllTimers() {
    EnsureTimers();
    animationTimer->Restart();
    removalTimer->Restart();
}

void Pointer::Pulse(float seconds, float peakScale) {
    if (state != State::ANIMATING || !(seconds > 0.0f)) {
        return;
    }
    EnsureTimers();
    animationTimer->Restart();
    animationTimer->Update(std::clamp(pulseRestProgress, 0.0f, 1.0f) * animationDuration);
    clearTrail = true;
    pulseTimer.emplace(ProgressTimer::Instant(seconds, Curve::LINEAR()));
    pulsePeakScale = peakScale;
    Animate(0.0f);
}

void Pointer::DisplayNextMove(const Solutions::SolutionMove& move) {
    const auto& direction = move.GetDirection();
    const auto x = static_cast<float>(move.GetX());
    const auto z = static_cast<float>(move.GetZ());
    fromPosition = glm::vec3(x, offsetY, z);
    toPosition = glm::vec3(x + static_cast<float>(direction.x), offsetY,
                           z + static_cast<float>(direction.z));
    transform().SetPosition(fromPosition);
    if (freeRotation) {
        transform().SetRotation(direction.ToRotation());
    } else {
        // Without free rotation the pointer only lies along the board's rows or columns.
        const bool alongZ = direction.x == 0;
        transform().SetRotation(
            glm::angleAxis(glm::radians(alongZ ? 90.0f : 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    clearTrail = true;
    state = State::ANIMATING;
    RestartAllTimers();
}

void Pointer::StartRemoving() {
    EnsureTimers();
    removalStartScale = transform().LocalScale().x;
    removalTimer->Restart();
    state = State::REMOVING;
}

void Pointer::RemoveInstantly() {
    transform().SetLocalScale(glm::vec3(0.0f));
    state = State::INACTIVE;
}

void Pointer::Update(float dt) {
    switch (state) {
        case State::ANIMATING:
            Animate(dt);
            break;
        case State::REMOVING:
            Shrink(dt);
            break;
        case State::INACTIVE:
            break;
    }
    if (auto* trail = optionalTrail.Get()) {
        trail->emitting = !clearTrail;
    }
    if (auto* particles = optionalParticles.Get()) {
        // Particles live in the world, unscaled: a pointer shrunk away must not leave them
        // sparkling where it last was.
        const bool hidden = state == State::INACTIVE;
        particles->emissionRate = clearTrail || hidden ? 0.0f : emissionRate;
    }
    if (clearTrail) {
        if (auto* trail = optionalTrail.Get()) {
            trail->Clear();
        }
        clearTrail = false;
    }
}

void Pointer::Animate(float dt) {
    EnsureTimers();
    float time = dt;
    for (int pass = 0; pass < MAX_GLIDES_PER_FRAME; ++pass) {
        const float t = animationTimer->UpdateAndGetProgress(time);
        const float along = std::clamp(movementCurve.Evaluate(t), 0.0f, 1.0f);
        glm::vec3 position = fromPosition + (toPosition - fromPosition) * along;
        if (auto* camera = mainCamera.Get()) {
            position -= camera->transform().Forward() * offsetTowardsCamera;
        }
        transform().SetPosition(position);
        transform().SetLocalScale(glm::vec3(scalingCurve.Evaluate(t) * PulseFactor(dt, pass)));
        if (!animationTimer->IsDone()) {
            return;
        }
        // The glide starts over with the time it ran past its end, trail cleared.
        time = animationTimer->GetSpillTime();
        animationTimer->Restart();
        clearTrail = true;
    }
}

float Pointer::PulseFactor(float dt, int pass) {
    if (!pulseTimer || pulseTimer->IsDone()) {
        return 1.0f;
    }
    // Advanced once a frame, whatever the passes of the glide in it.
    const float p = pulseTimer->UpdateAndGetProgress(pass == 0 ? dt : 0.0f);
    return 1.0f + (pulsePeakScale - 1.0f) * std::sin(glm::pi<float>() * p);
}

void Pointer::Shrink(float dt) {
    EnsureTimers();
    const float p = removalTimer->UpdateAndGetProgress(dt);
    transform().SetLocalScale(glm::vec3(removalStartScale * (1.0f - p)));
    if (removalTimer->IsDone()) {
        state = State::INACTIVE;
    }
}

}  // namespace Game::Guidance
