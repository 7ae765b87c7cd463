/*
 * Checks the curves that map a timer's progress to a value: the shared built-in ones, their
 * reversals and curves made of keyframes. Reversal is tested by identity as well as by value,
 * since reversing twice must return the very object it started from. The keyframe tests work out
 * Hermite values by hand and cover missing, single, unsorted and coinciding keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "foundation/Curve.h"
#include "foundation/EditorCurve.h"

namespace {

using Tolvik::Data::Curves::Core::Curve;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Data::Curves::Core::Keyframe;
using Tolvik::Data::Curves::Core::LinearCurve;
using Tolvik::Data::Curves::Core::ReversedCurve;

TEST(Curve, SharedInstancesAreCreatedOnce) {
    EXPECT_EQ(Curve::LINEAR(), Curve::LINEAR());
    EXPECT_NE(Curve::SINE_IN(), Curve::SINE_OUT());
}

TEST(Curve, ReversingTwiceGivesBackTheSameObject) {
    std::shared_ptr<const Curve> reversed = Curve::LINEAR()->Reverse();
    EXPECT_NE(dynamic_cast<const ReversedCurve*>(reversed.get()), nullptr);
    EXPECT_EQ(reversed->Reverse(), Curve::LINEAR());
    // A reversed curve reads its source at 1 - t, so 0.25 gives 0.75.
    EXPECT_FLOAT_EQ(reversed->GetValue(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(Curve::SINE_IN()->Reverse()->GetValue(0.0f), 1.0f);
}

TEST(Curve, NoneOfThemClampsProgress) {
    EXPECT_FLOAT_EQ(Curve::LINEAR()->GetValue(1.5f), 1.5f);
    EXPECT_FLOAT_EQ(Curve::LINEAR()->Reverse()->GetValue(-1.0f), 2.0f);
    // The sine goes on past its peak: at 2 the angle is pi, where it is back to 0.
    EXPECT_NEAR(Curve::SINE_OUT()->GetValue(2.0f), 0.0f, 1e-6f);
}

TEST(Curve, ReversingACurveThatIsNotSharedIsRefused) {
    // This object lives on the stack with no shared_ptr owning it, and Reverse throws rather than
    // return a curve tied to it.
    LinearCurve local;
    EXPECT_THROW(local.Reverse(), std::logic_error);
}

TEST(EditorCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    // A line of slope 0.5 from (2, 1) to (4, 2), then an ease to (6, 0).
    EditorCurve curve(
        {{2.0f, 1.0f, 0.5f, 0.5f}, {4.0f, 2.0f, 0.5f, 0.0f}, {6.0f, 0.0f, 0.0f, 0.0f}});
    struct Case {
        float time, expected;
    };
    // At 5.5 the ease is 0.75 through its segment: 3 * 0.5625 - 2 * 0.421875 = 0.84375 of the way
    // from 2 down to 0, which leaves 0.3125. Outside the keys the nearest end value holds.
    const Case cases[] = {
        {-100.0f, 1.0f}, {2.0f, 1.0f}, {2.5f, 1.25f},  // tangents scale with the segment's width
        {3.0f, 1.5f},    {4.0f, 2.0f}, {5.0f, 1.0f},  {5.5f, 0.3125f}, {6.0f, 0.0f}, {7.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f) << c.time;
    }
}

TEST(EditorCurve, TangentsShapeTheSegment) {
    EditorCurve bump({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, -2.0f, 0.0f}});
    // Both ends are 0, so the height comes from the tangents alone: 0.125 * 2 + 0.125 * 2 = 0.5.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 0.5f);
    EditorCurve ease = EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EditorCurve line = EditorCurve::Linear(0.0f, 1.0f, 2.0f, -1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
}

TEST(EditorCurve, WithoutKeysOrWithOneKey) {
    EditorCurve none;
    EXPECT_FALSE(none.HasKeys());
    EXPECT_EQ(none.Evaluate(0.5f), 0.0f);
    EXPECT_FALSE(EditorCurve(std::vector<Keyframe>{}).HasKeys());

    EditorCurve one({{0.3f, 7.0f, 5.0f, 5.0f}});
    EXPECT_TRUE(one.HasKeys());
    for (float t : {-1.0f, 0.3f, 0.31f, 10.0f}) {
        EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
    }
}

TEST(EditorCurve, KeysAreSortedAndEqualTimesMakeAJump) {
    // The two keys at time 1 must keep their given order when sorted. The segment from 0 then ends
    // at 5, so 0.5 gives 2.5, and from time 1 on the later key's 9 counts.
    EditorCurve curve({{1.0f, 5.0f, 0.0f, 0.0f},
                       {0.0f, 0.0f, 0.0f, 0.0f},
                       {1.0f, 9.0f, 0.0f, 0.0f},
                       {2.0f, 9.0f, 0.0f, 0.0f}});
    EXPECT_EQ(curve.GetKeys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(curve.Evaluate(1.0f), 9.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 9.0f);
}

TEST(EditorCurve, WorksAsATimerCurveAndReversesWhenHeldByValue) {
    EditorCurve byValue = EditorCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    // Unlike the local LinearCurve above, an EditorCurve can be reversed without a shared_ptr
    // owning it.
    std::shared_ptr<const Curve> reversed = byValue.Reverse();
    EXPECT_FLOAT_EQ(reversed->GetValue(0.25f), 1.5f);

    auto shared = std::make_shared<EditorCurve>(byValue);
    EXPECT_EQ(shared->Reverse()->Reverse(), shared);
}

}  // namespace
