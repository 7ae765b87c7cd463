// Cost of one frame step of the timers that drive every leg, pointer and transition.
#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/EditorCurve.h"
#include "foundation/LoopTimer.h"
#include "foundation/ProgressTimer.h"

namespace {

using Tolvik::Data::Curves::Core::Curve;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Timers::LoopTimer;
using Tolvik::Timers::ProgressTimer;

// Four keys instead of a straight line, so that evaluation has segments to choose from. The result
// is const and shared, so one curve can serve several timers.
std::shared_ptr<const Curve> WalkLikeCurve() {
    return std::make_shared<EditorCurve>(EditorCurve({{0.0f, 0.0f, 0.0f, 0.5f},
                                                      {0.3f, 0.2f, 1.2f, 1.2f},
                                                      {0.7f, 0.85f, 1.1f, 1.1f},
                                                      {1.0f, 1.0f, 0.2f, 0.0f}}));
}

void BM_ProgressTimerStepLinear(benchmark::State& state) {
    // A timer of 0.3 s stepped by 1/60 s is done after about 18 steps, so roughly one iteration in
    // 18 also pays for a restart.
    ProgressTimer timer = ProgressTimer::Instant(0.3f, Curve::LINEAR());
    for (auto _ : state) {
        benchmark::DoNotOptimize(timer.UpdateAndGetProgress(1.0f / 60.0f));
        if (timer.IsDone()) {
            timer.Restart();
        }
    }
}
BENCHMARK(BM_ProgressTimerStepLinear);

void BM_ProgressTimerStepEditorCurve(benchmark::State& state) {
    // Same length, step and restart as the linear case above, so the difference between the two
    // figures is the cost of evaluating the curve.
    ProgressTimer timer = ProgressTimer::Instant(0.3f, WalkLikeCurve());
    for (auto _ : state) {
        benchmark::DoNotOptimize(timer.UpdateAndGetProgress(1.0f / 60.0f));
        if (timer.IsDone()) {
            timer.Restart();
        }
    }
}
BENCHMARK(BM_ProgressTimerStepEditorCurve);

void BM_LoopTimerStepEndless(benchmark::State& state) {
    // There is no test for the end and no restart in this loop, unlike the progress timers: each
    // iteration is one Update and one GetProgress.
    LoopTimer timer(0, 0.0f, 0.1f, 0.8f, 0.1f, 0.0f, WalkLikeCurve());
    for (auto _ : state) {
        timer.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(timer.GetProgress());
    }
}
BENCHMARK(BM_LoopTimerStepEndless);

void BM_ProgressTimerCreate(benchmark::State& state) {
    // Built before the loop, so the figure covers making a timer around an existing curve and not
    // building the keys.
    std::shared_ptr<const Curve> curve = WalkLikeCurve();
    for (auto _ : state) {
        ProgressTimer timer = ProgressTimer::Instant(0.3f, curve);
        benchmark::DoNotOptimize(timer);
    }
}
BENCHMARK(BM_ProgressTimerCreate);

}  // namespace
