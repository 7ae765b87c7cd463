#pragma once

#include <memory>

#include "foundation/Curve.h"

namespace Tolvik::Timers {

// Progress over a delay, a duration and a linger, advanced by the time its owner pushes in.
// The phase follows from the clock alone, so the timer can be advanced, restarted or
// reversed at any moment.
class ProgressTimer {
  public:
    using Curve = Data::Curves::Core::Curve;

    // Throws std::invalid_argument for a negative delay, a duration of 0 or less, or a
    // negative linger, tested in that order.
    ProgressTimer(float delay, float duration, float linger, std::shared_ptr<const Curve> curve);

    static ProgressTimer Instant(float duration, std::shared_ptr<const Curve> curve);
    static ProgressTimer Delayed(float delay, float duration, std::shared_ptr<const Curve> curve);
    static ProgressTimer Lingering(float duration, float linger,
                                   std::shared_ptr<const Curve> curve);
    static ProgressTimer Custom(float delay, float duration, float linger,
                                std::shared_ptr<const Curve> curve);

    void Update(float deltaTime) { time += deltaTime; }
    float UpdateAndGetProgress(float deltaTime);

    float GetLinearProgress() const;
    // The curve applied to the clamped linear progress: its value at 0 during the delay,
    // at 1 while lingering and once done.
    float GetProgress() const;

    bool IsInDelayPhase() const { return time < 0.0f; }
    bool IsInProgress() const { return time >= 0.0f && time < duration; }
    bool IsLingering() const { return time >= duration && time < duration + linger; }
    bool IsDone() const { return time >= duration + linger; }

    // Seconds run past the end: positive once done, negative before.
    float GetSpillTime() const { return time - (duration + linger); }
    float GetTotalDuration() const { return delay + duration + linger; }

    void Restart();
    // The caller passes a positive duration; it is not checked here.
    void RestartWithNewDuration(float duration);

    // A new timer that plays this one backwards from where it stands; this one is unchanged.
    ProgressTimer ReversedInPlace(float linger) const;
    // Uses this timer's delay as the new linger.
    ProgressTimer ReversedInPlace() const { return ReversedInPlace(delay); }
    ProgressTimer ReversedInPlaceWithoutLingering() const { return ReversedInPlace(0.0f); }

    float GetDelay() const { return delay; }
    float GetDuration() const { return duration; }
    float GetLinger() const { return linger; }
    const std::shared_ptr<const Curve>& GetCurve() const { return curve; }
    // The clock, measured from the end of the delay.
    float GetTime() const { return time; }

  private:
    float delay;
    float duration;
    float linger;
    std::shared_ptr<const Curve> curve;
    float time = 0.0f;
};

}  // namespace Tolvik::Timers
