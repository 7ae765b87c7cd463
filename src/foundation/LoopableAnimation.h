#pragma once

#include <memory>
#include <optional>

#include "foundation/EditorCurve.h"
#include "foundation/LoopTimer.h"
#include "platform/Component.h"

namespace Tolvik::Animation {

// What happens when an animation ends.
enum class AnimationEndAction {
    NONE = 0,
    DESTROY_GAME_OBJECT = 1,
    DESTROY_COMPONENT = 2,
    DEACTIVATE_GAME_OBJECT = 3,
    DISABLE_COMPONENT = 4,
};

// Drives one property of its own object from a curve over a looping timer. The fields are
// editor data; the timer is made on first use, so values set right after attaching count.
class LoopableAnimation : public Engine::Component {
  public:
    enum class State { ACTIVE = 0, INACTIVE = 1 };

    int loops = 0;  // 0: endless
    Data::Curves::Core::EditorCurve curve = UnitLine();
    float delay = 0.0f;
    float loopDelay = 0.0f;
    float duration = 1.0f;
    float loopLinger = 0.0f;
    float linger = 0.0f;
    AnimationEndAction endAction = AnimationEndAction::NONE;
    State initialState = State::ACTIVE;

    void Awake() override;
    void Update(float dt) override { DoUpdate(dt); }

    void Restart(bool applyImmediately = false);
    void Pause() { state = State::INACTIVE; }
    void Resume() { state = State::ACTIVE; }
    void DoUpdate(float time);
    void EnsureTimerStarted();

    State GetState() const { return state; }

    // The default curve, a straight line from (0, 0) to (1, 1): one shared copy, so that the
    // many animations that are given a curve of their own make none.
    static const Data::Curves::Core::EditorCurve& UnitLine();

  protected:
    // Remembers what the animation starts from.
    virtual void SetStartValues() = 0;
    virtual void DoSpecificUpdate(float progress) = 0;

  private:
    void ApplyEndAction();

    std::optional<Timers::LoopTimer> timer;
    State state = State::ACTIVE;
};

}  // namespace Tolvik::Animation
