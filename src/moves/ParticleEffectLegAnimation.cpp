/*
 * Spawns a particle effect on the first Apply and does nothing on later ones. Position and
 * rotation are fixed at construction, so the from cell serves only to reach the scene.
 */
#include "moves/ParticleEffectLegAnimation.h"

#include <utility>

#include "board/Slot.h"
#include "platform/Scene.h"

namespace Game::Moves::Animations {

ParticleEffectLegAnimation::ParticleEffectLegAnimation(Core::LegType legType,
                                                       const glm::vec3& position,
                                                       const glm::quat& rotation,
                                                       Engine::Template particleTemplate)
    : legType(legType),
      position(position),
      rotation(rotation),
      particleTemplate(std::move(particleTemplate)) {}

void ParticleEffectLegAnimation::Apply(Slots::Slot& from, Slots::Slot&, float,
                                       const Assets::SharedAssets&) {
    if (started) {
        return;
    }
    started = true;
    // An empty template spawns nothing, yet the leg still takes its full time, since the timer
    // belongs to Leg.
    if (particleTemplate) {
        from.GetScene().Instantiate(particleTemplate, nullptr, position, rotation);
    }
}

}  // namespace Game::Moves::Animations
