/*
 * Describes four one-time particle effects, each by handing BurstTemplate a name and a fixed set
 * of numbers. The functions take no arguments and share no state, so they can be called in
 * whatever order; a change to one set of numbers touches that effect alone.
 */
#include "app/LegTemplates.h"

#include "app/ParticleBurst.h"

namespace App::Templates {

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
