// One animated property of a scene object (its position, rotation or scale), driven by a
// timer over an editor curve: the moving part of menu transitions and widget animations.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "foundation/ProgressCurveDefinition.h"
#include "foundation/ProgressTimer.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}

namespace Tolvik::UI::Core {

enum class TransformationType { POSITION = 0, ROTATION = 1, SCALE = 2 };

class Transformation;

// Editor data. The value at curve output p is zeroValue + (oneValue - zeroValue) * p, not
// clamped, applied to the flagged components of the target's local pose.
struct TransformationDefinition {
    TransformationType type = TransformationType::POSITION;
    Data::Curves::Definition::ProgressCurveDefinition curve;
    bool applyToX = true;
    bool applyToY = true;
    // Not used by POSITION, whose z is always 0.
    bool applyToZ = true;
    float zeroValue = 0.0f;
    float oneValue = 1.0f;
    // For POSITION: values are fractions of the canvas's width (x) and height (y).
    bool scaledPositions = false;

    // Throws std::invalid_argument when scaled positions come without a canvas. Reversed, the
    // timer runs backwards; with a reverse duration above 0 it ends exactly then.
    Transformation Instantiate(Engine::GameObject& target,
                               const std::optional<glm::vec2>& optionalCanvas = std::nullopt,
                               bool reverse = false, float reverseDuration = 0.0f) const;
};

class Transformation {
  public:
    Transformation(Engine::GameObject& target, float canvasWidth, float canvasHeight,
                   TransformationDefinition definition, Timers::ProgressTimer timer);

    Engine::Ref<Engine::GameObject> target;
    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;
    TransformationDefinition definition;
    Timers::ProgressTimer timer;
    bool done = false;

    void SetStartValues() { Update(0.0f); }
    // Advances the timer and poses the target; a done transformation no longer touches it.
    void Update(float time);
    // Poses the target at a progress without touching the timer.
    void SetProgress(float progress);
    bool IsDone() const { return timer.IsDone(); }
    // Plays back from the point reached, the old delay becoming the linger.
    Transformation ReversedInPlace() const;

  private:
    void UpdatePosition(float value);
    void UpdateRotation(float value);
    void UpdateScale(float value);
    float CalculatePositionX(float value) const;
    float CalculatePositionY(float value) const;
};

}  // namespace Tolvik::UI::Core
