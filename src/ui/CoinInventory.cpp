// The coin counter's phases: slide in, count, slide out, one timer each.
#include "ui/CoinInventory.h"

#include <cmath>
#include <string>

#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "presentation/GameFx.h"
#include "progress/Progress.h"

namespace Game::UI::Common {

int CoinInventory::RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1.0;
    } else if (fraction == 0.5) {
        // A tie goes to whichever neighbour is even: 2.5 has below 2 and stays at 2, while -2.5
        // has below -3, which is odd, and goes up to -2.
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return static_cast<int>(rounded);
}

void CoinInventory::Awake() {
    RequireWired(progress.IsAlive(), "CoinInventory", "the Progress");
    RequireWired(amountText.IsAlive(), "CoinInventory", "the amount's text");
    placement = GetComponent<Engine::RectTransform>();
    RequireWired(placement.IsAlive(), "CoinInventory", "a RectTransform on its object");
    coins = progress->GetCoins();
    previousCoins = coins;
    ShowAmount(coins);
    inTimer = inCurve.CreateTimer();
    countTimer = countCurve.CreateTimer();
    outTimer = outCurve.CreateTimer();
    state = State::INACTIVE;
}

glm::vec2 CoinInventory::Position() const {
    return placement->anchoredPosition;
}

void CoinInventory::SetPosition(const glm::vec2& position) {
    placement->anchoredPosition = position;
}

void CoinInventory::ShowAmount(int amount) {
    shownAmount = amount;
    amountText->text = std::to_string(amount);
}

// Dereferences the optionals that Awake fills, so no animation may be started before Awake has
// run. All three restart together because Update moves from phase to phase without restarting the
// next timer.
void CoinInventory::RestartTimers() {
    inTimer->Restart();
    countTimer->Restart();
    outTimer->Restart();
}

// The new balance goes into coins at once, before anything moves, so a repeated call with the same
// balance returns early and leaves the running animation alone. A further change during a run
// starts over, counting from the previous target rather than from the number then on screen.
void CoinInventory::AnimateIfCoinsChanged() {
    const int balance = progress->GetCoins();
    if (balance == coins) {
        return;
    }
    const glm::vec2 here = Position();
    // The slide in starts wherever the counter is now, so interrupting a slide causes no jump. The
    // slide out starts at ySpan.from, where the slide in will have ended.
    inPositions.active = {here.x, ySpan.from};
    inPositions.inactive = here;
    outPositions.active = {here.x, ySpan.from};
    outPositions.inactive = {here.x, ySpan.to};
    ShowAmount(coins);
    previousCoins = coins;
    coins = balance;
    RestartTimers();
    state = State::SEQUENCE_IN;
}

// Shows the last balance taken into coins without asking progress for a newer one, and the counter
// stays in view once the slide ends.
void CoinInventory::StartAnimatingIn() {
    ShowAmount(coins);
    const glm::vec2 here = Position();
    inPositions.active = {here.x, ySpan.from};
    inPositions.inactive = here;
    RestartTimers();
    state = State::SIMPLE_IN;
}

void CoinInventory::StartAnimatingOut() {
    ShowAmount(coins);
    const glm::vec2 here = Position();
    outPositions.active = here;
    outPositions.inactive = {here.x, ySpan.to};
    RestartTimers();
    state = State::SIMPLE_OUT;
}

void CoinInventory::CountIfCoinsChanged() {
    const int balance = progress->GetCoins();
    if (balance == coins) {
        return;
    }
    // Jumps straight to the shown height, since this count has no slide before it and may cut one
    // short.
    SetPosition({Position().x, ySpan.from});
    ShowAmount(coins);
    previousCoins = coins;
    coins = balance;
    if (coins > previousCoins && fx) {
        fx->Play(fx->coinIncrease);
    }
    RestartTimers();
    state = State::SIMPLE_COUNT;
}

bool CoinInventory::UpdateIn(float dt) {
    const float p = inTimer->UpdateAndGetProgress(dt);
    SetPosition(inPositions.inactive + (inPositions.active - inPositions.inactive) * p);
    return inTimer->IsDone();
}

bool CoinInventory::UpdateCount(float dt) {
    const float p = countTimer->UpdateAndGetProgress(dt);
    // Works in either direction: from 10 to 7 at p = 0.5 the value is 8.5, shown as 8. Converting
    // to double before subtracting keeps the difference from overflowing int.
    const double value = previousCoins + (static_cast<double>(coins) - previousCoins) * p;
    ShowAmount(RoundHalfToEven(value));
    return countTimer->IsDone();
}

bool CoinInventory::UpdateOut(float dt) {
    const float p = outTimer->UpdateAndGetProgress(dt);
    SetPosition(outPositions.active + (outPositions.inactive - outPositions.active) * p);
    return outTimer->IsDone();
}

void CoinInventory::Update(float dt) {
    switch (state) {
        case State::SIMPLE_IN:
            if (UpdateIn(dt)) {
                state = State::INACTIVE;
            }
            break;
        case State::SIMPLE_COUNT:
            if (UpdateCount(dt)) {
                state = State::INACTIVE;
            }
            break;
        case State::SIMPLE_OUT:
            if (UpdateOut(dt)) {
                state = State::INACTIVE;
            }
            break;
        case State::SEQUENCE_IN:
            if (UpdateIn(dt)) {
                // The sound waits until the counter has arrived, so that it starts with the count;
                // a falling balance stays silent.
                if (previousCoins < coins && fx) {
                    fx->Play(fx->coinIncrease);
                }
                // Counting begins with the next Update, as each call advances one phase at most.
                state = State::SEQUENCE_COUNT;
            }
            break;
        case State::SEQUENCE_COUNT:
            if (UpdateCount(dt)) {
                state = State::SEQUENCE_OUT;
            }
            break;
        case State::SEQUENCE_OUT:
            if (UpdateOut(dt)) {
                state = State::INACTIVE;
            }
            break;
        case State::INACTIVE:
            break;
    }
}

}  // namespace Game::UI::Common
