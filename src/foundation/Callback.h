#pragma once

#include <functional>

namespace Tolvik::Data::Events {

// A function with no arguments and no result; a lambda may bind it to an object.
using Callback = std::function<void()>;

class Callbacks {
  public:
    // The empty callback: does nothing.
    static Callback None() {
        return [] {};
    }
    // An unset callback becomes the empty one, so it can always be called.
    static Callback OrNone(Callback callback) { return callback ? std::move(callback) : None(); }
};

}  // namespace Tolvik::Data::Events
