/*
 * Runs up to three ProgressTimers in turn: an optional delay, the repeated pass and an optional
 * linger. Update sends the time to the timer of the current state; when the delay or the last pass
 * ends with a phase to follow, the state moves on first and Update is called again with the spill.
 * Restart rewinds all the timers together with the state and the loop count.
 */
#include "foundation/LoopTimer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "foundation/FormatFloat.h"

namespace Tolvik::Timers {

namespace {

// The delay and linger are checked before anything is built, so their messages come before
// the pass's own.
ProgressTimer BuildPass(float delay, float linger, float loopDelay, float duration,
                        float loopLinger, std::shared_ptr<const Data::Curves::Core::Curve> curve) {
    // Negated so that NaN is refused as well.
    if (!(delay >= 0.0f)) {
        throw std::invalid_argument("Invalid delay: " + FormatFloat(delay));
    }
    if (!(linger >= 0.0f)) {
        throw std::invalid_argument("Invalid linger: " + FormatFloat(linger));
    }
    return ProgressTimer::Custom(loopDelay, duration, loopLinger, std::move(curve));
}

}  // namespace

LoopTimer::LoopTimer(int loops, float delay, float loopDelay, float duration, float loopLinger,
                     float linger, std::shared_ptr<const Curve> curve)
    : loops(loops),
      loopTimer(BuildPass(delay, linger, loopDelay, duration, loopLinger, std::move(curve))) {
    // ProgressTimer refuses a duration of 0, so a zero delay or linger gets no timer, and the
    // empty optional means that the phase is skipped.
    if (delay > 0.0f) {
        delayTimer = ProgressTimer::Instant(delay, Curve::LINEAR());
    }
    if (linger > 0.0f) {
        lingerTimer = ProgressTimer::Instant(linger, Curve::LINEAR());
    }
    Restart();
}

void LoopTimer::Restart() {
    loopsRemaining = loops;
    if (delayTimer) {
        delayTimer->Restart();
    }
    loopTimer.Restart();
    if (lingerTimer) {
        lingerTimer->Restart();
    }
    state = delayTimer ? State::DELAY : State::LOOPS;
}

void LoopTimer::Update(float time) {
    switch (state) {
        case State::DELAY:
            UpdateDelay(time);
            break;
        case State::LOOPS:
            UpdateLoop(time);
            break;
        case State::LINGER:
            UpdateLinger(time);
            break;
        case State::DONE:
            break;
    }
}

float LoopTimer::GetSpillTime() const {
    // Until the linger phase begins, its timer stands at 0, so the spill reads as minus the whole
    // linger.
    return lingerTimer ? lingerTimer->GetSpillTime() : loopTimer.GetSpillTime();
}

void LoopTimer::UpdateDelay(float time) {
    delayTimer->Update(time);
    if (delayTimer->IsDone()) {
        state = State::LOOPS;
        Update(delayTimer->GetSpillTime());
    }
}

void LoopTimer::UpdateLoop(float time) {
    loopTimer.Update(time);
    if (loops == 0) {
        while (loopTimer.IsDone()) {
            float spill = loopTimer.GetSpillTime();
            // Whole passes inside the spill change nothing; dropping them keeps a huge step
            // from spinning forever once the spill is too large for a pass to make a dent.
            float pass = loopTimer.GetTotalDuration();
            // With a pass of 2 seconds and a spill of 7, the remainder is 1, so a single restart
            // lands 1 second into a pass.
            if (spill >= pass) {
                spill = std::fmod(spill, pass);
            }
            loopTimer.Restart();
            loopTimer.Update(spill);
        }
    } else {
        while (loopTimer.IsDone()) {
            --loopsRemaining;
            // Leaving before the restart keeps the last pass finished, so GetProgress holds its
            // end value and its spill is still there for the linger. With 3 loops of 1 second,
            // Update(2.5) spills 1.5 and then 0.5, and stops halfway through the third pass with
            // loopsRemaining at 1.
            if (loopsRemaining < 1) {
                break;
            }
            float spill = loopTimer.GetSpillTime();
            loopTimer.Restart();
            loopTimer.Update(spill);
        }
    }
    if (loops >= 1 && loopsRemaining == 0) {
        if (lingerTimer) {
            state = State::LINGER;
            Update(loopTimer.GetSpillTime());
        } else {
            state = State::DONE;
        }
    }
}

void LoopTimer::UpdateLinger(float time) {
    lingerTimer->Update(time);
    if (lingerTimer->IsDone()) {
        state = State::DONE;
    }
}

}  // namespace Tolvik::Timers
