#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "foundation/EditorCurve.h"
#include "foundation/ProgressTimer.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Camera;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine
namespace Game::Solutions {
class SolutionMove;
}

namespace Game::Guidance {

// One guidance pointer on the board: it glides again and again from the creature's cell to
// the cell the next solution move leads to, and shrinks away when the move is made. The first
// seven fields are editor data from the pointer's template.
class Pointer : public Engine::Component {
  public:
    enum class State { INACTIVE = 0, ANIMATING = 1, REMOVING = 2 };

    // Height above the board.
    float offsetY = 0.5f;
    // Moved this far towards the camera, so the pointer is not hidden inside a creature.
    float offsetTowardsCamera = 0.0f;
    // Fraction of the way from the creature's cell to the target cell over one glide.
    Tolvik::Data::Curves::Core::EditorCurve movementCurve =
        Tolvik::Data::Curves::Core::EditorCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Uniform scale over one glide.
    Tolvik::Data::Curves::Core::EditorCurve scalingCurve =
        Tolvik::Data::Curves::Core::EditorCurve::Constant(0.0f, 1.0f, 1.0f);
    // Seconds.
    float animationDuration = 1.0f;
    float removalDuration = 0.2f;
    // Turn to the move's heading; otherwise only lie along or across the board.
    bool freeRotation = false;
    // Where a pulse starts the glide again: a moment when the pointer rests, fully shown, on
    // the creature to move (a fraction of the glide, for the curves above).
    float pulseRestProgress = 0.0f;

    void Awake() override;
    void Update(float dt) override;

    void DisplayNextMove(const Solutions::SolutionMove& move);
    // Shrinks the pointer away from the scale it has now.
    void StartRemoving();
    // Scale zero at once.
    void RemoveInstantly();
    void RestartAllTimers();
    // Draws the eye to the move shown: while gliding, the glide starts again at its resting
    // moment on the creature and the pointer swells to peakScale and back over `seconds`.
    void Pulse(float seconds, float peakScale);
    bool IsPulsing() const { return pulseTimer.has_value() && !pulseTimer->IsDone(); }

    State GetState() const { return state; }
    const glm::vec3& GetFromPosition() const { return fromPosition; }
    const glm::vec3& GetToPosition() const { return toPosition; }
    Engine::TrailRenderer* GetTrail() const { return optionalTrail.Get(); }
    Engine::ParticleSystem* GetParticles() const { return optionalParticles.Get(); }

  private:
    void Animate(float dt);
    void Shrink(float dt);
    // The pulse's swell of the scale this frame, 1 without a pulse.
    float PulseFactor(float dt, int pass);
    void EnsureTimers();

    Engine::Ref<Engine::TrailRenderer> optionalTrail;
    Engine::Ref<Engine::ParticleSystem> optionalParticles;
    // The particle effect's rate as authored.
    float emissionRate = 0.0f;
    glm::vec3 fromPosition{0.0f};
    glm::vec3 toPosition{0.0f};
    std::optional<Tolvik::Timers::ProgressTimer> animationTimer;
    std::optional<Tolvik::Timers::ProgressTimer> removalTimer;
    std::optional<Tolvik::Timers::ProgressTimer> pulseTimer;
    float pulsePeakScale = 1.0f;
    float removalStartScale = 0.0f;
    State state = State::INACTIVE;
    // The next frame clears the trail and holds the particles, so a new glide starts clean.
    bool clearTrail = false;
    Engine::Ref<Engine::Camera> mainCamera;
};

}  // namespace Game::Guidance
