// The welcome screen: the first thing a player sees, over the level that starts behind it.
#pragma once

#include <vector>

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Engine {
class GameObject;
}
namespace Game::Persistence {
class Progress;
}
namespace Tolvik::UI::Positioning {
class DependentPosition;
}

namespace Game::UI::Welcome {

// No transition leads here: it is the menu the scene starts with. Its main-menu button shows
// only when a pack other than the current level's has opened and is still new.
class WelcomeMenu : public Tolvik::UI::Core::Menu {
  public:
    // Shows the current level's tutorial pointer (the level starter, above the menus).
    Tolvik::Data::Events::Callback activateTutorialPointer;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Engine::GameObject> menuButton;
    // Widgets that take their places for the buttons shown.
    std::vector<Engine::Ref<Tolvik::UI::Positioning::DependentPosition>> dependents;

    void Awake() override;
    // The first frame: the main-menu button, then the dependents.
    void Start() override;

    void PlayClicked();
    void MenuClicked();
};

}  // namespace Game::UI::Welcome
