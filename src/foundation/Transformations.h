// A set of transformations of one scene object played together.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/Transformation.h"

namespace Tolvik::UI::Core {

class Transformations;

// Editor data: the transformations of one object.
struct TransformationsDefinition {
    std::vector<TransformationDefinition> transformations;

    Transformations Instantiate(Engine::GameObject& target,
                                const std::optional<glm::vec2>& optionalCanvas = std::nullopt,
                                bool reverse = false, float reverseDuration = 0.0f) const;
    // The longest delay + duration + linger of its curves; 0 without any.
    float TotalDuration() const;
};

class Transformations {
  public:
    explicit Transformations(Engine::GameObject& target) : target(&target) {}

    Engine::Ref<Engine::GameObject> target;
    std::vector<Transformation> transformations;

    void SetStartValues();
    void Update(float time);
    void SetProgress(float progress);
    // Every timer has run out; true for an empty set.
    bool IsDone() const;
    // The object's resting pose: position zero, scale one, no rotation.
    void RevertToDefaults();
    Transformations ReversedInPlace() const;
};

}  // namespace Tolvik::UI::Core
