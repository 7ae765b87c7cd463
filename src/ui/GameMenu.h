// The in-game menu: the level's title and the moves left, undo, restart, the way back to the
// main menu and, when the guidance offers one, a hint (bought with coins or free).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/Level.h"
#include "foundation/Callback.h"
#include "localization/CompositeFormat.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Tracking {
class GameAnalytics;
}
namespace Tolvik::Assets::Texts::Components {
class LocalizedTemplateText;
}
namespace Tolvik::Assets::Texts::Core {
class LocalizedTextAsset;
}
namespace Tolvik::UI::State {
class DisableableButton;
}

namespace Game::UI::Game {

class HintPanel;
class MovesLeft;

// The level controllers sit above the menus: what the buttons do to them reaches them through
// the listeners below, which the scene assembly wires.
class GameMenu : public Tolvik::UI::Core::Menu {
  public:
    using Callback = Tolvik::Data::Events::Callback;

    // A level played outside the packs (the daily puzzle) while its owner has it on: the title
    // it wears instead of the pack and level numbers, its own hint and its own way back.
    struct OutsideLevel {
        std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset> title;
        std::vector<Tolvik::Assets::Texts::Core::FormatArgument> titleValues;
        // The hint button, in place of the choices; answers whether a hint was given.
        std::function<bool()> hintClicked;
        // The main-menu button and the back key.
        Callback backClicked;
    };

    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Guidance::Pointers> pointers;
    Engine::Ref<MovesLeft> movesLeft;
    Engine::Ref<HintPanel> hintPanel;
    // "Level {0}-{1}", filled with the pack and level numbers.
    Engine::Ref<Tolvik::Assets::Texts::Components::LocalizedTemplateText> currentLevelText;
    Engine::Ref<Tolvik::UI::State::DisableableButton> restartButton;
    Engine::Ref<Tolvik::UI::State::DisableableButton> undoButton;
    // Its hint clip plays for a free hint.
    Engine::Ref<Audio::GameFx> fx;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Tracking::GameAnalytics> analytics;
    // The undo button: the undo manager takes the latest move back.
    Callback undoClicked;
    // The restart button: the level starter restarts, or offers to skip first.
    Callback restartClicked;
    // The main-menu button; none while the scene has no main menu.
    Callback mainMenuClicked;
    // When the menu has come on screen: the swipe input starts afresh.
    Callback transitionInDone;
    // Whether a swipe is under way on the board; the back key waits for it.
    std::function<bool()> swipeInProgress;

    void Awake() override;

    // At every start and restart of a level: the title names it, the hint panel takes its
    // solution and restart is disabled.
    void LevelStarted(const Levels::Level& level);

    void SetMovesLeft(int levelMoves);
    void IncrementMovesLeft();
    void DecrementMovesLeft();
    int GetMovesLeft() const;
    bool AnyMovesLeft() const;

    void SetRestartEnabled(bool enabled);
    void SetUndoEnabled(bool enabled);
    bool IsRestartEnabled() const { return restartEnabled; }
    bool IsUndoEnabled() const { return undoEnabled; }
    // Enables restart; the hint is offered through RefreshHintPanel instead.
    void ControlReturningAfterMove(bool shouldOfferHint);
    // Called by the guidance pointers with whether a hint should be offered now.
    void RefreshHintPanel(bool shouldOfferHint, int movesPerformed);
    bool IsHintOffered() const { return hintOffered; }

    void UndoClicked();
    // Back to this menu first (from an outcome menu), then the undo.
    void PerformUndo();
    void RestartClicked();
    void MainMenuClicked();
    void HintClicked();
    // The free-hint button: with none left it only highlights the countdown.
    void VideoHintClicked();
    void VideoHintTriggered();
    // After the coin action has taken the coins.
    void CoinHintTriggered();

    // The swipe input starts afresh when the menu has come on screen.
    void TransitionInDone() override;
    // Ignored during a swipe.
    void BackButtonPressed() override;

    // From now until EndOutsideLevel; the title changes at once.
    void PlayOutsideLevel(OutsideLevel outside);
    // Back to the packs' title, hint choices and main menu; the title changes at the next
    // level start.
    void EndOutsideLevel();
    bool IsOutsideLevel() const { return outsideLevel.has_value(); }

    // "pack-level", the values the title template is filled with.
    const Tolvik::Levels::Core::LevelId& GetTitleLevel() const { return titleLevel; }

  private:
    bool restartEnabled = false;
    bool undoEnabled = false;
    bool hintOffered = false;
    Tolvik::Levels::Core::LevelId titleLevel;
    std::optional<OutsideLevel> outsideLevel;
    // The packs' title template, kept while an outside level wears its own.
    std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset> levelTitle;
};

}  // namespace Game::UI::Game
