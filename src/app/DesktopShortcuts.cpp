// The desktop keys: each presses the button its menu bound it to.
#include "app/DesktopShortcuts.h"

#include <algorithm>

#include "platform/Button.h"
#include "ui/DailyCompletedMenu.h"
#include "ui/DeathMenu.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"
#include "ui/OutOfMovesMenu.h"
#include "ui/PackCompletedMenu.h"
#include "ui/ProceedMenu.h"
#include "ui/SkipLevelMenu.h"

namespace App {

using Engine::KeyCode;

// Turns newly pressed keys into presses of buttons on the current menu, and classifies that menu
// as a Screen value. Update hands keys to Press, which searches the bindings for one that fits
// both key and menu. Here the menu is told apart by its dynamic type; a dynamic_cast of null gives
// null, so having no stack or no current menu ends in OTHER.
DesktopShortcuts::Screen DesktopShortcuts::ScreenOf(const Tolvik::UI::Core::Menus* menus) {
    const Tolvik::UI::Core::Menu* menu = menus ? menus->GetCurrentMenu() : nullptr;
    if (dynamic_cast<const Game::UI::Game::GameMenu*>(menu) != nullptr) {
        return Screen::PLAYING;
    }
    if (dynamic_cast<const Game::UI::Death::DeathMenu*>(menu) != nullptr) {
        return Screen::FELL;
    }
    if (dynamic_cast<const Game::UI::OutOfMoves::OutOfMovesMenu*>(menu) != nullptr) {
        return Screen::OUT_OF_MOVES;
    }
    if (dynamic_cast<const Game::UI::Proceed::ProceedMenu*>(menu) != nullptr) {
        return Screen::COMPLETED;
    }
    if (dynamic_cast<const Game::UI::PackCompleted::PackCompletedMenu*>(menu) != nullptr) {
        return Screen::PACK_COMPLETED;
    }
    if (dynamic_cast<const Game::UI::SkipLevel::SkipLevelMenu*>(menu) != nullptr) {
        return Screen::SKIP_OFFER;
    }
    if (dynamic_cast<const Game::UI::Daily::DailyCompletedMenu*>(menu) != nullptr) {
        return Screen::DAILY_COMPLETED;
    }
    return Screen::OTHER;
}

bool DesktopShortcuts::Press(KeyCode key) {
    const Tolvik::UI::Core::Menus* stack = menus.Get();
    if (stack == nullptr || stack->IsTransitionRunning()) {
        return false;
    }
    const Tolvik::UI::Core::Menu* current = stack->GetCurrentMenu();
    for (const KeyBinding& binding : bindings) {
        if (binding.menu.Get() != current || binding.button.Get() == nullptr ||
            std::find(binding.keys.begin(), binding.keys.end(), key) == binding.keys.end()) {
            continue;
        }
        Engine::Button& button = *binding.button;
        // A button that is not interactable does not end the search: if a key is bound to two
        // buttons of one menu, the first interactable one in binding order takes it.
        if (button.IsInteractable()) {
            button.Press();
            return true;
        }
    }
    return false;
}

void DesktopShortcuts::Update(float /*dt*/) {
    const Engine::Input& input = GetInput();
    // One key, one press: the menu a press opens waits for the next key.
    for (int code = 1; code < static_cast<int>(KeyCode::COUNT); ++code) {
        const auto key = static_cast<KeyCode>(code);
        // Escape is left to the menus' own back handling. If two keys go down in one frame, the
        // lower code is tried first, and the other gets its turn only if Press refuses the first.
        if (key != KeyCode::ESCAPE && input.GetKeyDown(key) && Press(key)) {
            return;
        }
    }
}

}  // namespace App
