#pragma once

#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Game::Persistence {
class Progress;
}

namespace Game::UI::Proceed {

// A completion menu that leads on to the next level.
class ProceedMenu : public Tolvik::UI::Core::Menu {
  public:
    Engine::Ref<Persistence::Progress> progress;

  protected:
    ProceedMenu() = default;
};

}  // namespace Game::UI::Proceed
