#include "app/LegTemplates.h"

#include <glm/vec3.hpp>

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace App::Templates {

using Engine::GameObject;

namespace {

struct Burst {
    Engine::Color color;
    int count;
    float speed;
    float size;
    float lifetime;
    float coneAngle;
    float gravity;
};

// A single burst into a cone about the object's forward axis (a cone of 180 degrees throws
// all around); a negative speed throws backwards.
Engine::Template BurstTemplate(const char* name, Burst burst) {
    return Engine::Template(name, [burst](GameObject& root) {
        auto* particles = root.AddComponent<Engine::ParticleSystem>();
        particles->loop = false;
        particles->duration = 0.3f;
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

}  // namespace

Engine::Template HatchingEggTemplate() {
    return BurstTemplate("Hatching Egg",
                         {{0.96f, 0.93f, 0.84f, 1.0f}, 14, 1.6f, 0.07f, 0.6f, 180.0f, -6.0f});
}

Engine::Template BounceParticlesTemplate() {
    return BurstTemplate("Bounce Particles",
                         {{1.0f, 1.0f, 0.8f, 1.0f}, 10, 1.2f, 0.05f, 0.35f, 180.0f, -2.0f});
}

Engine::Template RetreatParticlesTemplate() {
    // Thrown backwards, towards the creature that bumped into the caterpillar.
    return BurstTemplate("Retreat Particles",
                         {{0.75f, 0.9f, 0.55f, 1.0f}, 8, -0.9f, 0.05f, 0.4f, 35.0f, -1.0f});
}

Engine::Template GoalReachedParticlesTemplate() {
    return BurstTemplate("Goal Reached Particles",
                         {{1.0f, 0.85f, 0.3f, 1.0f}, 24, 1.4f, 0.06f, 0.7f, 180.0f, 1.5f});
}

}  // namespace App::Templates
