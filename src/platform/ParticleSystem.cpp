/*
 * Emits, moves and retires particles, driven by Update once playing has started. Play resets the
 * cycle and fires the burst; Update then emits by rate, advances the cycle's clock, moves the
 * particles and drops the expired ones. The end of a cycle stops only the emission, so particles
 * already out are still moved until their lifetime is over. Pausing freezes both the clock and the
 * particles.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Engine {

namespace {

// The top 24 bits fit a float exactly, so the result stays below 1.
float Uniform(std::mt19937_64& generator) {
    return static_cast<float>(generator() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    // Resuming keeps the elapsed time and the carry, and fires no second burst.
    if (paused) {
        paused = false;
        return;
    }
    if (playing) {
        return;
    }
    playing = true;
    played = true;
    elapsed = 0.0f;
    emissionCarry = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    paused = false;
    if (clear) {
        particles.clear();
    }
}

void ParticleSystem::Pause() {
    if (playing) {
        paused = true;
    }
}

void ParticleSystem::Clear() {
    particles.clear();
}

bool ParticleSystem::IsEmitting() const {
    return playing && !paused && (loop || elapsed < duration);
}

bool ParticleSystem::IsAlive() const {
    return playing || paused || !particles.empty();
}

void ParticleSystem::Emit(int count) {
    if (gameObject() == nullptr) {
        return;
    }
    const glm::vec3 origin = transform().TransformPoint(shapeOffset);
    const glm::quat rotation = transform().Rotation();
    // An angle of 0 gives cosine 1, so particles go straight ahead; 180 gives -1 and covers the
    // whole sphere.
    const float cosCone = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    for (int i = 0;
         i < count && particles.size() < static_cast<std::size_t>(std::max(maxParticles, 0)); ++i) {
        // Uniform over the spherical cap around the forward axis.
        const float cosTheta = 1.0f - Uniform(generator) * (1.0f - cosCone);
        // Rounding could push the difference slightly below zero, which would make the root NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = Uniform(generator) * glm::two_pi<float>();
        const glm::vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle particle;
        particle.position = origin;
        particle.velocity = rotation * local * startSpeed;
        particle.lifetime = startLifetime;
        particle.size = startSize;
        particle.color = startColor;
        particles.push_back(particle);
    }
}

void ParticleSystem::Update(float dt) {
    if (paused) {
        return;
    }
    if (IsEmitting()) {
        // A frame that runs past the end of a single cycle emits only for the time left in it.
        const float emittingTime = loop ? dt : std::min(dt, duration - elapsed);
        emissionCarry += emissionRate * std::max(emittingTime, 0.0f);
        // The fraction is carried over: at 10 per second and frames of 0.016 s the carry grows by
        // 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
        const int count = static_cast<int>(emissionCarry);
        emissionCarry -= static_cast<float>(count);
        Emit(count);
    }
    if (playing) {
        elapsed += dt;
        if (!loop && elapsed >= duration) {
            playing = false;
        }
    }
    for (Particle& particle : particles) {
        particle.age += dt;
        // Velocity changes before position, so this frame's gravity already affects the move.
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    // `played` keeps an effect that was never started from being destroyed while it waits, empty,
    // for Play.
    if (played && !playing && particles.empty() && stopAction == ParticleStopAction::DESTROY) {
        GetScene().Destroy(gameObject(), DestroyStrategy::SAFE);
    }
}

}  // namespace Engine
