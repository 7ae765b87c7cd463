#pragma once

#include <memory>
#include <optional>

#include "foundation/ProgressTimer.h"

namespace Tolvik::Timers {

// A pass of progress repeated a number of times (0: endlessly), with an optional delay before
// the first pass and linger after the last. Every step hands its spill time on within the same
// call, so one large step can cross several passes and phases.
class LoopTimer {
  public:
    enum class State { DELAY = 0, LOOPS = 1, LINGER = 2, DONE = 3 };

    using Curve = Data::Curves::Core::Curve;

    // Throws std::invalid_argument for a negative delay or linger; a bad loop delay, duration
    // or loop linger is rejected by the pass's ProgressTimer.
    LoopTimer(int loops, float delay, float loopDelay, float duration, float loopLinger,
              float linger, std::shared_ptr<const Curve> curve);

    void Restart();
    void Update(float time);

    // The current pass's progress, whatever the state.
    float GetProgress() const { return loopTimer.GetProgress(); }
    bool IsDone() const { return state == State::DONE; }
    float GetSpillTime() const;

    State GetState() const { return state; }
    int GetLoops() const { return loops; }
    int GetLoopsRemaining() const { return loopsRemaining; }

  private:
    void UpdateDelay(float time);
    void UpdateLoop(float time);
    void UpdateLinger(float time);

    int loops;
    std::optional<ProgressTimer> delayTimer;
    ProgressTimer loopTimer;
    std::optional<ProgressTimer> lingerTimer;
    State state = State::LOOPS;
    int loopsRemaining = 0;
};

}  // namespace Tolvik::Timers
