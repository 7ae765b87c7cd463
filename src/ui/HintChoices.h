// The two ways to a hint that open above the hint button: a hint bought with coins and a free
// one, with the countdown to the next free hints while none is left.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Game::Persistence {
class Progress;
}
namespace Tolvik::Items {
class RegenerationTimer;
}
namespace Tolvik::UI::State {
class TransitionButton;
}

namespace Game::UI::Game {

class HintChoices : public Engine::Component {
  public:
    // Its coin action, on success, completes the coin hint.
    Engine::Ref<Tolvik::UI::State::TransitionButton> coinButton;
    Engine::Ref<Tolvik::UI::State::TransitionButton> videoButton;
    Engine::Ref<Tolvik::Items::RegenerationTimer> videoHintTimer;
    Engine::Ref<Persistence::Progress> progress;

    void Awake() override;

    void Hide();
    // Opens the choices, the countdown brought up to date, or closes them.
    void ToggleAnimating();
    void HighlightVideoHintTimer();
    bool IsVisible() const { return visible; }

  private:
    bool visible = false;
};

// On the free-hint button: the icon that marks the hint as free is shown, the other one never.
class VideoOrFreeHintSprite : public Engine::Component {
  public:
    Engine::Ref<Engine::GameObject> freeIcon;
    Engine::Ref<Engine::GameObject> videoIcon;

    void Awake() override;
};

}  // namespace Game::UI::Game
