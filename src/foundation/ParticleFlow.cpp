// Starting, running and ending particle flows.
#include "foundation/ParticleFlow.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "foundation/FlowSpace.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace Tolvik::Particles {

void ParticleFlow::StartFlow(Engine::GameObject& origin, int count) {
    if (count < 2) {
        throw std::invalid_argument("Count must be at least 2");
    }
    CleanUp();
    // Built aside and stored only when complete, so an exception from CreateParticle leaves no
    // partial flow in `particles`. The earlier flow has already been ended by then.
    std::vector<FlowParticle> flow;
    flow.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Spreads the delays evenly: 5 particles over 0.5 seconds start at 0, 0.125, 0.25, 0.375
        // and 0.5. The check for at least 2 keeps the divisor above zero.
        flow.push_back(CreateParticle(
            origin, spawnDuration / static_cast<float>(count - 1) * static_cast<float>(i)));
    }
    particles = std::move(flow);
}

void ParticleFlow::CleanUp() {
    if (!particles) {
        return;
    }
    for (FlowParticle& particle : *particles) {
        particle.EnsureDestroyed();
    }
    particles.reset();
}

FlowParticle ParticleFlow::CreateParticle(Engine::GameObject& origin, float delay) {
    Engine::GameObject& self = *gameObject();
    Engine::GameObject* target = destination.Get();
    if (target == nullptr) {
        throw std::logic_error(self.Name() + ": ParticleFlow needs a destination");
    }
    // Both ends are taken in the space of the flow's own object, so they can be compared; the
    // distance leaves out z.
    const glm::vec3 from = FlowPosition(origin, self);
    const glm::vec3 to = FlowPosition(*target, self);
    const float distance = glm::length(glm::vec2(to.x - from.x, to.y - from.y));
    // A uniform point of the unit disc.
    Engine::RandomSource& random = *Engine::Services::Current().random;
    const float angle = 6.2831853f * random.Value();
    // The square root spreads the points evenly over the area, where a plain draw would crowd them
    // at the centre. A draw of 0.25 gives radius 0.5, and a disc of that radius holds a quarter of
    // the area.
    const float radius = std::sqrt(random.Value());
    const glm::vec3 offset = glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f) *
                             (distance * originMaxOffsetMultiplier);
    return FlowParticle(particleTemplate, self, from, *target, delay, transformationDefinitions,
                        offset, originOffsetCurve.CreateTimer(), mainMovementCurve.CreateTimer());
}

void ParticleFlow::Update(float dt) {
    if (!particles) {
        return;
    }
    bool allDone = true;
    for (FlowParticle& particle : *particles) {
        // Update stands before the &&, so every particle is stepped even after an unfinished one
        // has been met.
        allDone = particle.Update(dt) && allDone;
    }
    if (allDone) {
        particles.reset();
    }
}

void ParticleFlowConfiguration::StartFlow() const {
    if (!particleFlow || !origin) {
        throw std::logic_error("ParticleFlowConfiguration needs a particle flow and an origin");
    }
    particleFlow->StartFlow(*origin, count);
}

void ParticleFlowConfiguration::CleanUp() const {
    // Ending a flow does not use the origin, so only the flow itself is required here.
    if (!particleFlow) {
        throw std::logic_error("ParticleFlowConfiguration needs a particle flow");
    }
    particleFlow->CleanUp();
}

}  // namespace Tolvik::Particles
