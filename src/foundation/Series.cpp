/*
 * Produces list indexes one at a time: Next checks the count, advances the step number and hands
 * both to the subclass's ForN. The sequential and bouncing orders compute the index from the step
 * number alone, while the two random ones ignore it and draw from the source taken at
 * construction. The factory only maps the enumeration onto the static creators.
 */
#include "foundation/Series.h"

#include <stdexcept>
#include <string>

namespace Tolvik::Data::Core {

int Series::Next(int count) {
    // Every kind takes a remainder or draws below count: an empty list has no index.
    if (count < 1) {
        throw std::invalid_argument("Invalid count: " + std::to_string(count));
    }
    // Starts at -1, so the first step is number 0; a refused count has thrown above and uses up no
    // step.
    n += 1;
    return ForN(count, n);
}

std::unique_ptr<Series> Series::Sequential() {
    return std::make_unique<SequentialSeries>();
}
std::unique_ptr<Series> Series::Bounce() {
    return std::make_unique<BounceSeries>();
}
std::unique_ptr<Series> Series::Random() {
    return std::make_unique<RandomSeries>();
}
std::unique_ptr<Series> Series::RandomNoRepeat() {
    return std::make_unique<RandomNoRepeatSeries>();
}

int SequentialSeries::ForN(int count, int n) {
    return n % count;
}

int BounceSeries::ForN(int count, int n) {
    // With count 1 the cycle length below would be 0, and the remainder a division by zero.
    if (count < 3) {
        return n % count;
    }
    // Neither end repeats, so a cycle has 2 * count - 2 steps: for count 4 that is 6, and m = 4
    // gives 8 - 4 - 2 = 2.
    int m = n % (2 * count - 2);
    return m < count ? m : 2 * count - m - 2;
}

// Each series keeps the source it was made with.
RandomSeries::RandomSeries() : random(Engine::Services::Current().random) {}

int RandomSeries::ForN(int count, int /*n*/) {
    return random->Range(0, count);
}

RandomNoRepeatSeries::RandomNoRepeatSeries() : random(Engine::Services::Current().random) {}

int RandomNoRepeatSeries::ForN(int count, int /*n*/) {
    if (count == 1) {
        return 0;
    }
    // After the first draw the last index is left out, and a draw equal to previous is replaced by
    // it: with count 4 and previous 1, the draws 0, 1, 2 become 0, 3, 2, all equally likely.
    int a = random->Range(0, previous >= 0 ? count - 1 : count);
    if (a == previous) {
        a = count - 1;
    }
    previous = a;
    return a;
}

std::unique_ptr<Series> SeriesFactory::Create(SeriesType type) {
    switch (type) {
        case SeriesType::SEQUENTIAL:
            return Series::Sequential();
        case SeriesType::BOUNCE:
            return Series::Bounce();
        case SeriesType::RANDOM:
            return Series::Random();
        case SeriesType::RANDOM_NO_REPEAT:
            return Series::RandomNoRepeat();
    }
    throw std::invalid_argument("Invalid series type: " + std::to_string(static_cast<int>(type)));
}

}  // namespace Tolvik::Data::Core
