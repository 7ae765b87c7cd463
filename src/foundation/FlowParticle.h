// One particle of a particle flow: it waits out its delay, then flies from near the origin to
// the destination and disappears there.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "foundation/ProgressTimer.h"
#include "foundation/Transformation.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Engine {
class GameObject;
}

namespace Tolvik::Particles {

// A plain object owned by its flow. Positions are in the flow's space (see FlowSpace): the
// world, or screen points when the flow is on a canvas.
class FlowParticle {
  public:
    enum class State { WAITING = 0, ACTIVE = 1, DONE = 2 };

    FlowParticle(Engine::Template particleTemplate, Engine::GameObject& parent,
                 const glm::vec3& originPosition, Engine::GameObject& destination, float delay,
                 std::vector<UI::Core::TransformationDefinition> transformationDefinitions,
                 const glm::vec3& originOffset, Timers::ProgressTimer offsetTimer,
                 Timers::ProgressTimer mainMovementTimer);

    Engine::Template particleTemplate;
    Engine::Ref<Engine::GameObject> parent;
    glm::vec3 originPosition{0.0f};
    Engine::Ref<Engine::GameObject> destination;
    std::optional<Timers::ProgressTimer> delayTimer;
    std::vector<UI::Core::TransformationDefinition> transformationDefinitions;
    glm::vec3 originOffset{0.0f};
    Timers::ProgressTimer offsetTimer;
    Timers::ProgressTimer mainMovementTimer;
    State state = State::WAITING;
    Engine::Ref<Engine::GameObject> particle;
    std::vector<UI::Core::Transformation> transformations;

    // True once the particle is done.
    bool Update(float time);
    // Removes the particle's object at once if it is shown; done in any case (a waiting
    // particle is never shown).
    void EnsureDestroyed();

    void UpdateWaiting(float time);
    void UpdateActive(float time);
    void ConsiderInitializing();
    void UpdatePosition(float time);
    void UpdateAdditionalTransformations(float time);
};

}  // namespace Tolvik::Particles
