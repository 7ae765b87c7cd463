// The animated change from one menu to another: how the leaving menu goes and the arriving
// one comes, played forwards or backwards.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "foundation/ProgressTimer.h"
#include "foundation/Transformations.h"

namespace Tolvik::UI::Core {

class MenuTransition;

// An asset record.
struct MenuTransitionDefinition {
    TransformationsDefinition origin;       // the leaving menu
    TransformationsDefinition destination;  // the arriving menu

    // Reversed, the leaving menu undoes the arrival and the arriving one undoes the departure,
    // both within the forward transition's total duration.
    MenuTransition Instantiate(const glm::vec2& canvas, Engine::GameObject& originMenu,
                               Engine::GameObject& destinationMenu, bool reversed) const;
    float GetTotalDuration() const;
    // A linear timer over the total duration, for the veil's colour; none when it is 0.
    std::optional<Timers::ProgressTimer> CreateOptionalVeilTimer() const;
};

class MenuTransition {
  public:
    MenuTransition(Transformations origin, Transformations destination)
        : origin(std::move(origin)), destination(std::move(destination)) {}

    Transformations origin;
    Transformations destination;

    // The arriving menu takes its start pose.
    void PrepareDestination() { destination.SetStartValues(); }
    void Update(float time);
    bool IsDone() const { return origin.IsDone() && destination.IsDone(); }
    void RevertBothToDefaults();
};

}  // namespace Tolvik::UI::Core
