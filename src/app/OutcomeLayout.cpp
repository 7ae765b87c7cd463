// The outcome menus' shared builders: the card, its title, message, buttons and earnings.
#include "app/OutcomeLayout.h"

#include "app/FlowTemplates.h"
#include "app/GameScene.h"
#include "app/MenuContext.h"
#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "foundation/ParticleFlow.h"
#include "localization/IntegerAsset.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "play/LevelStarter.h"
#include "ui/CenterChildren.h"
#include "ui/CoinInventory.h"
#include "ui/GameMenu.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/Menus.h"
#include "ui/OutcomeMenu.h"
#include "ui/ProceedMenu.h"

namespace App::Layouts {

using Engine::GameObject;

// Shared building blocks for the menus that end a level: widgets stacked on a card of fixed width,
// and the wiring that makes them work. The widget builders place their objects at once, messages
// and earnings measured down from the card's top and buttons up from its bottom, and most return
// the object so that the menu can show, hide or move it. The wiring helpers queue their work with
// AfterAssembly, because the in-game menu, the coin counter and the level starter are read from
// the finished scene.
void OverTheGameMenu(MenuContext& context, Tolvik::UI::Core::Menu& menu) {
    menu.veil = true;
    // `style` is bound to the UiStyle itself and not to the context, so the style has to live
    // until the wiring runs. The in-game menu is looked up only then, which lets this layout run
    // before that menu is built.
    context.AfterAssembly([menu = Engine::Ref<Tolvik::UI::Core::Menu>(&menu),
                           &style = context.style](const GameScene& parts) {
        parts.menus->customTransitions.push_back(
            {parts.gameMenu.Get(), menu, true, style.Transition("overlay")});
    });
}

GameObject& OutcomeCard(GameObject& root, const MenuContext& context, float height) {
    return Card(root, context, {CARD_WIDTH, height});
}

void CardTitle(GameObject& card, const MenuContext& context, const std::string& key) {
    LocalizedLabel(
        Ui::Placed(card, "Title", {0.5f, 1.0f}, {CARD_WIDTH - 80.0f, 110.0f}, {0.0f, -44.0f}),
        context, key, context.style.titleSize - 8, 36, context.style.Color("text"));
}

// `y` is given as a positive distance and negated here. Each message object is named "Message", so
// a card with two of them tells them apart by the returned references, not by name.
GameObject& CardMessage(GameObject& card, const MenuContext& context, const std::string& key,
                        float y, float height) {
    GameObject& message =
        Ui::Placed(card, "Message", {0.5f, 1.0f}, {CARD_WIDTH - 120.0f, height}, {0.0f, -y});
    LocalizedLabel(message, context, key, context.style.bodySize, 30,
                   context.style.Color("textMuted"));
    return message;
}

Engine::Button& CardButton(GameObject& card, const std::string& name, const MenuContext& context,
                           const std::string& key, Slot slot, float y, const std::string& fill) {
    constexpr float GAP = 30.0f;
    // (920 - 90 - 40) / 2 = 395 for each of two buttons. Their centres stand 212.5 to either side
    // of the middle, so 30 stays between them and 50 to each edge of the card.
    const float half = (CARD_WIDTH - 3 * GAP - 40.0f) / 2.0f;
    glm::vec2 size{half, CARD_BUTTON_HEIGHT};
    float x = 0.0f;
    switch (slot) {
        case Slot::LEFT:
            x = -(half + GAP) / 2.0f;
            break;
        case Slot::RIGHT:
            x = (half + GAP) / 2.0f;
            break;
        case Slot::WIDE:
            // 920 - 60 - 80 = 780, centred because x stays 0; that is a little narrower than the
            // 820 a pair takes up.
            size.x = CARD_WIDTH - 2 * GAP - 80.0f;
            break;
    }
    // The label is found by its child name "Label", here and in PricedButton, so LabelButton has
    // to keep that name.
    Engine::Button& button =
        LabelButton(card, name, context, key, {0.5f, 0.0f}, size, {x, y}, fill);
    // Labels on buttons shrink no further than a caption.
    auto* label = button.gameObject()->Find("Label")->GetComponent<Engine::Text>();
    label->resizeTextMinSize = context.style.captionSize;
    return button;
}

// Starts from a wide CardButton and splits it at 0.68 of its width: of 780, about 530 go to the
// label and 250 to the price.
Engine::Button& PricedButton(GameObject& card, const std::string& name, const MenuContext& context,
                             const std::string& key,
                             const std::shared_ptr<Tolvik::Assets::Core::IntegerAsset>& price,
                             float y) {
    Engine::Button& button = CardButton(card, name, context, key, Slot::WIDE, y);
    GameObject& object = *button.gameObject();
    // The label takes the left part, the price the right.
    Engine::RectTransform& label = Ui::Rect(*object.Find("Label"));
    label.anchorMax = {0.68f, 1.0f};
    GameObject& priceTag =
        Ui::Region(object, "Price", {0.68f, 0.0f}, {1.0f, 1.0f}, {0.0f, 20.0f, 24.0f, 20.0f});
    Engine::Image& plate = Ui::Panel(priceTag, context.style.Color("panelDark"), 40.0f);
    // The plate lies over the button, so it is kept out of hit tests and a tap on the price lands
    // on the button's own graphic.
    plate.raycastTarget = false;
    CoinAmount(Ui::Stretched(priceTag, "Amount"), context, price, context.style.headingSize - 6,
               context.style.Color("star"));
    return button;
}

GameObject& Earnings(GameObject& card, const MenuContext& context,
                     const std::shared_ptr<Tolvik::Assets::Core::IntegerAsset>& amount, float y) {
    const UiStyle& style = context.style;
    GameObject& earned =
        Ui::Placed(card, "Earned Coins", {0.5f, 1.0f}, {CARD_WIDTH - 120.0f, 100.0f}, {0.0f, -y});
    const float coin = 84.0f;
    GameObject& icon = Ui::Placed(earned, "Coin", {0.5f, 0.5f}, {coin, coin});
    Engine::Image& image = Ui::Icon(icon, Sprites::COIN);
    // The text is pinned by its left middle at 42 + 16 = 58, which is 16 to the right of the
    // coin's edge.
    GameObject& text = Ui::Placed(earned, "Amount", {0.5f, 0.5f}, {600.0f, 90.0f},
                                  {coin * 0.5f + 16.0f, 0.0f}, {0.0f, 0.5f});
    Engine::Text& label =
        TemplateLabel(text, context, "levelCompleted.earned", style.headingSize, 30,
                      style.Color("primary"), Engine::TextAnchor::MIDDLE_LEFT);
    // With overflow on and best fit off, the text keeps its heading size however many digits the
    // amount has.
    label.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    label.resizeTextForBestFit = false;
    // The amount is read once, while the card is built, so it must not be null and a later change
    // of its value does not show here.
    text.GetComponent<Tolvik::Assets::Texts::Components::LocalizedTemplateText>()->Populate(
        {amount->value});
    // The coin alone stands in the middle and the text to its right; the group centres the two as
    // one row.
    auto* group = earned.AddComponent<Tolvik::UI::Positioning::CenterChildren>();
    group->children = {&image, &label};
    return earned;
}

void ProceedThrough(MenuContext& context, Game::UI::Proceed::ProceedMenu& menu,
                    Engine::Button& next) {
    const Engine::Ref<Game::UI::Proceed::ProceedMenu> ref(&menu);
    next.onClick.Add([ref] {
        if (ref) {
            ref->NextLevelClicked();
        }
    });
    menu.mainButton = &next;
    menu.optionalBackButton = &next;
    context.Keys(menu, next, {Engine::KeyCode::N, Engine::KeyCode::RETURN});
    // The plain menu pointer has to hold only until the wiring has run, while the click above can
    // come at any later time and so tests its Ref.
    context.AfterAssembly([menu = &menu](const GameScene& parts) {
        menu->currentLevel = parts.currentLevel;
        menu->coinInventory = parts.coinInventory;
        menu->changeToNextLevel = [starter = parts.levelStarter] { starter->ChangeToNextLevel(); };
    });
}

// Queues the making of the flow and fills the two hooks once it exists. They stay as they were
// without a look, without a coin counter, or when the counter has no child named "Coin", so the
// menu must cope with unset hooks. `root` and `hooks` are kept as plain pointers and have to
// outlive the wiring.
void CoinFlowIntoCounter(MenuContext& context, Engine::GameObject& root, Engine::GameObject& origin,
                         Game::UI::Common::CoinFlowHooks& hooks, int count) {
    const std::shared_ptr<const ParticleEffectsLook> look = context.setup.particleEffects;
    if (!look) {
        return;
    }
    // The counter is laid out with the other menus; the flow is added once it stands, after
    // the card's widgets, so that the coins are drawn over them.
    context.AfterAssembly([look, root = &root, from = Engine::Ref<Engine::GameObject>(&origin),
                           hooks = &hooks, count](const GameScene& parts) {
        Engine::GameObject* coin =
            parts.coinInventory ? parts.coinInventory->gameObject()->Find("Coin") : nullptr;
        if (coin == nullptr) {
            return;
        }
        Tolvik::Particles::ParticleFlow& flow = Ui::CoinFlow(*root, *coin, *look);
        // Both hooks hold a copy of the same configuration, so the clean-up reaches the very flow
        // that the start set going.
        const Tolvik::Particles::ParticleFlowConfiguration configuration{
            Engine::Ref<Tolvik::Particles::ParticleFlow>(&flow), from, count};
        hooks->start = [configuration] { configuration.StartFlow(); };
        hooks->cleanUp = [configuration] { configuration.CleanUp(); };
    });
}

}  // namespace App::Layouts
