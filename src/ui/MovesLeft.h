// The moves-left number of the in-game menu, which turns and shrinks away as a move is made.
#pragma once

#include <optional>

#include "foundation/EditorCurve.h"
#include "foundation/ProgressTimer.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Text;
}

namespace Game::UI::Game {

// The moves-left counter. A decrement turns and shrinks the number away, switches it at the
// midpoint and grows it back; an increment shows the new value at once.
class MovesLeft : public Engine::Component {
  public:
    enum class State { PASSIVE = 0, ANIMATING_OUT = 1, ANIMATING_IN = 2 };

    // Rotation in turns and uniform scale of the number over the change (editor data).
    Tolvik::Data::Curves::Core::EditorCurve rotationCurve =
        Tolvik::Data::Curves::Core::EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Tolvik::Data::Curves::Core::EditorCurve scaleCurve{
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    float duration = 0.4f;

    void Awake() override;
    void Update(float dt) override;

    // Sets the count and shows it at once.
    void SetValue(int value);
    // Never below 0; the animation plays even at 0.
    void Decrement();
    void Increment();
    bool AnyMovesLeft() const { return movesLeft > 0; }
    int GetMovesLeft() const { return movesLeft; }

    // The number the counter shows now (it lags the count during a decrement).
    int GetShownValue() const { return shownValue; }
    State GetState() const { return state; }

  private:
    void Show(int value);
    void ResetPose();
    void Pose(float progress);
    Tolvik::Timers::ProgressTimer& Timer();

    Engine::Ref<Engine::Text> text;
    int movesLeft = 0;
    int shownValue = 0;
    State state = State::PASSIVE;
    std::optional<Tolvik::Timers::ProgressTimer> timer;
};

}  // namespace Game::UI::Game
