#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "moves/Move.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Assets {
class SharedAssets;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Slots {
class InputManager;
class Slot;
}  // namespace Game::Slots
namespace Game::Tracking {
class GameAnalytics;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Game::Undos::Core {
class UndoManager;
}
namespace Tolvik::Data::Spatial {
class Direction;
}
namespace Tolvik::UI::Core {
class Menus;
}

namespace Game::Levels {

class CurrentLevel;

enum class LevelPhase { ONGOING = 0, OUT_OF_MOVES = 1, DEATH = 2, LEVEL_COMPLETED = 3 };

std::string_view LevelPhaseName(LevelPhase phase);

// Why the driver refuses a swipe, in the order it checks.
enum class SwipeRefusal {
    NONE = 0,
    LEVEL_OVER = 1,
    NO_MOVES_LEFT = 2,
    NO_CHARACTER = 3,
    NO_NEIGHBOUR = 4,
    NOT_THE_GUIDED_MOVE = 5,
};

// "level over", "no moves left", "no character", "no neighbour", "not the guided move"; empty
// for NONE.
std::string_view SwipeRefusalReason(SwipeRefusal refusal);

// The level movement driver: turns an accepted swipe into a move, plays it out frame by frame,
// settles its outcome on the board once, judges the level's phase and starts what follows.
// On the level's controlling object with the swipe input, the pointers and undo.
class LevelMovement : public Engine::Component {
  public:
    using Move = Moves::Core::Move;
    using Slot = Slots::Slot;
    using Direction = Tolvik::Data::Spatial::Direction;

    Engine::Ref<CurrentLevel> currentLevel;
    // The level-completed effect is created at its position.
    Engine::Ref<Engine::GameObject> theCamera;
    // The container of the board's cells, which the populator fills.
    Engine::Ref<Engine::GameObject> slotsParent;
    Engine::Ref<Tolvik::UI::Core::Menus> menus;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Tracking::GameAnalytics> analytics;
    Engine::Ref<Audio::GameFx> fx;
    std::shared_ptr<const Assets::SharedAssets> a;

    void Awake() override;
    void Update(float dt) override;

    // The move started, or nullptr when the swipe is refused. The move stays owned here.
    Move* AttemptMove(Slot& fromSlot, Slot* toSlot);
    // Moves left, fromSlot holds a character, toSlot is its neighbour; and the level has not
    // ended already.
    bool IsValidMove(const Slot* fromSlot, const Slot* toSlot) const;
    // The checks of a swipe in the driver's order, the guidance's approval last.
    SwipeRefusal CheckSwipe(const Slot* fromSlot, const Slot* toSlot) const;
    Move* PerformMove(Slot& fromSlot, const Direction& direction);
    void SaveMoveToUndoStack(const Move& move);
    void ConsumeStartedLegs();
    void HandleGoalReachedAndOtherSequencesFinished();
    LevelPhase GetCurrentLevelPhase() const;
    bool IsLevelCompleted() const;
    bool AnyCharactersLeft() const;
    void EnableRestartAndReturnControl();
    void HandleMoveDone();
    void HandleLevelTerminated(LevelPhase levelPhase);
    void HandleLevelCompleted();
    void HandleFatalFall();
    void HandleOutOfMoves();
    // Drops the current move where it is and the lingering moves once their animations have
    // ended; the board is not touched.
    void CancelAnyOngoingMovement();
    // After running out of moves, a bought move: the level goes on from the board as it is.
    void ResumeAfterExtraMove();

    Move* GetCurrentMove() const { return currentMove.get(); }
    const std::vector<std::unique_ptr<Move>>& GetLingeringMoves() const { return lingeringMoves; }
    // The phase of the latest judgement since the level was started or a move taken back.
    LevelPhase GetLastJudgedPhase() const { return lastJudgedPhase; }
    // The level has been completed, or ended in death or out of moves.
    bool IsLevelOver() const { return levelOver; }

    // Told about every move the driver starts, right after it is made (before any leg plays).
    void SetMoveStartedListener(std::function<void(const Move& move)> listener) {
        moveStarted = std::move(listener);
    }

  private:
    int MovesLeftCount() const;
    LevelPhase Judge();
    template <class T>
    void OpenMenu();

    std::unique_ptr<Move> currentMove;
    std::vector<std::unique_ptr<Move>> lingeringMoves;
    Engine::Ref<Guidance::Pointers> pointers;
    Engine::Ref<Undos::Core::UndoManager> undoManager;
    Engine::Ref<Slots::InputManager> inputManager;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    LevelPhase lastJudgedPhase = LevelPhase::ONGOING;
    bool levelOver = false;
    std::function<void(const Move& move)> moveStarted;
};

}  // namespace Game::Levels
