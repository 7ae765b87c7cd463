/*
 * Checks the index sequences that a series produces for a list whose length is passed in on every
 * step. The ordered kinds work out the index from a step number, while the random kinds draw from
 * the current services' random source. The fixture replaces that source with a scripted one, which
 * makes the draws predictable and shows which ranges were asked for.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Series.h"
#include "platform/Services.h"

namespace {

using Tolvik::Data::Core::Series;
using Tolvik::Data::Core::SeriesFactory;
using Tolvik::Data::Core::SeriesType;

// Plays back scripted draws and records the ranges asked for.
class ScriptedRandom : public Engine::RandomSource {
  public:
    explicit ScriptedRandom(std::deque<int> draws) : draws(std::move(draws)) {}
    int Range(int minInclusive, int maxExclusive) override {
        // Only the width of the range is kept, not where it starts.
        ranges.push_back(maxExclusive - minInclusive);
        // Once the script has run out, the lowest allowed value is given.
        int value = draws.empty() ? minInclusive : draws.front();
        if (!draws.empty()) {
            draws.pop_front();
        }
        return value;
    }
    float Value() override { return 0.0f; }
    void Seed(std::uint64_t) override {}

    std::vector<int> ranges;

  private:
    std::deque<int> draws;
};

std::vector<int> Take(Series& series, int count, int steps) {
    std::vector<int> result;
    for (int i = 0; i < steps; ++i) {
        result.push_back(series.Next(count));
    }
    return result;
}

class SeriesTest : public ::testing::Test {
  protected:
    // Copies the current services and replaces only the random source. The caller has to keep the
    // returned scope in a variable, because the script applies only while it lives; the fixture
    // keeps the source itself so that its ranges can be read.
    std::unique_ptr<Engine::ScopedServices> Script(std::deque<int> draws) {
        random = std::make_shared<ScriptedRandom>(std::move(draws));
        Engine::Services services = Engine::Services::Current();
        services.random = random;
        return std::make_unique<Engine::ScopedServices>(services);
    }

    std::shared_ptr<ScriptedRandom> random;
};

TEST_F(SeriesTest, OrderedKinds) {
    struct Case {
        SeriesType type;
        int count;
        std::vector<int> expected;
    };
    // A bounce over n elements repeats after 2 * (n - 1) steps, so neither end comes twice in a
    // row. Over four the period is 6, and step 4 gives 6 - 4 = 2. For one element that period
    // would be zero, so it is covered separately.
    const Case cases[] = {
        {SeriesType::SEQUENTIAL, 3, {0, 1, 2, 0}},
        {SeriesType::SEQUENTIAL, 1, {0, 0, 0}},
        {SeriesType::BOUNCE, 1, {0, 0, 0}},
        {SeriesType::BOUNCE, 2, {0, 1, 0, 1}},
        {SeriesType::BOUNCE, 3, {0, 1, 2, 1, 0, 1}},
        {SeriesType::BOUNCE, 4, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        auto series = SeriesFactory::Create(c.type);
        EXPECT_EQ(Take(*series, c.count, static_cast<int>(c.expected.size())), c.expected)
            << static_cast<int>(c.type) << " over " << c.count;
    }
}

TEST_F(SeriesTest, StepNumberKeepsCountingWhenTheCountChanges) {
    auto series = Series::Sequential();
    // The step number is raised before it is used, so it starts one below the first index.
    EXPECT_EQ(series->GetN(), -1);
    EXPECT_EQ(series->Next(3), 0);
    EXPECT_EQ(series->Next(3), 1);
    EXPECT_EQ(series->Next(2), 0);  // step 2 over two elements
    EXPECT_EQ(series->GetN(), 2);
}

TEST_F(SeriesTest, RandomDrawsOverTheWholeCount) {
    auto scope = Script({2, 0});
    auto series = Series::Random();
    EXPECT_EQ(series->Next(3), 2);
    EXPECT_EQ(series->Next(5), 0);
    EXPECT_EQ(random->ranges, (std::vector<int>{3, 5}));
}

TEST_F(SeriesTest, NoRepeatNeverGivesTheSameIndexTwiceInARow) {
    // First draw over all 4; then over 3, the previous index mapped to the last one.
    auto scope = Script({1, 1, 0, 2, 2});
    // The second draw, 1, equals the previous index and becomes the last one, 3. The draws 0 and 2
    // differ from their predecessors and stand as they are, and the final 2 repeats and becomes 3
    // again.
    auto series = Series::RandomNoRepeat();
    EXPECT_EQ(Take(*series, 4, 5), (std::vector<int>{1, 3, 0, 2, 3}));
    EXPECT_EQ(random->ranges, (std::vector<int>{4, 3, 3, 3, 3}));
}

TEST_F(SeriesTest, NoRepeatOverOneOrTwoElements) {
    auto scope = Script({1, 0, 0, 0, 0});
    auto one = Series::RandomNoRepeat();
    EXPECT_EQ(Take(*one, 1, 3), (std::vector<int>{0, 0, 0}));
    // A single element leaves nothing to choose, so no draw is taken and the whole script is left
    // for the second series. Over two elements the draws have a width of one, and the result must
    // alternate.
    EXPECT_TRUE(random->ranges.empty());
    auto two = Series::RandomNoRepeat();
    EXPECT_EQ(Take(*two, 2, 5), (std::vector<int>{1, 0, 1, 0, 1}));
}

TEST_F(SeriesTest, FactoryRejectsUnknownTypes) {
    try {
        // The cast makes a value outside the enumeration, as a wrong number in stored data might.
        SeriesFactory::Create(static_cast<SeriesType>(7));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid series type: 7");
    }
}

TEST_F(SeriesTest, EmptyListHasNoIndex) {
    EXPECT_THROW(Series::Sequential()->Next(0), std::invalid_argument);
    EXPECT_THROW(Series::Bounce()->Next(-1), std::invalid_argument);
}

}  // namespace
