// What the menus that end a level share: the button that the desktop's N and Enter press, and
// the coins flying into the counter when coins were earned.
#pragma once

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Engine {
class Button;
}

namespace Game::UI::Common {

// The flow of coins from a menu's reward into the coin counter. Its two calls are wired by the
// scene assembly to a particle flow; unwired, the coins only count.
struct CoinFlowHooks {
    Tolvik::Data::Events::Callback start;
    Tolvik::Data::Events::Callback cleanUp;

    void Start() const {
        if (start) {
            start();
        }
    }
    void CleanUp() const {
        if (cleanUp) {
            cleanUp();
        }
    }
};

class OutcomeMenu : public Tolvik::UI::Core::Menu {
  public:
    // The way on that the menu offers first: the button N and Enter press.
    Engine::Ref<Engine::Button> mainButton;

  protected:
    OutcomeMenu() = default;
};

}  // namespace Game::UI::Common
