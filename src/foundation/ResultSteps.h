#pragma once

#include <vector>

namespace Tolvik::Data::Core {

// Collects one result per step of a fixed number of steps.
template <typename T>
class ResultSteps {
  public:
    explicit ResultSteps(int count) : count(count), results(count > 0 ? count : 0) {}

    int GetIndex() const { return progress; }
    // Filling past the last step is a wrong call; it is ignored rather than written out of
    // bounds.
    void AddResultForCurrentStep(T result) {
        if (progress >= 0 && progress < count) {
            results[static_cast<std::size_t>(progress)] = std::move(result);
        }
    }
    void Next() { ++progress; }
    bool Done() const { return progress >= count; }
    const std::vector<T>& GetResults() const { return results; }

  private:
    int count;
    std::vector<T> results;
    int progress = 0;
};

}  // namespace Tolvik::Data::Core
