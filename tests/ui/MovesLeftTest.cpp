/*
 * Checks a moves counter whose stored number changes at once while the number on display lags
 * behind an out-and-in animation. Step feeds Update directly in slices of 0.01 s, so no scene
 * frames run. The tests cover overlapping decrements, a decrement at zero and an increment that
 * cuts an animation short.
 */
#include "ui/MovesLeft.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

using Game::UI::Game::MovesLeft;

class Counter : public testing::Test {
  protected:
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.01f) {
            counter->Update(0.01f);
        }
    }
    Engine::Scene scene;
    MovesLeft* counter = scene.CreateObject("Moves Left")->AddComponent<MovesLeft>();
};

TEST_F(Counter, QuickDecrementsShowTheValueEachLeftUntilTheLastMidpoint) {
    counter->duration = 0.4f;
    counter->SetValue(5);
    counter->Decrement();
    EXPECT_EQ(counter->GetShownValue(), 5);
    Step(0.05f);
    counter->Decrement();
    EXPECT_EQ(counter->GetShownValue(), 4);
    counter->Decrement();
    EXPECT_EQ(counter->GetShownValue(), 3);
    EXPECT_EQ(counter->GetMovesLeft(), 2);
    // The midpoint is 0.4 / 2 = 0.2 s after the latest Decrement, which restarts the timing: 0.19
    // s leaves 3 showing, and 0.03 s more passes the swap to 2.
    Step(0.19f);
    EXPECT_EQ(counter->GetShownValue(), 3);
    Step(0.03f);
    EXPECT_EQ(counter->GetShownValue(), 2);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::ANIMATING_IN);
    Step(0.3f);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::PASSIVE);
    EXPECT_NEAR(counter->transform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Counter, NeverGoesBelowZeroButStillAnimates) {
    counter->SetValue(0);
    counter->Decrement();
    EXPECT_EQ(counter->GetMovesLeft(), 0);
    EXPECT_FALSE(counter->AnyMovesLeft());
    EXPECT_EQ(counter->GetState(), MovesLeft::State::ANIMATING_OUT);
}

TEST_F(Counter, AnIncrementStopsAChangeAndShowsTheNewValueAtOnce) {
    counter->SetValue(3);
    counter->Decrement();
    Step(0.1f);
    counter->Increment();
    EXPECT_EQ(counter->GetMovesLeft(), 3);
    EXPECT_EQ(counter->GetShownValue(), 3);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::PASSIVE);
    // Running on past the increment would expose a swap still pending from the stopped decrement.
    Step(0.5f);
    EXPECT_EQ(counter->GetShownValue(), 3);
}

}  // namespace
