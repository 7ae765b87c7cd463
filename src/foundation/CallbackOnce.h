#pragma once

#include "foundation/Callback.h"

namespace Tolvik::Data::Events {

// Calls its callback on the first Invoke only, including when Invoke is reached again from
// inside the callback.
class CallbackOnce {
  public:
    explicit CallbackOnce(Callback callback) : callback(Callbacks::OrNone(std::move(callback))) {}

    static CallbackOnce of(Callback callback) { return CallbackOnce(std::move(callback)); }

    void Invoke() {
        if (called) {
            return;
        }
        called = true;
        callback();
    }

    bool WasCalled() const { return called; }

  private:
    Callback callback;
    bool called = false;
};

}  // namespace Tolvik::Data::Events
