#pragma once

#include <memory>
#include <vector>

#include "moves/MoveCommand.h"
#include "platform/Component.h"
#include "platform/Ref.h"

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
namespace Game::Slots {
class InputManager;
}
namespace Game::UI::Game {
class GameMenu;
class MovesLeft;
}  // namespace Game::UI::Game

namespace Game::Undos::Core {

// The moves of the level that can be taken back, latest on top. On the level's controlling
// object with the driver and the swipe input.
class UndoManager : public Engine::Component {
  public:
    Engine::Ref<UI::Game::MovesLeft> movesLeft;
    Engine::Ref<Guidance::Pointers> pointers;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    Engine::Ref<Audio::GameFx> fx;
    std::shared_ptr<const Assets::SharedAssets> a;

    void Awake() override;

    // Pushed for every counting move as soon as it is made; enables the undo button.
    void Push(std::unique_ptr<MoveCommand> moveCommand);
    // Empties the stack and disables the undo button; at every level start and restart.
    void Clear();
    // Takes back the latest move; with an empty stack it only disables undo and restart.
    void Undo();

    std::size_t Count() const { return moveCommandStack.size(); }
    const MoveCommand* Top() const {
        return moveCommandStack.empty() ? nullptr : moveCommandStack.back().get();
    }

  private:
    std::vector<std::unique_ptr<MoveCommand>> moveCommandStack;
    Engine::Ref<Levels::LevelMovement> levelMovement;
    Engine::Ref<Slots::InputManager> inputManager;
};

}  // namespace Game::Undos::Core
