// The pack-unlocked menu's scene description: the new pack, and two ways on.
#include "app/PackUnlockedMenuLayout.h"

#include <algorithm>
#include <string>

#include "app/MenuContext.h"
#include "app/OutcomeLayout.h"
#include "app/PackBadge.h"
#include "app/UiTemplates.h"
#include "localization/TextAssets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "ui/AssetText.h"
#include "ui/LevelPackGraphics.h"
#include "ui/PackUnlockedMenu.h"

namespace App::Layouts {

using Game::UI::Proceed::PackUnlockedMenu;

// Builds the card that presents a newly opened pack and prepares the names it may have to show.
// The names are gathered here into a list indexed by pack number, so the menu needs no access to
// the text records. The main menu button is wired in this function, while ProceedThrough wires the
// next-level button, its keys and the parts that exist only after assembly.
void PackUnlockedMenuLayout(MenuContext& context) {
    const UiStyle& style = context.style;
    Engine::GameObject& root = Ui::MenuRoot(context.canvas, "Pack Unlocked Menu");
    auto* menu = root.AddComponent<PackUnlockedMenu>();
    menu->progress = context.parts.progress;
    OverTheGameMenu(context, *menu);
    Engine::GameObject& card = OutcomeCard(root, context, 900.0f);
    CardTitle(card, context, "packUnlocked.title");
    menu->packGraphics = &PackBadge(card, context, {0.0f, -290.0f}, 190.0f);

    Engine::GameObject& name =
        Ui::Placed(card, "Pack Name", {0.5f, 1.0f}, {CARD_WIDTH - 120.0f, 90.0f}, {0.0f, -430.0f});
    // The first pack's name is only a starting text; the label's AssetText is fetched below so
    // that the menu can change it.
    LocalizedLabel(name, context, "packs.pack1", style.headingSize, 32, style.Color("text"));
    menu->packName = name.GetComponent<Tolvik::Assets::Texts::Components::AssetText>();
    // Packs without a name of their own (designers' test packs) keep the last name shown.
    for (const auto& pack : context.setup.progressConfiguration.levelPacks) {
        const std::string key = "packs.pack" + std::to_string(pack.number);
        if (pack.number < 1 || (context.setup.texts && !context.setup.texts->Has(key))) {
            continue;
        }
        // Pack n goes to index n - 1, and the list only grows, so packs may come in any order.
        // With packs 1 and 3 it ends at three entries, and the middle one stays at its default
        // value.
        menu->packNames.resize(
            std::max<std::size_t>(menu->packNames.size(), static_cast<std::size_t>(pack.number)));
        menu->packNames[static_cast<std::size_t>(pack.number - 1)] = context.Text(key);
    }
    CardMessage(card, context, "packUnlocked.message", 530.0f, 120.0f);

    Engine::Button& home =
        CardButton(card, "Main Menu", context, "common.menu", Slot::LEFT, 50.0f, "secondary");
    Engine::Button& next =
        CardButton(card, "Next Level", context, "levelCompleted.nextLevel", Slot::RIGHT, 50.0f);
    const Engine::Ref<PackUnlockedMenu> ref(menu);
    home.onClick.Add([ref] {
        if (ref) {
            ref->MainMenuClicked();
        }
    });
    // This also makes the next-level button the main one and the answer to the back key, so the
    // main menu is reached only by its own button.
    ProceedThrough(context, *menu, next);
}

}  // namespace App::Layouts
