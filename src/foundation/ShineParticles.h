// Sparkles that appear at random points of a rectangle of the user interface, at random
// intervals.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "foundation/ProgressTimer.h"
#include "foundation/Span.h"
#include "platform/Component.h"
#include "platform/Template.h"

namespace Tolvik::Particles {

// On a rectangle; the sparkles are clones of `particle` under it, which animate and remove
// themselves. The fields up to timeBetween are editor data.
class ShineParticles : public Engine::Component {
  public:
    bool emitting = true;
    Engine::Template particle;
    // Seconds between two sparkles; both ends must be above 0 (checked on the first frame).
    Data::Core::Span timeBetween{0.2f, 0.6f};
    std::optional<Timers::ProgressTimer> timer;
    // The rectangle's width and height, read on the first frame.
    glm::vec2 bounds{0.0f};

    void Start() override;
    void Update(float dt) override;
    // While not emitting, no sparkle is made and the timer keeps its state.
    void SetEmitting(bool value) { emitting = value; }
    // One long frame can make several sparkles.
    void DoUpdate(float time);
};

}  // namespace Tolvik::Particles
