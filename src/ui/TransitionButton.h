// A button that slides or grows in when shown and out when hidden, turning back from the pose
// it has reached when asked the other way mid-way.
#pragma once

#include <optional>

#include "foundation/Transformations.h"
#include "ui/DisableableButton.h"

namespace Tolvik::UI::State {

// Shown when isEnabled, hidden when not: the transformations' oneValue pose is the shown one,
// their zeroValue pose the hidden one. They move the button's own object, without a canvas.
class TransitionButton : public DisableableButton {
  public:
    enum class State { NONE = 0, TURNING_ON = 1, TURNING_OFF = 2 };

    Core::TransformationsDefinition transformationsDefinition;

    void SetUp() override;
    void Update(float dt) override;

    Core::Transformations CreateTransformations();
    void SetVisibleInstant(bool visible);
    void SetVisibleAnimating(bool visible);
    // Tappable at once, while it comes in.
    void ShowAnimating();
    void HideAnimating();

    State GetState() const { return state; }
    const std::optional<Core::Transformations>& GetTransformations() const {
        return transformations;
    }

  private:
    void PoseInstant(bool visible);

    std::optional<Core::Transformations> transformations;
    State state = State::NONE;
};

}  // namespace Tolvik::UI::State
