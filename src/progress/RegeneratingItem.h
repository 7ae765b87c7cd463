// The free-hint item: a stock that refills a fixed time after it ran out.
#pragma once

#include <cstdint>

#include "progress/RegeneratingItemStatus.h"

namespace Tolvik::Items {

// An asset record: a stock that refills a fixed time after it ran out. Its status
// is the very object inside the live progress record, bound at start, so every
// change made through the item changes the record.
class RegeneratingItem {
  public:
    int capacity = 3;
    int regenerationIntervalSeconds = 3600;

    void AddStatus(RegeneratingItemStatus* boundStatus) { status = boundStatus; }
    bool HasStatus() const { return status != nullptr; }
    int Remaining() const { return Status().Remaining(); }
    void Consume() { Status().Consume(); }
    void SetDepletedNow() { Status().SetDepletedNow(); }
    bool HasDepletedTime() const { return Status().HasDepletedTime(); }
    std::int64_t GetRegenerationTime() const {
        return Status().GetRegenerationTime(regenerationIntervalSeconds);
    }
    void TopUp() { Status().TopUp(capacity); }

  private:
    RegeneratingItemStatus& Status() const;

    RegeneratingItemStatus* status = nullptr;
};

}  // namespace Tolvik::Items
