// Playing the board without a pointer: keys and a game controller pick a creature, the
// selection marker shows it, and a swipe goes to the board's input plane as pointer events.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "play/ScreenDirections.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine
namespace Game::Assets {
class SharedAssets;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Characters {
class Character;
}
namespace Tolvik::UI::Core {
class Menu;
}

namespace Game::Slots {

class InputManager;
class SlotSelector;

// On the level's controlling object, beside the swipe input. The keys:
// - Tab and Shift+Tab step the selection through the creatures in reading order, 1 to 9 and 0
//   pick the first ten;
// - the arrows or W, A, S, D swipe the selected creature that way as seen on screen;
// - the controller's d-pad or left stick, tapped, moves the selection to the next creature that
//   way on screen; A swipes in the way held, or else in the way last held.
// Each swipe is a press on the creature's cell, a drag to the neighbour's and a release there,
// sent to the input plane like the mouse's, so the swipe input judges it the same way. A press
// of the mouse or a finger puts the selection away until the next key.
class KeySwipeInput : public Engine::Component {
  public:
    // The pointer id of the presses it makes, apart from the mouse's and the fingers'.
    static constexpr int POINTER_ID = 99;

    // The board's input plane, which takes the presses.
    Engine::Ref<Engine::GameObject> inputPlane;
    // Keys play only while this menu is on screen.
    Engine::Ref<Tolvik::UI::Core::Menu> gameMenu;
    Engine::Ref<Audio::GameFx> fx;
    std::shared_ptr<const Assets::SharedAssets> a;

    void Awake() override;
    void Update(float dt) override;

    // The cell of the selected creature, or nullptr when none is selected or shown.
    Slot* GetSelectedSlot() const;
    Engine::GameObject* GetMarker() const { return marker.Get(); }
    // Whether keys are in use: the selection is shown while the board takes swipes.
    bool IsActive() const { return active; }

  private:
    // The creatures' cells in reading order; empty without a board or a camera.
    std::vector<Slot*> CreatureOrder(const Engine::Camera& camera) const;
    bool BoardTakesSwipes() const;
    void Select(const std::vector<Slot*>& order, std::size_t index);
    void Swipe(const Engine::Camera& camera, Slot& from, ScreenArrow arrow);
    void KeepSelection(const std::vector<Slot*>& order);
    void ShowMarker(Slot* at);
    void HandlePad(const Engine::Camera& camera, const std::vector<Slot*>& order, Slot* selected);

    Engine::Ref<InputManager> inputManager;
    bool active = false;
    Engine::Ref<Characters::Character> selected;
    // Where the selected creature stood in the order, for when it leaves the board.
    std::size_t selectedIndex = 0;
    const SlotSelector* board = nullptr;
    Engine::Ref<Engine::GameObject> marker;
    Engine::Ref<Slot> markerSlot;
    // The controller's way held now, whether A has used it, and the way held last.
    std::optional<ScreenArrow> padHeld;
    bool padHoldUsed = false;
    std::optional<ScreenArrow> padLast;
};

}  // namespace Game::Slots
