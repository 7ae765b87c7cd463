// The out-of-moves menu's scene description: a card with a move back, a restart and a bought
// move.
#include "app/OutOfMovesMenuLayout.h"

#include "app/MenuContext.h"
#include "app/OutcomeLayout.h"
#include "app/UiTemplates.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "play/LevelMovement.h"
#include "play/LevelStarter.h"
#include "play/UndoManager.h"
#include "presentation/GameFx.h"
#include "ui/CoinAction.h"
#include "ui/OutOfMovesMenu.h"

namespace App::Layouts {

using Engine::KeyCode;
using Game::UI::OutOfMoves::OutOfMovesMenu;

// Builds the card for a level with no moves left and joins its three buttons to the menu
// component. Undo and restart clicks go straight to the menu, while the extra move passes through
// a CoinAction first. The menu hands the requests on through callbacks that the AfterAssembly
// wiring fills from the level controllers, which do not exist yet while the card is built.
void OutOfMovesMenuLayout(MenuContext& context) {
    Engine::GameObject& root = Ui::MenuRoot(context.canvas, "Out Of Moves Menu");
    auto* menu = root.AddComponent<OutOfMovesMenu>();
    menu->analytics = context.parts.analytics;
    OverTheGameMenu(context, *menu);
    Engine::GameObject& card = OutcomeCard(root, context, 740.0f);
    CardTitle(card, context, "outOfMoves.title");
    menu->message = &CardMessage(card, context, "outOfMoves.message", 170.0f);
    // Both messages stand in the same place, 170 below the card's top, so only one of them may be
    // active at a time; this one starts hidden.
    Engine::GameObject& withoutExtraMove =
        CardMessage(card, context, "outOfMoves.messageWithoutExtraMove", 170.0f);
    withoutExtraMove.SetActive(false);
    menu->messageWithoutExtraMove = &withoutExtraMove;
    // The row is at 70 + 140 = 210, which is 170 above the wide button's 40; with buttons 140 high
    // that leaves 30 between them.
    Engine::Button& undo =
        CardButton(card, "Undo", context, "game.undo", Slot::LEFT, 70.0f + CARD_BUTTON_HEIGHT);
    Engine::Button& restart = CardButton(card, "Restart", context, "game.restart", Slot::RIGHT,
                                         70.0f + CARD_BUTTON_HEIGHT, "secondary");
    Engine::Button& extra = PricedButton(card, "Extra Move", context, "outOfMoves.extraMove",
                                         context.setup.economy.extraMovePrice, 40.0f);
    const Engine::Ref<OutOfMovesMenu> ref(menu);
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
    // The click goes to the CoinAction, and the menu hears of it only through `action`. The cost
    // is the same asset as the price on the button, so the two cannot drift apart.
    auto* buy = extra.gameObject()->AddComponent<Game::Coins::CoinAction>();
    buy->cost = context.setup.economy.extraMovePrice;
    buy->action = {[ref] {
        if (ref) {
            ref->ExtraMoveTriggered();
        }
    }};
    extra.onClick.Add(buy->ClickListener());
    menu->extraMoveButton = extra.gameObject();
    menu->card = &Ui::Rect(card);
    // The height set below is 70 + 140 - 50 = 160: lowered by it, the row at 210 stands 50 above
    // the card's bottom.
    menu->closingUp = {&Ui::Rect(*undo.gameObject()), &Ui::Rect(*restart.gameObject())};
    // The buttons then stand where the death card has them.
    menu->extraMoveHeight = 70.0f + CARD_BUTTON_HEIGHT - 50.0f;
    menu->mainButton = &undo;
    menu->optionalBackButton = &undo;
    context.Keys(*menu, undo,
                 {KeyCode::Z, KeyCode::U, KeyCode::GAMEPAD_X, KeyCode::N, KeyCode::RETURN});
    context.Keys(*menu, restart, {KeyCode::R, KeyCode::GAMEPAD_Y});

    // The callbacks copy the handles they need out of `parts`, so they do not depend on that
    // reference after the wiring. `fx` is dereferenced here and must be set by then.
    context.AfterAssembly([menu, buy](const GameScene& parts) {
        menu->currentLevel = parts.currentLevel;
        menu->undoClicked = [undo = parts.undoManager] { undo->Undo(); };
        menu->restartClicked = [starter = parts.levelStarter] { starter->Restart(); };
        menu->extraMoveGranted = [driver = parts.levelMovement] { driver->ResumeAfterExtraMove(); };
        buy->expenditure = parts.expenditure;
        buy->successSound = parts.fx->coinSpend;
        buy->failSound = parts.fx->refused;
    });
}

}  // namespace App::Layouts
