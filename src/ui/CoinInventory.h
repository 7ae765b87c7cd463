// The coin counter: it slides into view, counts from the old balance to the new one, and
// slides back, whenever a caller says the balance changed.
#pragma once

#include <optional>

#include "foundation/ProgressCurveDefinition.h"
#include "foundation/ProgressTimer.h"
#include "foundation/Span.h"
#include "foundation/StatePositions.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
namespace Game::Audio {
class GameFx;
}
namespace Game::Persistence {
class Progress;
}

namespace Game::UI::Common {

// On the counter's object; its position is its anchored position within its parent. The
// counter never reads the balance by itself: it changes only when a caller asks.
class CoinInventory : public Engine::Component {
  public:
    enum class State {
        INACTIVE = 0,
        SIMPLE_IN = 1,
        SIMPLE_COUNT = 2,
        SIMPLE_OUT = 3,
        SEQUENCE_IN = 4,
        SEQUENCE_COUNT = 5,
        SEQUENCE_OUT = 6
    };
    using Curve = Tolvik::Data::Curves::Definition::ProgressCurveDefinition;

    Engine::Ref<Persistence::Progress> progress;
    // Its coinIncrease clip plays when the balance rose.
    Engine::Ref<Audio::GameFx> fx;
    Engine::Ref<Engine::Text> amountText;
    Curve inCurve;
    Curve countCurve;
    Curve outCurve;
    // from: the vertical position while shown; to: while put away.
    Tolvik::Data::Core::Span ySpan;

    // The balance shown, the timers made; the position stays as placed.
    void Awake() override;
    void Update(float dt) override;

    // Slide in, count, slide out, when the balance differs from the one shown.
    void AnimateIfCoinsChanged();
    void StartAnimatingIn();
    void StartAnimatingOut();
    // Counts in place, at the shown height, when the balance differs.
    void CountIfCoinsChanged();
    void RestartTimers();

    State GetState() const { return state; }
    int GetCoins() const { return coins; }
    int GetPreviousCoins() const { return previousCoins; }
    // The number the text shows now.
    int GetShownAmount() const { return shownAmount; }
    const Tolvik::Data::Core::StatePositions& GetInPositions() const { return inPositions; }
    const Tolvik::Data::Core::StatePositions& GetOutPositions() const { return outPositions; }

    // The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static int RoundHalfToEven(double value);

  private:
    glm::vec2 Position() const;
    void SetPosition(const glm::vec2& position);
    void ShowAmount(int amount);
    bool UpdateIn(float dt);
    bool UpdateCount(float dt);
    bool UpdateOut(float dt);

    Engine::Ref<Engine::RectTransform> placement;
    Tolvik::Data::Core::StatePositions inPositions;
    Tolvik::Data::Core::StatePositions outPositions;
    std::optional<Tolvik::Timers::ProgressTimer> inTimer;
    std::optional<Tolvik::Timers::ProgressTimer> countTimer;
    std::optional<Tolvik::Timers::ProgressTimer> outTimer;
    int coins = 0;
    int previousCoins = 0;
    int shownAmount = 0;
    State state = State::INACTIVE;
};

}  // namespace Game::UI::Common
