// Plays an object's exit animation and removes it once a condition stops holding (a badge
// that no longer applies), and the shrink-and-remove of an object.
#pragma once

#include "foundation/LoopableAnimation.h"
#include "foundation/ProgressCurveDefinition.h"
#include "foundation/ProgressTimer.h"
#include "platform/Component.h"

namespace Tolvik::Animation {

// The object's LoopableAnimation must start inactive and destroy the object when it ends.
class DestroyConditionally : public Engine::Component {
  public:
    enum class State { DISPLAYED = 0, DESTROYING = 1 };

    virtual bool ShouldBeDisplayed() const = 0;

    // Throws std::logic_error for a wrongly set animation; an object already out of place is
    // removed at once, without the animation.
    void Awake() override;
    void Update(float dt) override;

    State GetState() const { return state; }

  private:
    State state = State::DISPLAYED;
};

class RemoveAnimation : public Engine::Component {
  public:
    Data::Curves::Definition::ProgressCurveDefinition curve;
    AnimationEndAction endAction = AnimationEndAction::DESTROY_GAME_OBJECT;

    // Shrinks the object uniformly from its current x scale to nothing; again restarts it.
    void Remove();
    void Update(float dt) override;
    bool IsRemoving() const { return removing; }

  private:
    bool removing = false;
    float startScale = 1.0f;
    std::optional<Timers::ProgressTimer> timer;
};

}  // namespace Tolvik::Animation
