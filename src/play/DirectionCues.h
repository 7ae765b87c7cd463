// While a creature is pressed, faint arrows show the ways it can be swiped, and the way the
// drag points to now is brighter, so the player sees before letting go where the swipe goes.
#pragma once

#include <array>
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "presentation/BoardFeedback.h"

namespace Engine {
class GameObject;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Slots {

class InputManager;
class Slot;

// On the level's controlling object, beside the swipe input. It only shows what the swipe
// input decides: the arrow it brightens is the direction the swipe would take, by the same
// rule, from the press point to where the pointer is now.
class DirectionCues : public Engine::Component {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;

    Engine::Ref<InputManager> inputManager;
    // Whether the driver would accept a swipe from the one cell to the other; without it,
    // every neighbour gets an arrow.
    std::function<bool(const Slot& fromSlot, const Slot* toSlot)> acceptsSwipe;
    // One arrow, lying flat and pointing north (+z); it is turned to each direction shown.
    Engine::Template arrowTemplate;
    Assets::BoardFeedback feedback;

    void Awake() override;
    void Update(float dt) override;

    // The arrow shown towards a direction, or nullptr.
    Engine::GameObject* GetArrow(const Direction& direction) const;
    // The direction the drag points to now, or nullptr while it points nowhere yet.
    const Direction* GetChosen() const { return chosen; }

  private:
    void Show(Slot& fromSlot);
    void Hide();
    void Highlight(const Direction* direction);

    Engine::Ref<Slot> shownFor;
    std::array<Engine::Ref<Engine::GameObject>, 4> arrows;
    const Direction* chosen = nullptr;
};

}  // namespace Game::Slots
