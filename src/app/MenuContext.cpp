// The menus' shared builders: texts of the records on labels and buttons, click sounds, coin
// amounts, cards, and the wiring that waits for the level controllers.
#include "app/MenuContext.h"

#include <algorithm>

#include "app/DesktopShortcuts.h"
#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "foundation/ButtonAudio.h"
#include "foundation/EditorCurve.h"
#include "localization/Language.h"
#include "localization/LocalizedTextAsset.h"
#include "localization/TextAssets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/OrientationLayout.h"
#include "platform/RectTransform.h"
#include "presentation/GameFx.h"
#include "ui/AssetText.h"
#include "ui/CenterChildren.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/Menu.h"
#include "ui/StaticTemplateText.h"
#include "ui/TransitionButton.h"

namespace App::Layouts {

using Engine::GameObject;
using Tolvik::Assets::Texts::Core::LocalizedTextAsset;

namespace {

// The defaults are a function-local static, so the reference handed back stays valid after the
// call and every setup without a uiStyle shares one object.
const UiStyle& StyleOf(const GameSceneSetup& setup) {
    static const UiStyle defaults;
    return setup.uiStyle ? *setup.uiStyle : defaults;
}

const InGameLook& LookOf(const GameSceneSetup& setup) {
    static const InGameLook defaults;
    return setup.inGameLook ? *setup.inGameLook : defaults;
}

// Keys shown as they are, for scenes built without the records.
TextAsset StandIn(const std::string& key) {
    auto asset = std::make_shared<LocalizedTextAsset>();
    asset->name = key;
    for (std::size_t i = 0; i < Tolvik::Utilities::Core::Language::COUNT; ++i) {
        asset->Field(i) = key;
    }
    return asset;
}

}  // namespace

// Style and look are resolved once, here. A uiStyle or inGameLook put into the setup afterwards is
// not picked up by this context.
MenuContext::MenuContext(GameObject& canvas, const GameSceneSetup& setup, GameScene& parts)
    : canvas(canvas), setup(setup), parts(parts), style(StyleOf(setup)), look(LookOf(setup)) {}

TextAsset MenuContext::Text(const std::string& key) const {
    if (!setup.texts) {
        return StandIn(key);
    }
    return setup.texts->Get(key);
}

// standInCount matters only without records: prefix "tip" and count 3 give "tip1", "tip2", "tip3",
// and a count of zero or less gives an empty list. With records the number of matches decides.
std::vector<TextAsset> MenuContext::Texts(const std::string& prefix, int standInCount) const {
    if (!setup.texts) {
        std::vector<TextAsset> standIns;
        for (int i = 1; i <= standInCount; ++i) {
            standIns.push_back(StandIn(prefix + std::to_string(i)));
        }
        return standIns;
    }
    const auto found = setup.texts->WithPrefix(prefix);
    // A prefix that matches nothing throws, so with records a caller can rely on at least one
    // text.
    if (found.empty()) {
        throw std::out_of_range("No text asset starts with " + prefix);
    }
    return {found.begin(), found.end()};
}

// The callback is only stored here, so whatever it captures by reference must still exist when
// RunAfterAssembly runs it.
void MenuContext::AfterAssembly(std::function<void(const GameScene& parts)> wire) {
    wiring.push_back(std::move(wire));
}

// Callbacks run in the order they were added. Clearing afterwards keeps a second call from wiring
// twice. A callback must not call AfterAssembly itself, since that would alter the list while this
// loop walks it.
void MenuContext::RunAfterAssembly() {
    for (const auto& wire : wiring) {
        wire(parts);
    }
    wiring.clear();
}

void MenuContext::Keys(Tolvik::UI::Core::Menu& menu, Engine::Button& button,
                       std::initializer_list<Engine::KeyCode> codes) {
    // The codes are copied into a vector because an initializer_list does not own its elements.
    // Menu and button are kept by address, so both must outlive this entry.
    keys.push_back({&menu, &button, std::vector<Engine::KeyCode>(codes)});
}

Engine::Text& LocalizedLabel(GameObject& object, const MenuContext& context, const std::string& key,
                             int size, int minSize, const Engine::Color& color,
                             Engine::TextAnchor alignment) {
    // The label starts empty; its wording comes from the asset given to the AssetText component
    // below.
    Engine::Text& label =
        Ui::FittedLabel(object, context.style, "", size, minSize, color, alignment);
    object.AddComponent<Tolvik::Assets::Texts::Components::AssetText>()->asset = context.Text(key);
    return label;
}

Engine::Text& TemplateLabel(GameObject& object, const MenuContext& context, const std::string& key,
                            int size, int minSize, const Engine::Color& color,
                            Engine::TextAnchor alignment) {
    // Differs from LocalizedLabel in the component: the asset is used as a template instead of as
    // finished text.
    Engine::Text& label =
        Ui::FittedLabel(object, context.style, "", size, minSize, color, alignment);
    object.AddComponent<Tolvik::Assets::Texts::Components::LocalizedTemplateText>()
        ->localizedTemplate = context.Text(key);
    return label;
}

// Each call adds another audio component and listener. LabelButton and IconButton already end
// here, so their buttons must not be passed in again.
Engine::Button& WithClickSound(Engine::Button& button, const MenuContext& context) {
    auto* audio = button.gameObject()->AddComponent<Tolvik::Audio::ButtonAudio>();
    // fx is looked up now, not at the click; while it is absent the clip is "button".
    audio->clip = context.parts.fx ? context.parts.fx->button : "button";
    button.onClick.Add(audio->ClickListener());
    return button;
}

Engine::Button& LabelButton(GameObject& parent, const std::string& name, const MenuContext& context,
                            const std::string& key, const glm::vec2& anchor, const glm::vec2& size,
                            const glm::vec2& position, const std::string& fill) {
    Engine::Button& button =
        Ui::TextButton(parent, name, context.style, "", anchor, size, position, fill);
    // Depends on Ui::TextButton naming its text child "Label"; a rename there has to be made here
    // too.
    GameObject& label = *button.gameObject()->Find("Label");
    label.AddComponent<Tolvik::Assets::Texts::Components::AssetText>()->asset = context.Text(key);
    return WithClickSound(button, context);
}

Engine::Button& IconButton(GameObject& parent, const std::string& name, const MenuContext& context,
                           const std::string& sprite, const glm::vec2& anchor,
                           const glm::vec2& position, const std::string& fill, float diameter) {
    Engine::Button& button =
        Ui::RoundButton(parent, name, context.style, sprite, anchor, position, fill, diameter);
    return WithClickSound(button, context);
}

void CoinAmount(GameObject& object, const MenuContext& context,
                std::shared_ptr<const Tolvik::Assets::Core::StringableAsset> amount, int size,
                const Engine::Color& color, const std::string& templateText) {
    Ui::Rect(object);
    // For size 40 the coin is 44 wide, and the text is placed at 22 + 14 = 36, half the coin plus
    // a gap.
    const float coin = static_cast<float>(size) * 1.1f;
    GameObject& icon = Ui::Placed(object, "Coin", {0.5f, 0.5f}, {coin, coin}, {0.0f, 0.0f});
    Engine::Image& image = Ui::Icon(icon, Sprites::COIN);
    GameObject& text = Ui::Placed(object, "Amount", {0.5f, 0.5f}, {400.0f, coin * 1.3f},
                                  {coin * 0.5f + 14.0f, 0.0f}, {0.0f, 0.5f});
    Engine::Text& label =
        Ui::Label(text, context.style, "", size, color, Engine::TextAnchor::MIDDLE_LEFT);
    // An amount wider than the 400 box runs on in one line instead of wrapping.
    label.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    auto* shown = text.AddComponent<Tolvik::Assets::Texts::Components::StaticTemplateText>();
    shown->templateText = templateText;
    shown->values = {std::move(amount)};
    auto* group = object.AddComponent<Tolvik::UI::Positioning::CenterChildren>();
    group->children = {&image, &label};
}

GameObject& Card(GameObject& menu, const MenuContext& context, const glm::vec2& size) {
    GameObject& card = Ui::Placed(menu, "Card", {0.5f, 0.5f}, size);
    Ui::Panel(card, context.style.Color("panel"), context.style.panelRadius);
    return card;
}

// Call this after the object has its portrait placement, because the current rect values are
// copied as the portrait layout.
void InLandscape(GameObject& object, const glm::vec2& anchor, const glm::vec2& position) {
    const Engine::RectTransform& rect = Ui::Rect(object);
    auto* layout = object.AddComponent<Engine::OrientationLayout>();
    layout->portrait = {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition,
                        rect.sizeDelta};
    // One anchor serves as both anchor corners and the pivot, so {1, 0.5} ties the object's right
    // edge to the parent's right edge. The size is the portrait one.
    layout->landscape = {anchor, anchor, anchor, position, rect.sizeDelta};
}

void GrowsInAndOut(Tolvik::UI::State::TransitionButton& button, float seconds) {
    Tolvik::UI::Core::TransformationDefinition grow;
    grow.type = Tolvik::UI::Core::TransformationType::SCALE;
    grow.applyToZ = false;
    grow.zeroValue = 0.0f;
    grow.oneValue = 1.0f;
    // A little past full size before settling.
    grow.curve.curve = Tolvik::Data::Curves::Core::EditorCurve(
        {{0.0f, 0.0f, 0.0f, 2.4f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    grow.curve.duration = seconds;
    // Assigning the list replaces any transformations the button already had.
    button.transformationsDefinition.transformations = {grow};
}

}  // namespace App::Layouts
