/*
 * Checks number and colour spans, which run from one end to another and may be reversed. Progress
 * turns a value into a share of the way and is clamped to 0..1, whereas interpolation turns a
 * share into a value and is not clamped. Random values come from the current services, so a fixed
 * source stands in for them here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/ColorSpan.h"
#include "foundation/IntSpan.h"
#include "foundation/Maths.h"
#include "foundation/Span.h"
#include "foundation/StatePositions.h"
#include "platform/Services.h"

namespace {

using Tolvik::Calculations::Maths;
using Tolvik::Data::Core::ColorSpan;
using Tolvik::Data::Core::IntSpan;
using Tolvik::Data::Core::Span;

// Hands out fixed values in [0, 1).
class FixedRandom : public Engine::RandomSource {
  public:
    explicit FixedRandom(float value) : value(value) {}
    int Range(int minInclusive, int) override { return minInclusive; }
    float Value() override { return value; }
    void Seed(std::uint64_t) override {}

  private:
    float value;
};

TEST(Maths, ProgressWithinSpanIsClampedAndOriented) {
    struct Case {
        float value, from, to, expected;
    };
    const Case cases[] = {
        {5.0f, 10.0f, 0.0f, 0.5f}, {-1.0f, 10.0f, 0.0f, 1.0f}, {11.0f, 10.0f, 0.0f, 0.0f},
        {3.0f, 2.0f, 2.0f, 0.0f},  {2.0f, 2.0f, 2.0f, 0.0f},   {2.5f, 2.0f, 4.0f, 0.25f},
        {1.0f, 2.0f, 4.0f, 0.0f},  {9.0f, 2.0f, 4.0f, 1.0f},   {4.0f, 2.0f, 4.0f, 1.0f},
    };
    // Progress is measured from the first end, so in 10..0 the value 11 lies before the start and
    // gives 0, while -1 lies past the end and gives 1. Equal ends give 0, where a plain division
    // would be by zero.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Maths::GetProgressWithinSpan(c.value, c.from, c.to), c.expected)
            << c.value << " in " << c.from << ".." << c.to;
    }
    EXPECT_FLOAT_EQ(IntSpan(10, 0).GetProgress(5), 0.5f);
    EXPECT_FLOAT_EQ(Span(0.0f, 4.0f).GetProgress(1.0f), 0.25f);
}

TEST(Span, InterpolateDiscreteIncludesBothEnds) {
    const Span span = Span::Symmetric(2.0f);
    const float expected[] = {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f};
    // Both ends count as steps, so index i lies at i / (count - 1) of the way: index 1 of 5 gives
    // -2 + 4 / 4 = -1. A count of 1 or 0 has no such share and yields the start.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(span.InterpolateDiscrete(i, 5), expected[i]) << i;
    }
    EXPECT_EQ(Span(3.0f, 7.0f).InterpolateDiscrete(0, 1), 3.0f);
    EXPECT_EQ(Span(3.0f, 7.0f).InterpolateDiscrete(0, 0), 3.0f);
}

TEST(Span, EndsAndArithmetic) {
    const Span span(3.0f, 1.0f);
    EXPECT_EQ(span.Min(), 1.0f);
    EXPECT_EQ(span.Max(), 3.0f);
    EXPECT_EQ(span.Delta(), -2.0f);
    // 3 + 1.5 * -2 = 0, which lies beyond the second end.
    EXPECT_EQ(span.Interpolate(1.5f), 0.0f);
    EXPECT_EQ(span.Multiply(2.0f), Span(6.0f, 2.0f));
    // Multiplies end by end: 3 * 2 and 1 * -1.
    EXPECT_EQ(span.Multiply(Span(2.0f, -1.0f)), Span(6.0f, -1.0f));
    EXPECT_EQ(span, Span(3.0f, 1.0f));
    EXPECT_EQ(Span::Flat(4.0f), Span(4.0f, 4.0f));
}

TEST(Span, RandomizeStaysBetweenTheEnds) {
    struct Case {
        float random, expected;
    };
    // Reversed ends: drawn between Min and Max all the same.
    const Span span(5.0f, 1.0f);
    // The last case is the largest float below 1. Its result may round to 5 but must not pass it.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.5f, 3.0f}, Case{0.99999994f, 5.0f}}) {
        Engine::Services services = Engine::Services::Current();
        services.random = std::make_shared<FixedRandom>(c.random);
        // Declared inside the loop so that the previous services are back before the next case
        // copies them.
        Engine::ScopedServices scope(services);
        EXPECT_NEAR(span.Randomize(), c.expected, 1e-6f) << c.random;
        EXPECT_LE(span.Randomize(), 5.0f);
    }
    EXPECT_EQ(Span::Flat(2.5f).Randomize(), 2.5f);
}

TEST(ColorSpan, InterpolatesEveryChannelAndRemembersTheResult) {
    ColorSpan span({0.0f, 0.2f, 1.0f, 1.0f}, {1.0f, 0.4f, 0.0f, 0.0f});
    // Before the first interpolation the current colour is the starting one.
    EXPECT_EQ(span.GetCurrent(), Tolvik::Color(0.0f, 0.2f, 1.0f, 1.0f));
    Tolvik::Color c = span.Interpolate(0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.3f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_EQ(span.GetCurrent(), c);
    // Colours are not clamped either, so a share of 2 takes red beyond 1.
    EXPECT_FLOAT_EQ(span.Interpolate(2.0f).r, 2.0f);
}

TEST(StatePositions, KeepXAndY) {
    // The z values, 3 and 6, are dropped.
    Tolvik::Data::Core::StatePositions p({1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f});
    EXPECT_EQ(p.active, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(p.inactive, glm::vec2(4.0f, 5.0f));
}

}  // namespace
