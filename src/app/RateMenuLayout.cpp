// The rating request's scene description: a card over the veil with the question, why it
// helps, "Rate it" and "Not now".
#include "app/ScreenLayouts.h"
#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/MenuKeyboardFocus.h"
#include "ui/Menus.h"
#include "ui/RateMenu.h"

namespace App {

using Engine::GameObject;
using Game::UI::Rate::RateMenu;

// Creates the menu object and its component, lays out the card beneath it and then ties the
// buttons to the component. The values in parts are read during this call, so external, analytics
// and progress have to be filled in before it runs; rateMenu is filled in at its end.
void RateMenuObject(const ScreenContext& context) {
    const UiStyle& style = context.style;
    GameScene& parts = context.parts;
    GameObject& menu = Ui::MenuRoot(context.canvas, "Rate Menu");
    auto* rate = menu.AddComponent<RateMenu>();
    rate->veil = true;
    rate->external = parts.external;
    rate->showAfterLevels = context.config.rateRequestAfterLevels;
    rate->analytics = parts.analytics;
    rate->progress = parts.progress;

    GameObject& card = Ui::Placed(menu, "Card", {0.5f, 0.5f}, {880.0f, 860.0f});
    Ui::Panel(card, style.Color("panel"), style.panelRadius);
    Ui::Icon(Ui::Placed(card, "Stars", {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -36.0f}),
             Sprites::STAR);
    // The insets take 50 + 50 off the card's width of 880 and 170 + 590 off its height of 860,
    // leaving the title a box of 780 by 100. Changing the card's size changes this box too, as the
    // insets stay the same. The label starts empty and gets its wording from the key passed to
    // Say.
    Engine::Text& title =
        Ui::FittedLabel(Ui::Stretched(card, "Title", {50.0f, 170.0f, 50.0f, 590.0f}), style, "",
                        style.titleSize, style.captionSize, style.Color("text"));
    title.fontStyle = Engine::FontStyle::BOLD;
    context.Say(title, "rate.title");
    context.Say(Ui::FittedLabel(Ui::Stretched(card, "Message", {60.0f, 285.0f, 60.0f, 380.0f}),
                                style, "", style.bodySize, style.smallSize, style.Color("text")),
                "rate.message");
    Engine::Button& yes =
        Ui::TextButton(card, "Rate It", style, "", {0.5f, 0.0f}, {560.0f, 140.0f}, {0.0f, 180.0f});
    context.Say(ScreenContext::Prominent(yes, style), "rate.rate");
    context.Click(yes);
    yes.gameObject()->AddComponent<Tolvik::UI::Core::DefaultFocus>();
    Engine::Button& no = Ui::TextButton(card, "Not Now", style, "", {0.5f, 0.0f}, {560.0f, 130.0f},
                                        {0.0f, 36.0f}, "secondary");
    context.Say(ScreenContext::LabelOf(no), "rate.decline");
    context.Click(no);
    rate->optionalBackButton = &no;
    // The handler holds a Ref and tests it, so a click that arrives after the menu is gone does
    // nothing.
    yes.onClick.Add([menu = Engine::Ref<RateMenu>(rate)] {
        if (menu) {
            menu->RateClicked();
        }
    });
    no.onClick.Add([menu = Engine::Ref<RateMenu>(rate)] {
        if (menu) {
            menu->DeclineClicked();
        }
    });
    // It grows in over the veil, and back.
    parts.menus->customTransitions.push_back({nullptr, rate, true, style.Transition("overlay")});
    parts.rateMenu = rate;
}

}  // namespace App
