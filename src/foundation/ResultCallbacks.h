#pragma once

#include "foundation/Callback.h"

namespace Tolvik::Data::Events {

// What to run when an operation succeeds and when it fails; both are always set.
struct ResultCallbacks {
    Callback success;
    Callback fail;

    ResultCallbacks(Callback success, Callback fail)
        : success(Callbacks::OrNone(std::move(success))),
          fail(Callbacks::OrNone(std::move(fail))) {}

    static ResultCallbacks Of(Callback success, Callback fail) {
        return ResultCallbacks(std::move(success), std::move(fail));
    }
    static ResultCallbacks SuccessOnly(Callback success) {
        return ResultCallbacks(std::move(success), Callbacks::None());
    }
    static ResultCallbacks FailOnly(Callback fail) {
        return ResultCallbacks(Callbacks::None(), std::move(fail));
    }
    static ResultCallbacks None() { return ResultCallbacks(Callbacks::None(), Callbacks::None()); }
};

}  // namespace Tolvik::Data::Events
