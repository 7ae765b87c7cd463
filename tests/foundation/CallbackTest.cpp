/*
 * Checks the small helpers that carry a result back to a caller: a callback that runs at most
 * once, a success and fail pair in which either side may be absent, and a list that gathers one
 * result per step. The tests count calls or read back the results.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/CallbackOnce.h"
#include "foundation/ResultCallbacks.h"
#include "foundation/ResultSteps.h"

namespace {

using Tolvik::Data::Core::ResultSteps;
using Tolvik::Data::Events::Callback;
using Tolvik::Data::Events::CallbackOnce;
using Tolvik::Data::Events::ResultCallbacks;

TEST(CallbackOnce, CallsOnlyOnceEvenFromInside) {
    int calls = 0;
    // The lambda needs a pointer, as it cannot use the object it is still helping to build; the
    // pointer must be set before the first Invoke.
    CallbackOnce* self = nullptr;
    CallbackOnce once = CallbackOnce::of([&] {
        ++calls;
        self->Invoke();
    });
    self = &once;
    once.Invoke();
    once.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(ResultCallbacks, MissingSidesDoNothing) {
    int success = 0;
    int fail = 0;
    ResultCallbacks::Of([&] { ++success; }, [&] { ++fail; }).fail();
    ResultCallbacks::SuccessOnly([&] { ++success; }).success();
    ResultCallbacks::SuccessOnly([&] { ++success; }).fail();
    ResultCallbacks::FailOnly([&] { ++fail; }).success();
    ResultCallbacks::None().success();
    // An unset function is taken as none rather than failing when called.
    ResultCallbacks(Callback(), Callback()).fail();
    CallbackOnce(Callback()).Invoke();
    // Only the first two calls reach a counter; the others land on a missing side.
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 1);
}

TEST(ResultSteps, CollectsOneResultPerStep) {
    ResultSteps<int> steps(2);
    EXPECT_FALSE(steps.Done());
    steps.AddResultForCurrentStep(7);
    steps.Next();
    EXPECT_EQ(steps.GetIndex(), 1);
    steps.AddResultForCurrentStep(9);
    steps.Next();
    EXPECT_TRUE(steps.Done());
    // Past the last step nothing is written out of bounds.
    steps.AddResultForCurrentStep(11);
    EXPECT_EQ(steps.GetResults(), (std::vector<int>{7, 9}));
}

}  // namespace
