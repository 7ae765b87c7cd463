// A stream of small objects, coins for one, from an origin to a destination: each made after
// a staggered delay near the origin, drifting outwards while pulled along a curve to the
// destination, and gone on arrival.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/FlowParticle.h"
#include "foundation/ProgressCurveDefinition.h"
#include "foundation/Transformation.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Tolvik::Particles {

// On the object that the particles hang from. The flow works in the space of that object: in
// the scene, or on a canvas (see FlowSpace), where the origin may also be a scene object, seen
// through the main camera. All fields but `particles` are editor data.
class ParticleFlow : public Engine::Component {
  public:
    Engine::Template particleTemplate;
    // Where the particles go; its position is read every frame.
    Engine::Ref<Engine::GameObject> destination;
    // Seconds from the first particle to the last.
    float spawnDuration = 0.5f;
    // The radius of the random start offset, as a share of the origin-destination distance.
    float originMaxOffsetMultiplier = 0.2f;
    Data::Curves::Definition::ProgressCurveDefinition originOffsetCurve{
        Data::Curves::Core::EditorCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)};
    Data::Curves::Definition::ProgressCurveDefinition mainMovementCurve{
        Data::Curves::Core::EditorCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)};
    std::vector<UI::Core::TransformationDefinition> transformationDefinitions;
    // The running flow.
    std::optional<std::vector<FlowParticle>> particles;

    // Throws std::invalid_argument "Count must be at least 2" for fewer, leaving a running
    // flow as it is; otherwise ends a running flow at once and starts `count` particles, the
    // first at once and the last after spawnDuration.
    void StartFlow(Engine::GameObject& origin, int count);
    // Removes the running flow's particles at once.
    void CleanUp();
    FlowParticle CreateParticle(Engine::GameObject& origin, float delay);

    void Update(float dt) override;
};

// Editor data held by a menu that shows earned coins: which flow, from where, how many.
struct ParticleFlowConfiguration {
    Engine::Ref<ParticleFlow> particleFlow;
    Engine::Ref<Engine::GameObject> origin;
    int count = 2;

    // particleFlow.StartFlow(origin, count) and particleFlow.CleanUp(); a missing flow or
    // origin is a wiring fault (std::logic_error).
    void StartFlow() const;
    void CleanUp() const;
};

}  // namespace Tolvik::Particles
