/*
 * Checks a timer that runs through a delay, a number of passes and a closing linger. Each pass has
 * its own delay, duration and linger, and one Update may cross several of these phases, carrying
 * the unused time into the next. The tests step the timer by chosen amounts and read its state,
 * its remaining passes, its progress and its spill time. Endless timers, restarts and refused
 * values are covered too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/LoopTimer.h"

namespace {

using Tolvik::Data::Curves::Core::Curve;
using Tolvik::Timers::LoopTimer;
using State = LoopTimer::State;

// Passes last exactly 1 with no gaps, so elapsed time reads directly as passes.
LoopTimer Loops(int loops, float linger = 0.0f) {
    return LoopTimer(loops, 0.0f, 0.0f, 1.0f, 0.0f, linger, Curve::LINEAR());
}

TEST(LoopTimer, OneLargeStepCrossesSeveralPasses) {
    LoopTimer timer = Loops(3);
    // Two passes are used up and the third is half done; the current pass is included in the
    // remaining count.
    timer.Update(2.5f);
    EXPECT_EQ(timer.GetState(), State::LOOPS);
    EXPECT_EQ(timer.GetLoopsRemaining(), 1);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    timer.Update(0.5f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(timer.GetSpillTime(), 0.0f);
}

TEST(LoopTimer, LingerFollowsTheLastPassAndOwnsTheSpillTime) {
    LoopTimer timer = Loops(3, 0.5f);
    timer.Update(2.5f);
    timer.Update(0.5f);
    EXPECT_EQ(timer.GetState(), State::LINGER);
    // Spill time is negative while the linger still has time to run, here 0.5, and becomes the
    // overshoot once done: 0.7 - 0.5 = 0.2.
    EXPECT_FLOAT_EQ(timer.GetSpillTime(), -0.5f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1.0f);
    timer.Update(0.7f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_NEAR(timer.GetSpillTime(), 0.2f, 1e-6f);
}

TEST(LoopTimer, DelayPassesAndLingerInOneStep) {
    // delay 0.5, two passes of loop delay 0.25 + duration 1 + loop linger 0.25, linger 1.
    LoopTimer timer(2, 0.5f, 0.25f, 1.0f, 0.25f, 1.0f, Curve::LINEAR());
    EXPECT_EQ(timer.GetState(), State::DELAY);
    timer.Update(0.4f);
    EXPECT_EQ(timer.GetState(), State::DELAY);
    EXPECT_EQ(timer.GetProgress(), 0.0f);
    // With the 0.4 before, this makes 1.25: the delay of 0.5, the loop delay of 0.25 and half the
    // duration.
    timer.Update(0.1f + 0.25f + 0.5f);  // to the middle of the first pass
    EXPECT_EQ(timer.GetState(), State::LOOPS);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    // The first pass still needs 0.5 of duration and 0.25 of linger, the second takes 1.5, and 0.5
    // goes into the final linger.
    timer.Update(0.75f + 1.5f + 0.5f);  // through the second pass, half-way into the linger
    EXPECT_EQ(timer.GetState(), State::LINGER);
    EXPECT_NEAR(timer.GetSpillTime(), -0.5f, 1e-5f);
    timer.Update(0.5f);
    EXPECT_TRUE(timer.IsDone());
}

TEST(LoopTimer, RestartReplaysEverything) {
    LoopTimer timer(2, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f, Curve::LINEAR());
    timer.Update(10.0f);
    ASSERT_TRUE(timer.IsDone());
    timer.Restart();
    EXPECT_EQ(timer.GetState(), State::DELAY);
    EXPECT_EQ(timer.GetLoopsRemaining(), 2);
    // The step ends exactly with the last pass, which already counts as lingering. The two
    // quarters below then use up the linger of 0.5, which shows that Restart has reset it too.
    timer.Update(0.5f + 1.0f + 1.0f);
    EXPECT_EQ(timer.GetState(), State::LINGER);
    timer.Update(0.25f);
    EXPECT_EQ(timer.GetState(), State::LINGER);
    timer.Update(0.25f);
    EXPECT_TRUE(timer.IsDone());
}

TEST(LoopTimer, EndlessTimerWrapsAroundAndNeverEnds) {
    // A loop count of 0 means endless.
    LoopTimer timer(0, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, Curve::LINEAR());
    timer.Update(0.25f);
    // 10.25 passes in total leave a quarter of a pass.
    timer.Update(10.0f);
    EXPECT_EQ(timer.GetState(), State::LOOPS);
    EXPECT_NEAR(timer.GetProgress(), 0.25f, 1e-5f);
    // A pass ending exactly on the step starts the next one at 0.
    timer.Update(0.75f);
    EXPECT_NEAR(timer.GetProgress(), 0.0f, 1e-5f);
    EXPECT_FALSE(timer.IsDone());
}

TEST(LoopTimer, EndlessTimerSurvivesHugeSteps) {
    // Steps far longer than a pass once spun forever, as subtracting a pass no longer changed
    // the spill.
    const float steps[] = {1e9f, 3.0e30f, std::numeric_limits<float>::infinity()};
    for (float step : steps) {
        // The gaps make a pass 1.2 long. Infinity has no usable remainder, so only returning and
        // staying unfinished is asked here, not a progress value.
        LoopTimer timer(0, 0.0f, 0.1f, 1.0f, 0.1f, 0.0f, Curve::LINEAR());
        timer.Update(step);
        EXPECT_FALSE(timer.IsDone()) << step;
    }
}

TEST(LoopTimer, BadValuesRaiseTheFixedMessagesInOrder) {
    struct Case {
        float delay, loopDelay, duration, loopLinger, linger;
        std::string message;
    };
    // The rows with several bad values fix the order of the checks: the outer delay, then the
    // outer linger, and the loop delay before the duration. The second row shows it by its number,
    // -2 from the linger and not -1 from the loop delay. Inner and outer values share the same
    // wording.
    const Case cases[] = {
        {-1.0f, -1.0f, 0.0f, -1.0f, -1.0f, "Invalid delay: -1"},
        {0.0f, -1.0f, 0.0f, -1.0f, -2.0f, "Invalid linger: -2"},
        {0.0f, -0.5f, 0.0f, 0.0f, 0.0f, "Invalid delay: -0.5"},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "Invalid duration: 0"},
        {0.0f, 0.0f, 1.0f, -3.0f, 0.0f, "Invalid linger: -3"},
    };
    for (const Case& c : cases) {
        try {
            LoopTimer timer(1, c.delay, c.loopDelay, c.duration, c.loopLinger, c.linger,
                            Curve::LINEAR());
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
