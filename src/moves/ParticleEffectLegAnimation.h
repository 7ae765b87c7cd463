#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "moves/LegAnimation.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Engine {
class Scene;
}

namespace Game::Moves::Animations {

// Shows a particle effect once, when the leg starts; otherwise the leg only takes time.
class ParticleEffectLegAnimation final : public LegAnimation {
  public:
    ParticleEffectLegAnimation(Core::LegType legType, const glm::vec3& position,
                               const glm::quat& rotation, Engine::Template particleTemplate);

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress,
               const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return legType; }

  private:
    Core::LegType legType;
    glm::vec3 position;
    glm::quat rotation;
    Engine::Template particleTemplate;
    bool started = false;
};

}  // namespace Game::Moves::Animations
