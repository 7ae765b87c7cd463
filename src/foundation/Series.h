#pragma once

#include <memory>

#include "platform/Services.h"

namespace Tolvik::Data::Core {

enum class SeriesType { SEQUENTIAL = 0, BOUNCE = 1, RANDOM = 2, RANDOM_NO_REPEAT = 3 };

// Picks the index of the element to use next in a list, in one of four orders. The list's
// length may change from call to call; the step number keeps counting.
class Series {
  public:
    virtual ~Series() = default;

    // The next index, 0..count-1. Throws std::invalid_argument for a count below 1.
    int Next(int count);

    static std::unique_ptr<Series> Sequential();
    static std::unique_ptr<Series> Bounce();
    static std::unique_ptr<Series> Random();
    static std::unique_ptr<Series> RandomNoRepeat();

    // The number of the last step; -1 before the first.
    int GetN() const { return n; }

  protected:
    Series() = default;
    virtual int ForN(int count, int n) = 0;

  private:
    int n = -1;
};

class SequentialSeries final : public Series {
  protected:
    int ForN(int count, int n) override;
};

// 0, 1, ..., count-1, count-2, ..., 1, 0, 1, ...
class BounceSeries final : public Series {
  protected:
    int ForN(int count, int n) override;
};

class RandomSeries final : public Series {
  public:
    RandomSeries();

  protected:
    int ForN(int count, int n) override;

  private:
    std::shared_ptr<Engine::RandomSource> random;
};

// Uniform, but never the same index twice in a row (count 2 alternates).
class RandomNoRepeatSeries final : public Series {
  public:
    RandomNoRepeatSeries();

  protected:
    int ForN(int count, int n) override;

  private:
    std::shared_ptr<Engine::RandomSource> random;
    int previous = -1;
};

class SeriesFactory {
  public:
    // A new series of the type; throws std::invalid_argument for a value outside the enumeration.
    static std::unique_ptr<Series> Create(SeriesType type);
};

}  // namespace Tolvik::Data::Core
