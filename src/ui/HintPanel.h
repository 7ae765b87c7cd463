// The hint button of the in-game menu, the choices it opens, and the arrow that draws the eye
// to it when a player keeps restarting a level or has taken a hint already.
#pragma once

#include <memory>

#include "board/Level.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Solutions {
class Solution;
}
namespace Tolvik::UI::State {
class TransitionButton;
}

namespace Game::UI::Game {

class HintChoices;

class HintPanel : public Engine::Component {
  public:
    Engine::Ref<Tolvik::UI::State::TransitionButton> hintButton;
    Engine::Ref<HintChoices> hintChoices;
    // Looping animations that grow and move it, and a RemoveAnimation that shrinks it away.
    Engine::Template attentionArrowTemplate;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    int restartsBeforeFirstAttentionArrow = 3;
    // At least 1: after the first, the arrow shows on every this-many-th restart.
    int attentionArrowFrequency = 2;

    void Awake() override;

    void LevelStarted(const Levels::Level& level);
    // The hint button shown or hidden as the guidance says, the choices closed, the arrow
    // brought up to date.
    void Refresh(bool shouldOfferHint, int movesPerformed);
    void ShowOrHideArrow(bool shouldOfferHint, int movesPerformed);
    bool ShouldDisplayAttentionArrowBasedOnRestartCount() const;
    void RemoveAnyAttentionArrow();
    void HintClicked();
    // A hint was taken: the button and the choices go until a hint is offered again.
    void HintAdded();
    void HighlightVideoHintTimer();

    bool IsHintTakenThisAttempt() const { return hintTakenThisAttempt; }
    Engine::GameObject* GetCurrentAttentionArrow() const { return currentAttentionArrow.Get(); }

  private:
    std::shared_ptr<const Solutions::Solution> solution;
    bool hintTakenThisAttempt = false;
    Engine::Ref<Engine::GameObject> currentAttentionArrow;
};

}  // namespace Game::UI::Game
