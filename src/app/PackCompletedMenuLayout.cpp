// The pack-completed menu's scene description: the completed pack, its earnings, the menu.
#include "app/PackCompletedMenuLayout.h"

#include <algorithm>

#include "app/MenuContext.h"
#include "app/OutcomeLayout.h"
#include "app/PackBadge.h"
#include "app/UiTemplates.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "play/LevelStarter.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/DependentPosition.h"
#include "ui/GameMenu.h"
#include "ui/LevelPackGraphics.h"
#include "ui/Menus.h"
#include "ui/PackCompletedMenu.h"

namespace App::Layouts {

using Engine::KeyCode;
using Game::UI::PackCompleted::PackCompletedMenu;

// Builds the card for a finished pack, with a single button as the way on, and connects it to its
// menu component. Progress and effects are taken from the parts at once and must be set before
// this runs, while the current level, the coin counter and the level starter wait for
// AfterAssembly. The earnings object is shared by three users: the menu, the coin flow that starts
// from it, and the button's position that depends on it.
void PackCompletedMenuLayout(MenuContext& context) {
    Engine::GameObject& root = Ui::MenuRoot(context.canvas, "Pack Completed Menu");
    auto* menu = root.AddComponent<PackCompletedMenu>();
    menu->progress = context.parts.progress;
    menu->fx = context.parts.fx;
    OverTheGameMenu(context, *menu);
    Engine::GameObject& card = OutcomeCard(root, context, 920.0f);
    CardTitle(card, context, "packCompleted.title");
    menu->levelPackGraphics = &PackBadge(card, context, {0.0f, -300.0f}, 190.0f);
    CardMessage(card, context, "packCompleted.message", 440.0f, 120.0f);
    Engine::GameObject& earned =
        Earnings(card, context, context.setup.progressConfiguration.earningsLastLevel, 570.0f);
    menu->earnedCoins = &earned;
    // The 10 is the number passed to the flow and does not follow the amount earned.
    CoinFlowIntoCounter(context, root, earned, menu->coinFlow, 10);

    Engine::Button& home = CardButton(card, "Main Menu", context, "common.menu", Slot::WIDE, 50.0f);
    // Without the earnings the button comes up into their place.
    auto* follows = home.gameObject()->AddComponent<Tolvik::UI::Positioning::DependentPosition>();
    // The first offset holds with the earnings shown, the second without: the button then rises by
    // 60, from 50 to 110 above the card's bottom.
    follows->conditions = {{&earned, {0.0f, 0.0f}, {0.0f, 60.0f}}};
    menu->dependents = {follows};
    const Engine::Ref<PackCompletedMenu> ref(menu);
    home.onClick.Add([ref] {
        if (ref) {
            ref->MenuClicked();
        }
    });
    menu->mainButton = &home;
    menu->optionalBackButton = &home;
    context.Keys(*menu, home, {KeyCode::N, KeyCode::RETURN});

    context.AfterAssembly([menu](const GameScene& parts) {
        menu->currentLevel = parts.currentLevel;
        menu->coinInventory = parts.coinInventory;
        menu->restartLastLevel = [starter = parts.levelStarter] { starter->RestartLastLevel(); };
        // openMainMenu: the main menu, wired with the screens around play.
    });
}

}  // namespace App::Layouts
