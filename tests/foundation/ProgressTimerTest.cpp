/*
 * Checks the arithmetic of a timer that runs through a delay, a duration and a linger on a single
 * clock. The clock starts at minus the delay, reaches zero when progress begins and passes the
 * duration when the linger begins; phase, progress and spill time are all read from it. Reversing
 * yields a new timer whose clock is mirrored and whose delay and linger change places. The tests
 * move the clock only through update calls, so no real time is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "foundation/ProgressTimer.h"

namespace {

using Tolvik::Data::Curves::Core::Curve;
using Tolvik::Timers::ProgressTimer;

TEST(ProgressTimer, InstantRunsToItsEndAndSpillsTheExcess) {
    ProgressTimer timer = ProgressTimer::Instant(0.5f, Curve::LINEAR());
    EXPECT_FLOAT_EQ(timer.UpdateAndGetProgress(0.2f), 0.4f);
    EXPECT_FALSE(timer.IsDone());
    // The clock stands at 0.7 of 0.5 s: progress stops at 1 and the remaining 0.2 s becomes the
    // spill time.
    EXPECT_FLOAT_EQ(timer.UpdateAndGetProgress(0.5f), 1.0f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_NEAR(timer.GetSpillTime(), 0.2f, 1e-6f);
}

TEST(ProgressTimer, DelayHoldsProgressAtTheCurveStart) {
    ProgressTimer timer = ProgressTimer::Delayed(0.3f, 1.0f, Curve::LINEAR());
    EXPECT_FLOAT_EQ(timer.GetTotalDuration(), 1.3f);
    timer.Update(0.29f);
    EXPECT_TRUE(timer.IsInDelayPhase());
    EXPECT_EQ(timer.GetProgress(), 0.0f);
    // Puts the clock back to -0.3, so the next update has the whole delay before it again.
    timer.Restart();
    timer.Update(0.3f);
    EXPECT_FALSE(timer.IsInDelayPhase());
    EXPECT_TRUE(timer.IsInProgress());
    // The clock is at zero with a second still to run, so the spill time is 0 - 1 = -1. It is
    // negative until the end is reached.
    EXPECT_NEAR(timer.GetSpillTime(), -1.0f, 1e-6f);
}

TEST(ProgressTimer, PhasesFollowTheClock) {
    struct Case {
        float elapsed;
        bool delay, progress, lingering, done;
    };
    // delay 1, duration 2, linger 1: boundaries at 1, 3 and 4 seconds.
    const Case cases[] = {
        {0.0f, true, false, false, false}, {0.5f, true, false, false, false},
        {1.0f, false, true, false, false}, {2.9f, false, true, false, false},
        {3.0f, false, false, true, false}, {3.9f, false, false, true, false},
        {4.0f, false, false, false, true}, {9.0f, false, false, false, true},
    };
    // Each boundary belongs to the phase that begins there. After 3 s the clock is at -1 + 3 = 2,
    // which equals the duration, so the timer already lingers and is no longer in progress. One
    // large step must give the same phase as many small ones.
    for (const Case& c : cases) {
        ProgressTimer timer = ProgressTimer::Custom(1.0f, 2.0f, 1.0f, Curve::LINEAR());
        timer.Update(c.elapsed);
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(timer.IsInDelayPhase(), c.delay);
        EXPECT_EQ(timer.IsInProgress(), c.progress);
        EXPECT_EQ(timer.IsLingering(), c.lingering);
        EXPECT_EQ(timer.IsDone(), c.done);
    }
}

TEST(ProgressTimer, WithoutLingerItIsDoneWhenTheDurationIsReached) {
    ProgressTimer timer = ProgressTimer::Instant(1.0f, Curve::LINEAR());
    timer.Update(1.0f);
    EXPECT_FALSE(timer.IsLingering());
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(timer.GetSpillTime(), 0.0f);
}

TEST(ProgressTimer, LingerHoldsTheCurveEndValue) {
    ProgressTimer timer = ProgressTimer::Lingering(1.0f, 0.5f, Curve::SINE_IN());
    // 1.2 s lies between the duration of 1 s and the end of the linger at 1.5 s.
    timer.Update(1.2f);
    EXPECT_TRUE(timer.IsLingering());
    EXPECT_FLOAT_EQ(timer.GetProgress(), Curve::SINE_IN()->GetValue(1.0f));
}

TEST(ProgressTimer, SineCurvesAtHalfTime) {
    struct Case {
        const char* name;
        std::shared_ptr<const Curve> curve;
        float expected;
    };
    // At half time the sine curves give 1 - cos(45°) = 0.29289 going in and sin(45°) = 0.70711
    // going out.
    const Case cases[] = {
        {"linear", Curve::LINEAR(), 0.5f},
        {"sine in", Curve::SINE_IN(), 0.29289f},
        {"sine out", Curve::SINE_OUT(), 0.70711f},
        {"sine in out", Curve::SINE_IN_OUT(), 0.5f},
    };
    for (const Case& c : cases) {
        ProgressTimer timer = ProgressTimer::Custom(0.0f, 1.0f, 0.0f, c.curve);
        EXPECT_NEAR(timer.UpdateAndGetProgress(0.5f), c.expected, 1e-4f) << c.name;
    }
}

TEST(ProgressTimer, RestartGoesBackToTheStartOfTheDelay) {
    ProgressTimer timer = ProgressTimer::Delayed(0.5f, 1.0f, Curve::LINEAR());
    timer.Update(3.0f);
    timer.Restart();
    EXPECT_EQ(timer.GetTime(), -0.5f);
    // Only the duration changes and the delay of 0.5 s stays: after 1.5 s the clock is at 1 of 2
    // s, which is half way, and the total is 2.5 s.
    timer.RestartWithNewDuration(2.0f);
    timer.Update(1.5f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    EXPECT_FLOAT_EQ(timer.GetTotalDuration(), 2.5f);
}

TEST(ProgressTimer, ZeroDelayStartsTheClockAtExactlyZero) {
    ProgressTimer timer = ProgressTimer::Instant(1.0f, Curve::LINEAR());
    EXPECT_FALSE(timer.IsInDelayPhase());
    // Negating a delay of zero would give -0.0, which compares equal to 0, so only the sign bit
    // can show it.
    EXPECT_FALSE(std::signbit(timer.GetTime()));
}

TEST(ProgressTimer, ReversedInPlaceMirrorsTheReachedPoint) {
    ProgressTimer timer = ProgressTimer::Instant(1.0f, Curve::LINEAR());
    timer.Update(0.3f);
    // The new clock is the duration minus the old one, 1 - 0.3 = 0.7, and its progress counts
    // down. It therefore starts from the same 0.3 without a jump and reaches zero after another
    // 0.3 s.
    ProgressTimer reversed = timer.ReversedInPlace();
    EXPECT_NEAR(reversed.GetProgress(), 0.3f, 1e-6f);
    EXPECT_NEAR(reversed.UpdateAndGetProgress(0.15f), 0.15f, 1e-6f);
    reversed.Update(0.15f);
    EXPECT_NEAR(reversed.GetProgress(), 0.0f, 1e-6f);
    EXPECT_TRUE(reversed.IsDone());
    // The original is left as it was.
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.3f);
}

TEST(ProgressTimer, ReversedInPlaceSwapsDelayAndLinger) {
    struct Case {
        const char* name;
        float elapsed;
        float expectedTime;  // clock of the reversed timer
    };
    // delay 0.5, duration 1, linger 0.25 (total 1.75); the reversed timer has delay 0.25.
    const Case cases[] = {
        {"fresh: past its progress phase", 0.0f, 1.5f},
        {"half-way", 1.0f, 0.5f},
        {"in the old linger: inside the new delay", 1.6f, -0.1f},
        {"finished: at the start of the new delay", 5.0f, -0.25f},
    };
    // The reversed clock is 1 minus the old one. A fresh timer at -0.5 gives 1.5, and one in its
    // linger at 1.1 gives -0.1. For a finished timer the old clock is held at the end of its
    // linger, 1.25, so the result is -0.25 however long ago it ended.
    for (const Case& c : cases) {
        ProgressTimer timer = ProgressTimer::Custom(0.5f, 1.0f, 0.25f, Curve::LINEAR());
        timer.Update(c.elapsed);
        ProgressTimer reversed = timer.ReversedInPlace(0.1f);
        EXPECT_EQ(reversed.GetDelay(), 0.25f) << c.name;
        EXPECT_EQ(reversed.GetLinger(), 0.1f) << c.name;
        EXPECT_NEAR(reversed.GetTime(), c.expectedTime, 1e-6f) << c.name;
    }
    ProgressTimer timer = ProgressTimer::Custom(0.5f, 1.0f, 0.25f, Curve::LINEAR());
    // With no argument the new linger is the old delay.
    EXPECT_EQ(timer.ReversedInPlace().GetLinger(), 0.5f);
    EXPECT_EQ(timer.ReversedInPlaceWithoutLingering().GetLinger(), 0.0f);
}

TEST(ProgressTimer, BadValuesRaiseTheFixedMessagesInOrder) {
    struct Case {
        float delay, duration, linger;
        std::string message;
    };
    // The delay is checked first, then the duration, then the linger, so the first case names only
    // its delay. Zero is refused for the duration alone. NaN compares false with everything, so a
    // plain test for "zero or less" would let it through.
    const Case cases[] = {
        {-1.0f, 0.0f, -1.0f, "Invalid delay: -1"},
        {0.0f, 0.0f, -1.0f, "Invalid duration: 0"},
        {0.0f, -0.25f, 0.0f, "Invalid duration: -0.25"},
        {0.0f, 1.0f, -0.1f, "Invalid linger: -0.1"},
        {0.0f, std::nanf(""), 0.0f, "Invalid duration: nan"},
    };
    for (const Case& c : cases) {
        try {
            ProgressTimer timer(c.delay, c.duration, c.linger, Curve::LINEAR());
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(ProgressTimer, ReversingWithANegativeLingerIsRejected) {
    ProgressTimer timer = ProgressTimer::Instant(1.0f, Curve::LINEAR());
    EXPECT_THROW(timer.ReversedInPlace(-1.0f), std::invalid_argument);
}

}  // namespace
