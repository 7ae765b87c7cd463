// The death menu's scene description: a card over the board that fell.
#include "app/DeathMenuLayout.h"

#include "app/UiTemplates.h"
#include "app/MenuContext.h"
#include "app/OutcomeLayout.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "play/LevelStarter.h"
#include "play/UndoManager.h"
#include "ui/DeathMenu.h"

namespace App::Layouts {

using Engine::KeyCode;
using Game::UI::Death::DeathMenu;

// Builds the menu shown once the board has fallen: the root and its DeathMenu component first,
// then a card with two texts and two buttons. A click or a bound key presses a button, whose
// handler forwards to the component. What undo and restart then do is set in a callback given to
// AfterAssembly, because the undo manager and level starter come from the GameScene it receives.
void DeathMenuLayout(MenuContext& context) {
    Engine::GameObject& root = Ui::MenuRoot(context.canvas, "Death Menu");
    auto* menu = root.AddComponent<DeathMenu>();
    OverTheGameMenu(context, *menu);
    Engine::GameObject& card = OutcomeCard(root, context, 580.0f);
    CardTitle(card, context, "death.title");
    CardMessage(card, context, "death.message", 170.0f);
    Engine::Button& undo = CardButton(card, "Undo", context, "game.undo", Slot::LEFT, 50.0f);
    Engine::Button& restart =
        CardButton(card, "Restart", context, "game.restart", Slot::RIGHT, 50.0f, "secondary");
    const Engine::Ref<DeathMenu> ref(menu);
    // The handler holds its own copy of the Ref and tests it on each click, so a click does
    // nothing once the Ref is empty.
    undo.onClick.Add([ref] {
        if (ref) {
            ref->UndoClicked();
        }
    });
    restart.onClick.Add([ref] {
        if (ref) {
            ref->RestartClicked();
        }
    });
    menu->mainButton = &undo;
    menu->optionalBackButton = &undo;
    context.Keys(*menu, undo, {KeyCode::Z, KeyCode::U, KeyCode::GAMEPAD_X, KeyCode::N,
                               KeyCode::RETURN});
    context.Keys(*menu, restart, {KeyCode::R, KeyCode::GAMEPAD_Y});

    context.AfterAssembly([menu](const GameScene& parts) {
        menu->undoClicked = [undo = parts.undoManager] { undo->Undo(); };
        menu->restartClicked = [starter = parts.levelStarter] { starter->Restart(); };
    });
}

}  // namespace App::Layouts
