/*
 * Checks that curve definitions, plain sets of fields, build timers that behave as the fields say.
 * One shared definition is turned into a forward timer, a reversed one and a reversed one
 * stretched to a given total time. The timers are then stepped by hand and their progress, which
 * is the curve's value and not the elapsed share, is compared. Bad values are reported when a
 * timer is built, not when a field is set.
 */
#include <gtest/gtest.h>

#include "foundation/EditorCurve.h"
#include "foundation/LoopableCurveDefinition.h"
#include "foundation/ProgressCurveDefinition.h"

namespace {

using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Data::Curves::Definition::LoopableCurveDefinition;
using Tolvik::Data::Curves::Definition::ProgressCurveDefinition;
using Tolvik::Timers::LoopTimer;
using Tolvik::Timers::ProgressTimer;

// The curve rises from 0 to 2, so progress is twice the elapsed share of the duration. The total
// is 0.2 + 1 + 0.3 = 1.5.
ProgressCurveDefinition Definition() {
    ProgressCurveDefinition d;
    d.curve = EditorCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    d.delay = 0.2f;
    d.duration = 1.0f;
    d.linger = 0.3f;
    return d;
}

TEST(ProgressCurveDefinition, CreatesTimersOverItsCurve) {
    ProgressCurveDefinition d = Definition();
    EXPECT_FLOAT_EQ(d.TotalDuration(), 1.5f);
    ProgressTimer timer = d.CreateTimer();
    EXPECT_EQ(timer.GetDelay(), 0.2f);
    EXPECT_EQ(timer.GetLinger(), 0.3f);
    timer.Update(0.2f + 0.25f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
}

TEST(ProgressCurveDefinition, ReversedTimerSwapsDelayAndLingerAndRunsBackwards) {
    ProgressTimer timer = Definition().CreateReversedTimer();
    EXPECT_EQ(timer.GetDelay(), 0.3f);
    EXPECT_EQ(timer.GetLinger(), 0.2f);
    // During the delay a reversed timer already shows the curve's end value.
    EXPECT_FLOAT_EQ(timer.GetProgress(), 2.0f);
    // The first 0.3 is delay; a quarter of the way back from 2 is 1.5.
    timer.Update(0.3f + 0.25f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1.5f);
}

TEST(ProgressCurveDefinition, ReversedTimerWithTotalDurationPutsTheExtraInFront) {
    struct Case {
        float reverseDuration, expectedDelay;
    };
    // The delay is the total less the duration and the linger: 5 - 1 - 0.2 = 3.8. It never drops
    // below the swapped 0.3, so totals under 1.5 are exceeded rather than cutting the timer short.
    const Case cases[] = {{5.0f, 3.8f}, {1.5f, 0.3f}, {1.0f, 0.3f}, {0.0f, 0.3f}};
    for (const Case& c : cases) {
        ProgressTimer timer = Definition().CreateReversedTimerWithTotalDuration(c.reverseDuration);
        EXPECT_FLOAT_EQ(timer.GetDelay(), c.expectedDelay) << c.reverseDuration;
        EXPECT_EQ(timer.GetDuration(), 1.0f);
        EXPECT_EQ(timer.GetLinger(), 0.2f);
    }
    EXPECT_FLOAT_EQ(Definition().CreateReversedTimerWithTotalDuration(5.0f).GetTotalDuration(),
                    5.0f);
}

TEST(ProgressCurveDefinition, ZeroDurationIsRejectedWhenTheTimerIsBuilt) {
    ProgressCurveDefinition d;
    d.duration = 0.0f;
    EXPECT_THROW(d.CreateTimer(), std::invalid_argument);
    EXPECT_THROW(d.CreateReversedTimer(), std::invalid_argument);
}

TEST(LoopableCurveDefinition, CreatesALoopTimer) {
    LoopableCurveDefinition d;
    d.curve = EditorCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    d.loops = 2;
    d.delay = 0.5f;
    d.linger = 0.5f;
    LoopTimer timer = d.CreateTimer();
    EXPECT_EQ(timer.GetState(), LoopTimer::State::DELAY);
    // After the delay, 1.25 covers the first pass and a quarter of the second. The pass under way
    // still counts as remaining.
    timer.Update(0.5f + 1.25f);
    EXPECT_EQ(timer.GetLoopsRemaining(), 1);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.25f);
    // This is the 0.75 left of the second pass plus the linger of 0.5.
    timer.Update(1.25f);
    EXPECT_TRUE(timer.IsDone());
}

}  // namespace
