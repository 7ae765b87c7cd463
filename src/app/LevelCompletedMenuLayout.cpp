// The level-completed menu's scene description: the compliment, the earnings, the way on.
#include "app/LevelCompletedMenuLayout.h"

#include "app/MenuContext.h"
#include "app/OutcomeLayout.h"
#include "app/UiTemplates.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "ui/LevelCompletedMenu.h"
#include "ui/SeriesText.h"

namespace App::Layouts {

using Game::UI::Proceed::LevelCompletedMenu;

void LevelCompletedMenuLayout(MenuContext& context) {
    const UiStyle& style = context.style;
    Engine::GameObject& root = Ui::MenuRoot(context.canvas, "Level Completed Menu");
    auto* menu = root.AddComponent<LevelCompletedMenu>();
    menu->progress = context.parts.progress;
    OverTheGameMenu(context, *menu);
    Engine::GameObject& card = OutcomeCard(root, context, 700.0f);
    CardTitle(card, context, "levelCompleted.title");

    Engine::GameObject& compliment = Ui::Placed(card, "Compliment", {0.5f, 1.0f},
                                                {CARD_WIDTH - 120.0f, 130.0f}, {0.0f, -165.0f});
    Ui::FittedLabel(compliment, style, "", style.headingSize, 32, style.Color("secondary"));
    auto* series = compliment.AddComponent<Tolvik::Assets::Texts::Components::SeriesText>();
    series->texts = context.Texts("levelCompleted.compliment");
    series->seriesType = Tolvik::Data::Core::SeriesType::RANDOM_NO_REPEAT;
    menu->levelCompletedCompliment = series;

    // The earnings record the rules pay, shown as it is.
    menu->earnedCoins =
        &Earnings(card, context, context.setup.progressConfiguration.earningsPerLevel, 320.0f);
    CoinFlowIntoCounter(context, root, *menu->earnedCoins, menu->coinFlow, 10);
    // A level completed before earns nothing: its row and the space above it go.
    menu->card = &Ui::Rect(card);
    menu->earningsHeight = 140.0f;

    Engine::Button& next =
        CardButton(card, "Next Level", context, "levelCompleted.nextLevel", Slot::WIDE, 50.0f);
    ProceedThrough(context, *menu, next);
}

}  // namespace App::Layouts
