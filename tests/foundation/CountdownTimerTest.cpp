/*
 * Checks a timer that counts down to zero and stays there until it is restarted or topped up, and
 * the fraction of its duration that is left.
 */
#include <gtest/gtest.h>

#include "foundation/CountdownTimer.h"

namespace {

using Tolvik::Timers::CountdownTimer;

TEST(CountdownTimer, StopsCountingOnceItReachesZero) {
    CountdownTimer timer(1.0f);
    timer.Update(0.7f);
    EXPECT_FALSE(timer.IsDone());
    EXPECT_NEAR(timer.GetFractionLeft(), 0.3f, 1e-6f);
    timer.Update(0.7f);
    timer.Update(0.7f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(timer.GetTimeLeft(), 0.0f);
    EXPECT_EQ(timer.GetFractionLeft(), 0.0f);
}

TEST(CountdownTimer, RestartAndEnsureBringItBackToCounting) {
    CountdownTimer timer(2.0f);
    timer.Update(5.0f);
    timer.EnsureTimeLeftAtLeast(0.5f);
    EXPECT_FALSE(timer.IsDone());
    // 0.5 left of a duration of 2 is 0.25; topping up does not change the duration.
    EXPECT_FLOAT_EQ(timer.GetFractionLeft(), 0.25f);
    // More than 0.1 is already left, so nothing is shortened.
    timer.EnsureTimeLeftAtLeast(0.1f);
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 0.5f);
    timer.Restart();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 2.0f);
    timer.StartWithDuration(4.0f);
    timer.Update(1.0f);
    EXPECT_FLOAT_EQ(timer.GetFractionLeft(), 0.75f);
}

TEST(CountdownTimer, ZeroDurationIsDoneWithNothingLeft) {
    CountdownTimer timer(0.0f);
    EXPECT_TRUE(timer.IsDone());
    // Dividing 0 by 0 would give NaN, so a zero duration needs its own answer.
    EXPECT_EQ(timer.GetFractionLeft(), 0.0f);
}

}  // namespace
