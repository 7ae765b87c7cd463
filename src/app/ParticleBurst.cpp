/*
 * Turns a Burst's values into a template for an object that throws its particles once and then
 * destroys itself.
 */
#include "app/ParticleBurst.h"

#include <glm/vec3.hpp>

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace App::Templates {

// The burst is captured by value, so the template can outlive the argument. With an emission rate
// of 0 the particles come from `burstCount` alone. The system sits on the root itself, where
// LevelCompletedParticlesTemplate looks for it after building.
Engine::Template BurstTemplate(const char* name, Burst burst) {
    return Engine::Template(name, [burst](Engine::GameObject& root) {
        auto* particles = root.AddComponent<Engine::ParticleSystem>();
        particles->loop = false;
        particles->duration = burst.duration;
        particles->emissionRate = 0.0f;
        particles->burstCount = burst.count;
        particles->startLifetime = burst.lifetime;
        particles->startSpeed = burst.speed;
        particles->startSize = burst.size;
        particles->startColor = burst.color;
        particles->coneAngle = burst.coneAngle;
        particles->gravity = glm::vec3(0.0f, burst.gravity, 0.0f);
        particles->stopAction = Engine::ParticleStopAction::DESTROY;
    });
}

}  // namespace App::Templates
