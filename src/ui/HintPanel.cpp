// The hint flow on the in-game menu: the button offered by the guidance, the choices it opens,
// and when the attention arrow points at it.
#include "ui/HintPanel.h"

#include "foundation/DestroyConditionally.h"
#include "foundation/LoopableAnimation.h"
#include "guidance/Solution.h"
#include "guidance/SolutionFactory.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/HintChoices.h"
#include "ui/RegenerationTimer.h"
#include "ui/TransitionButton.h"

namespace Game::UI::Game {

// Keeps the hint button, its two choices and the attention arrow in step with the running level.
// LevelStarted stores the level's solution and clears the hint flag; Refresh then sets button,
// choices and arrow from the guidance's answer and the moves made. HintAdded raises the flag,
// which the arrow's condition reads at its next update. One reference holds the arrow and is
// dropped as soon as its removal begins.
void HintChoices::Awake() {
    RequireWired(coinButton.IsAlive(), "HintChoices", "the coin-hint button");
    RequireWired(videoButton.IsAlive(), "HintChoices", "the free-hint button");
    RequireWired(videoHintTimer.IsAlive(), "HintChoices", "the free-hint countdown");
    RequireWired(progress.IsAlive(), "HintChoices", "the Progress");
}

void HintChoices::Hide() {
    coinButton->HideAnimating();
    videoButton->HideAnimating();
    // Cleared here and not just in the toggle, so that the next tap opens the choices again after
    // a Refresh or a taken hint has closed them.
    visible = false;
}

void HintChoices::ToggleAnimating() {
    if (visible) {
        Hide();
        return;
    }
    visible = true;
    coinButton->ShowAnimating();
    videoButton->ShowAnimating();
    videoHintTimer->Refresh();
}

void HintChoices::HighlightVideoHintTimer() {
    videoHintTimer->Highlight();
}

void VideoOrFreeHintSprite::Awake() {
    if (auto* icon = freeIcon.Get()) {
        icon->SetActive(true);
    }
    if (auto* icon = videoIcon.Get()) {
        icon->SetActive(false);
    }
}

void HintPanel::Awake() {
    RequireWired(hintButton.IsAlive(), "HintPanel", "the hint button");
    RequireWired(hintChoices.IsAlive(), "HintPanel", "the HintChoices");
    RequireWired(currentLevel.IsAlive(), "HintPanel", "the CurrentLevel");
    RequireWired(attentionArrowFrequency >= 1, "HintPanel", "an arrow frequency of at least 1");
}

void HintPanel::LevelStarted(const Levels::Level& level) {
    solution = Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    hintTakenThisAttempt = false;
}

void HintPanel::Refresh(bool shouldOfferHint, int movesPerformed) {
    hintButton->SetVisibleAnimating(shouldOfferHint);
    hintChoices->Hide();
    ShowOrHideArrow(shouldOfferHint, movesPerformed);
}

// Counts from the first threshold: with the defaults of 3 and 2 the arrow is due at 3, 5 and 7
// restarts, but not at 4. Awake demands a frequency of at least 1, which keeps the modulo from
// dividing by zero.
bool HintPanel::ShouldDisplayAttentionArrowBasedOnRestartCount() const {
    const int r = currentLevel->restarts;
    const int b = restartsBeforeFirstAttentionArrow;
    return r >= b && (r - b) % attentionArrowFrequency == 0;
}

void HintPanel::ShowOrHideArrow(bool shouldOfferHint, int movesPerformed) {
    // Without a solution no hint is ever offered, so the count is only read with one.
    const int solutionMoves = solution ? solution->GetMoveCount() : 0;
    // A taken hint stands in for the restart count. The arrow goes one move short of the
    // solution's length: with 5 moves it can show while 0 to 3 are made and is gone from the 4th
    // on.
    if (!shouldOfferHint ||
        !(ShouldDisplayAttentionArrowBasedOnRestartCount() || hintTakenThisAttempt) ||
        movesPerformed >= solutionMoves - 1) {
        RemoveAnyAttentionArrow();
        return;
    }
    // Any earlier arrow goes first, since the reference set below can hold just one.
    RemoveAnyAttentionArrow();
    if (!attentionArrowTemplate) {
        return;
    }
    Engine::GameObject* arrow = Instantiate(attentionArrowTemplate, gameObject());
    arrow->transform().SetLocalScale(glm::vec3(0.0f));
    currentAttentionArrow = arrow;
}

void HintPanel::RemoveAnyAttentionArrow() {
    Engine::GameObject* arrow = currentAttentionArrow.Get();
    if (arrow == nullptr) {
        currentAttentionArrow = nullptr;
        return;
    }
    // Left running, the loops could go on changing the arrow while its removal plays.
    for (auto* animation : arrow->GetComponentsInChildren<Tolvik::Animation::LoopableAnimation>()) {
        animation->Pause();
    }
    if (auto* removal = arrow->GetComponent<Tolvik::Animation::RemoveAnimation>()) {
        removal->Remove();
    } else {
        Destroy(arrow);
    }
    currentAttentionArrow = nullptr;
}

void HintPanel::HintClicked() {
    hintChoices->ToggleAnimating();
    RemoveAnyAttentionArrow();
}

void HintPanel::HintAdded() {
    hintButton->HideAnimating();
    hintChoices->Hide();
    hintTakenThisAttempt = true;
}

void HintPanel::HighlightVideoHintTimer() {
    hintChoices->HighlightVideoHintTimer();
}

}  // namespace Game::UI::Game
