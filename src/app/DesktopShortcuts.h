// Keys of the desktop game that press the buttons of the menu on screen: what a key does is
// what its button does, sound and all, and only while the button takes taps.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Ref.h"

namespace Engine {
class Button;
}
namespace Tolvik::UI::Core {
class Menu;
class Menus;
}  // namespace Tolvik::UI::Core

namespace App {

// While `menu` is on screen (and no transition runs), each of `keys` presses `button`.
struct KeyBinding {
    Engine::Ref<Tolvik::UI::Core::Menu> menu;
    Engine::Ref<Engine::Button> button;
    std::vector<Engine::KeyCode> keys;
};

// The menus' descriptions bind their keys:
// - Z or U (so Ctrl+Z too), or a controller's X: undo, in play and after a fall or running
//   out of moves;
// - R, or a controller's Y: restart (the skip offer's restart too);
// - H: the hint button, while a hint is offered;
// - N or Enter: the outcome menu's main button (the next level, undo after a fall ...).
// Escape (and a controller's B) is the back key of the menu on screen, which the menus handle;
// the window's close button quits.
class DesktopShortcuts : public Engine::Component {
  public:
    Engine::Ref<Tolvik::UI::Core::Menus> menus;
    std::vector<KeyBinding> bindings;

    void Update(float dt) override;
    // Presses the button bound to the key on the current menu; whether one took the press.
    bool Press(Engine::KeyCode key);

    enum class Screen {
        PLAYING = 0,
        FELL = 1,
        OUT_OF_MOVES = 2,
        COMPLETED = 3,
        PACK_COMPLETED = 4,
        SKIP_OFFER = 5,
        DAILY_COMPLETED = 6,
        OTHER = 7
    };
    // What the menu on screen is, for the window title.
    static Screen ScreenOf(const Tolvik::UI::Core::Menus* menus);
    Screen CurrentScreen() const { return ScreenOf(menus.Get()); }
};

}  // namespace App
