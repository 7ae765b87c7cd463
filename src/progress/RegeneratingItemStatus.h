// The stored state of a regenerating item (the free hints): how many are left, and when the
// stock last ran out.
#pragma once

#include <cstdint>

namespace Tolvik::Items {

// The stored state of a regenerating item: how many are left and when the stock
// last ran out (ticks; 0 when no such moment is recorded). Part of the progress record.
class RegeneratingItemStatus {
  public:
    RegeneratingItemStatus() = default;
    RegeneratingItemStatus(std::int32_t remaining, std::int64_t depletionTime)
        : remaining(remaining), depletionTime(depletionTime) {}

    std::int32_t Remaining() const { return remaining; }
    // One fewer; the moment it reaches 0 is recorded. Throws std::logic_error "Consumable
    // already depleted" when none is left.
    void Consume();
    // Records the present moment as the depletion time. Throws std::logic_error "Consumable
    // not actually depleted" unless none is left.
    void SetDepletedNow();
    std::int64_t DepletionTime() const { return depletionTime; }
    bool HasDepletedTime() const { return depletionTime != 0; }
    // Throws std::logic_error when no depletion moment is recorded.
    std::int64_t GetRegenerationTime(std::int64_t regenerationIntervalSeconds) const;
    void TopUp(std::int32_t capacity) {
        depletionTime = 0;
        remaining = capacity;
    }

    RegeneratingItemStatus Copy() const { return {remaining, depletionTime}; }
    bool operator==(const RegeneratingItemStatus&) const = default;

  private:
    std::int32_t remaining = 0;
    std::int64_t depletionTime = 0;
};

}  // namespace Tolvik::Items
