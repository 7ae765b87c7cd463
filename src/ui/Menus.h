// The menu controller on the canvas: one current menu, animated transitions between menus,
// the veil behind them, and the back key.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/ColorSpan.h"
#include "foundation/MenuTransition.h"
#include "foundation/ProgressTimer.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/CustomTransitionDefinition.h"
#include "ui/Menu.h"

namespace Engine {
class Image;
}

namespace Tolvik::UI::Core {

// While a transition runs, every button of both menus is off; when it ends the leaving menu's
// object is deactivated and the arriving menu's buttons come back on. The current menu changes
// at the start of a transition, so code after Transition already sees the arriving menu.
class Menus : public Engine::Component {
  public:
    enum class State {
        INACTIVE = 0,
        ACTIVE_VEIL_UNCHANGED = 1,
        ACTIVE_VEIL_IN = 2,
        ACTIVE_VEIL_OUT = 3
    };

    struct TransitionDetails {
        const MenuTransitionDefinition* definition = nullptr;
        bool reverse = false;
    };

    // The full-screen layer behind the menus: shown at scale one, hidden at scale zero.
    Engine::Ref<Engine::Image> veil;
    Engine::Color veilColor{0.0f, 0.0f, 0.0f, 0.5f};
    // The menu on screen; its editor value is the menu shown when the scene starts.
    Engine::Ref<Menu> currentMenu;
    MenuTransitionDefinition defaultTransition;
    // Searched in order; the first entry that matches either way wins.
    std::vector<CustomTransitionDefinition> customTransitions;

    void Awake() override;
    void Update(float dt) override;

    // The first menu of type T in scene order, active or not; nullptr when the scene has none.
    template <class T>
    T* Get() const {
        for (const auto& menu : allMenus) {
            if (auto* found = dynamic_cast<T*>(menu.Get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Leaves the current menu for the destination; nothing happens when it is already current,
    // even while a transition towards it runs. A running transition is finished first. A given
    // definition is played forwards as it is; without one the transition is chosen.
    void Transition(Menu& destination, const MenuTransitionDefinition* callDefinition = nullptr);
    // The destination named by class; there must be such a menu.
    template <class T>
    void Transition(const MenuTransitionDefinition* callDefinition = nullptr) {
        T* menu = Get<T>();
        if (menu == nullptr) {
            throw std::logic_error("No menu of the requested type under " + gameObject()->Name());
        }
        Transition(*menu, callDefinition);
    }
    // Back to the leaving menu of the latest transition; nothing before the first one.
    void TransitionToPrevious();

    State DetermineState(const Menu& first, const Menu& second) const;
    TransitionDetails PickTransition(const MenuTransitionDefinition* callDefinition) const;
    Data::Core::ColorSpan DetermineTransitionVeilColors(const Menu& first,
                                                        const Menu& second) const;
    Engine::Color GetTransitionColor(const Menu& menu, const Menu& other) const;
    Engine::Color GetVeilColor(const Menu& menu) const;
    void FinalizeTransition();

    Menu* GetCurrentMenu() const { return currentMenu.Get(); }
    Menu* GetOriginMenu() const { return originMenu.Get(); }
    Menu* GetDestinationMenu() const { return destinationMenu.Get(); }
    State GetState() const { return state; }
    bool IsTransitionRunning() const { return state != State::INACTIVE; }
    const std::vector<Engine::Ref<Menu>>& AllMenus() const { return allMenus; }
    const std::optional<MenuTransition>& GetTransition() const { return transition; }
    const std::optional<Timers::ProgressTimer>& GetOptionalVeilTimer() const {
        return optionalVeilTimer;
    }
    const Data::Core::ColorSpan& GetTransitionVeilColors() const { return transitionVeilColors; }
    // The canvas's size, which scaled positions are fractions of.
    glm::vec2 CanvasSize() const;

  private:
    void ShowVeil(bool shown);
    void SetVeilColor(const Engine::Color& color);

    std::vector<Engine::Ref<Menu>> allMenus;
    Engine::Ref<Menu> originMenu;
    Engine::Ref<Menu> destinationMenu;
    State state = State::INACTIVE;
    std::optional<MenuTransition> transition;
    std::optional<Timers::ProgressTimer> optionalVeilTimer;
    Data::Core::ColorSpan transitionVeilColors;
};

}  // namespace Tolvik::UI::Core
