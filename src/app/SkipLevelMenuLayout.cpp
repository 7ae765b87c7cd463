// The skip offer's scene description: a restart, or the level skipped for coins.
#include "app/SkipLevelMenuLayout.h"

#include "app/UiTemplates.h"
#include "app/MenuContext.h"
#include "app/OutcomeLayout.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "play/LevelStarter.h"
#include "presentation/GameFx.h"
#include "ui/CoinAction.h"
#include "ui/SkipLevelMenu.h"

namespace App::Layouts {

using Engine::KeyCode;
using Game::UI::SkipLevel::SkipLevelMenu;

// Builds the card and wires it in two stages: what the context already holds is set at once, while
// the level, starter, coins and sounds are filled in after assembly.
void SkipLevelMenuLayout(MenuContext& context) {
    Engine::GameObject& root = Ui::MenuRoot(context.canvas, "Skip Level Menu");
    auto* menu = root.AddComponent<SkipLevelMenu>();
    menu->progress = context.parts.progress;
    menu->analytics = context.parts.analytics;
    menu->restartsBeforeDisplaying = context.setup.economy.skipOfferedEveryRestarts;
    context.parts.skipLevelMenu = menu;
    OverTheGameMenu(context, *menu);
    Engine::GameObject& card = OutcomeCard(root, context, 720.0f);
    CardTitle(card, context, "skipLevel.title");
    CardMessage(card, context, "skipLevel.message", 170.0f);
    // This offset is one button height and 20 more than the 40 given to Skip.
    Engine::Button& restart =
        CardButton(card, "Restart", context, "game.restart", Slot::WIDE, 60.0f + CARD_BUTTON_HEIGHT,
                   "secondary");
    Engine::Button& skip = PricedButton(card, "Skip", context, "skipLevel.skip",
                                        context.setup.economy.skipLevelPrice, 40.0f);
    // The listeners share this Ref and test it when they run, so they do nothing once the menu is
    // gone.
    const Engine::Ref<SkipLevelMenu> ref(menu);
    restart.onClick.Add([ref] {
        if (ref) {
            ref->RestartClicked();
        }
    });
    auto* pay = skip.gameObject()->AddComponent<Game::Coins::CoinAction>();
    // The same setting feeds the price on the button and the cost, so the two cannot differ.
    pay->cost = context.setup.economy.skipLevelPrice;
    pay->action = {[ref] {
        if (ref) {
            ref->SkipTriggered();
        }
    }};
    // The click goes to the coin action, not to the menu; SkipTriggered is reached only through
    // the action set above.
    skip.onClick.Add(pay->ClickListener());
    menu->mainButton = &restart;
    // Restart also serves as the back button, so going back means restarting.
    menu->optionalBackButton = &restart;
    context.Keys(*menu, restart, {KeyCode::R, KeyCode::GAMEPAD_Y, KeyCode::N, KeyCode::RETURN});

    // The fx part is dereferenced here, so it must exist once assembly ends.
    context.AfterAssembly([menu, pay](const GameScene& parts) {
        menu->currentLevel = parts.currentLevel;
        menu->restartClicked = [starter = parts.levelStarter] { starter->ConfirmRestart(); };
        menu->changeToNextLevel = [starter = parts.levelStarter] { starter->ChangeToNextLevel(); };
        pay->expenditure = parts.expenditure;
        pay->successSound = parts.fx->coinSpend;
        pay->failSound = parts.fx->refused;
    });
}

}  // namespace App::Layouts
