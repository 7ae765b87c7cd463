#pragma once

namespace Tolvik::Timers {

// Counts a duration down to zero. It stops counting once it has reached zero or less, so it
// undershoots by at most one step.
class CountdownTimer {
  public:
    // Done at once: nothing to count.
    CountdownTimer() = default;
    explicit CountdownTimer(float duration) : latestDuration(duration), timeLeft(duration) {}

    void StartWithDuration(float duration) { latestDuration = timeLeft = duration; }
    void Update(float time);
    bool IsDone() const { return timeLeft <= 0.0f; }
    void Restart() { timeLeft = latestDuration; }
    void EnsureTimeLeftAtLeast(float minimumTimeLeft);

    float GetTimeLeft() const { return timeLeft > 0.0f ? timeLeft : 0.0f; }
    // 0 once done, also for a timer started with a duration of 0.
    float GetFractionLeft() const;

    float GetLatestDuration() const { return latestDuration; }

  private:
    float latestDuration = 0.0f;
    float timeLeft = 0.0f;
};

}  // namespace Tolvik::Timers
