#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "play/SlotSelector.h"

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
namespace Game::Levels {
class LevelMovement;
}
namespace Tolvik::UI::Core {
class Menu;
}

namespace Game::Slots {

// Turns presses and drags on the board into a selected creature and a swipe, asks the driver
// for the move and blocks further swipes while it plays. On the level's controlling object.
class InputManager : public Engine::Component {
  public:
    enum class State { IDLE = 0, SWIPING = 1, BLOCKED = 2 };

    // The in-game menu; its buttons are disabled while a move plays.
    Engine::Ref<Tolvik::UI::Core::Menu> gameMenu;
    Engine::Ref<Audio::GameFx> fx;
    // Scene units. A press selects a creature within this of its cell centre on each axis.
    float downDistanceThreshold = 0.5f;
    // A drag fires the swipe once it is this far from the press point ...
    float moveDistanceThreshold = 0.35f;
    // ... or a release does, when this far.
    float upDistanceThreshold = 0.2f;
    // The moves played, in solution notation, while the solution log switch is on.
    std::string solutionString;
    std::shared_ptr<const Assets::SharedAssets> a;
    // Where the solution log goes when a level is completed; standard error when empty.
    std::function<void(const std::string& line)> solutionLog;
    // Told of every swipe that the driver refuses, so that the board can answer it.
    std::function<void(Slot& fromSlot, Slot* toSlot)> swipeRefused;

    void Awake() override;

    void PointerDown(const glm::vec3& position);
    void PointerMove(const glm::vec3& position);
    void PointerUp(const glm::vec3& position);
    void AttemptMoveIfThresholdExceeded(const glm::vec3& position, float distanceThreshold);
    void AttemptMove(Slot& fromSlot, Slot* toSlot);
    void ScaleDownAndForgetAnyExistingSelection();

    void SetSlotSelector(std::unique_ptr<SlotSelector> slotSelector);
    const SlotSelector* GetSlotSelector() const { return slotSelector.get(); }
    void SetIdle();
    void SetBlocked();
    // Input idle and the game menu's buttons enabled again, once a move is settled.
    void ReturnControl();
    State GetState() const { return state; }
    Slot* GetFromSlot() const { return fromSlot.Get(); }
    Engine::GameObject* GetCurrentSelection() const { return currentSelection.Get(); }
    // Where the current swipe was pressed, and where the pointer was seen last since.
    const glm::vec3& GetStartPosition() const { return startPosition; }
    const glm::vec3& GetLastPosition() const { return lastPosition; }

    void ClearSolution() { solutionString.clear(); }
    // Drops the last recorded move.
    void Undo();
    void LevelCompleted();

  private:
    Engine::Ref<Guidance::Pointers> pointers;
    Engine::Ref<Levels::LevelMovement> levelMovement;
    std::unique_ptr<SlotSelector> slotSelector;
    State state = State::IDLE;
    Engine::Ref<Slot> fromSlot;
    glm::vec3 startPosition{0.0f};
    glm::vec3 lastPosition{0.0f};
    Engine::Ref<Engine::GameObject> currentSelection;
};

}  // namespace Game::Slots
