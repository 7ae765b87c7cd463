#pragma once

#include <vector>

#include "board/LevelPopulation.h"
#include "foundation/EditorCurve.h"
#include "foundation/Span.h"
#include "platform/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Game::Slots {
class Slot;
}

namespace Game::Levels {

// The entrance of a freshly built board: cells, creatures, eggs and walls grow into view in a
// wave running diagonally from the corner of smallest x + z to that of largest. On the
// level's controlling object; its fields are editor data.
class LevelIntroAnimation : public Engine::Component {
  public:
    // Seconds from the first object of the wave to the last.
    float delayMax = 0.4f;
    // A random offset added to each delay, in seconds.
    Tolvik::Data::Core::Span delayRandomness;
    // An object's scale over its growth.
    Tolvik::Data::Curves::Core::EditorCurve scaleCurve =
        Tolvik::Data::Curves::Core::EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Seconds one object takes to grow.
    float scaleDuration = 0.3f;

    // At every start and restart, right after the board is built.
    void StartAnimation(const LevelPopulation& population);

    // The range of x + z over the platform cells, widened by the walls.
    static Tolvik::Data::Core::Span DetermineXzSpan(const LevelPopulation& population,
                                                    const std::vector<Slots::Slot*>& platformSlots);
    static float CalculateXz(const Engine::Transform& transform);
    float CalculateDelay(const Engine::Transform& transform,
                         const Tolvik::Data::Core::Span& xzSpan) const;
    // Scale zero now, then a one-pass scale animation from 0 to 1 that removes itself.
    void AddScaleAnimation(Engine::GameObject& object, float delay) const;
};

}  // namespace Game::Levels
