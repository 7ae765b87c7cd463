// The keyboard and the game controller in menus: a visible focus that Tab and the arrows move
// between the buttons of the menu on screen, Enter or Space to press it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine
namespace Game::UI::Main {
class LevelPager;
}

namespace Tolvik::UI::Core {

class Menu;
class Menus;

// Marks the button that takes the focus when its menu comes on screen.
class DefaultFocus : public Engine::Component {};

// On the canvas. The focus ring is drawn only once a key has been used and goes away at the
// first touch of the mouse, so a mouse player never sees it; it takes no presses. Menus where
// the board takes the keys (the in-game menu) are left alone.
//
// Keys: Tab and Shift+Tab step through the buttons in the menu's order; the arrows (and a
// controller's d-pad) go to the nearest button that way on screen, or, in the level selector,
// to the level before or after and a row up or down; Page Up and Page Down turn its pages;
// Enter, Space and a controller's A press the focused button. The back key is the menus' own.
class MenuKeyboardFocus : public Engine::Component {
  public:
    Engine::Ref<Menus> menus;
    // An image under the canvas, drawn over every menu; the images under it show with it.
    Engine::Ref<Engine::Image> ring;
    std::vector<Engine::Ref<Menu>> ignoredMenus;
    // The level selectors of the menus, for the keys that move between levels and pages.
    std::vector<Engine::Ref<Game::UI::Main::LevelPager>> pagers;
    // Canvas units around the focused button.
    float ringPadding = 14.0f;

    void Awake() override;
    void Update(float dt) override;

    Engine::Button* Focused() const { return focused.Get(); }
    bool IsRingShown() const;
    // The buttons the focus can reach on the menu, in order.
    std::vector<Engine::Button*> Candidates() const;
    void Focus(Engine::Button* button);

  private:
    enum class Way { LEFT, RIGHT, UP, DOWN };

    bool HandleKeys();
    void Step(int delta);
    void Move(Way way);
    bool MoveInPager(Way way);
    void TurnPage(int delta);
    Game::UI::Main::LevelPager* PagerOf(const Engine::Button& button) const;
    Game::UI::Main::LevelPager* PagerOfMenu() const;
    Engine::Button* DefaultButton() const;
    void PlaceRing();
    void ShowRing(bool show);
    // The ring's images, its edge among them, found once when it wakes.
    std::vector<Engine::Ref<Engine::Image>> ringImages;
    static glm::vec2 ScreenCentre(const Engine::Button& button);
    bool Visible(const Engine::Button& button) const;

    Engine::Ref<Engine::Button> focused;
    Engine::Ref<Menu> focusMenu;
    // Each menu's focus when it was left, taken up again when it comes back: back from the
    // language menu, the focus is on Language again.
    std::vector<std::pair<Engine::Ref<Menu>, Engine::Ref<Engine::Button>>> leftFocus;
    bool keyUsed = false;
    // False in the frame whose Enter only showed the focus.
    bool pressReady = true;
    std::uint64_t pointerEvents = 0;
    // A level the keys moved to that is still sliding into view.
    std::optional<int> pendingLevel;
    Engine::Ref<Game::UI::Main::LevelPager> pendingPager;
};

}  // namespace Tolvik::UI::Core
