// The screens around play on the game's canvas: what they share (texts, click sounds, the
// header band and its back button), the outside links, the keyboard's focus, the first menu,
// and their listeners to the level starter.
#include <memory>
#include <stdexcept>
#include <string>

#include "app/DailyGame.h"
#include "app/ScreenLayouts.h"
#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "foundation/ButtonAudio.h"
#include "foundation/EditorCurve.h"
#include "localization/LocalizedTextAsset.h"
#include "localization/TextAssets.h"
#include "platform/Button.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "play/LevelStarter.h"
#include "presentation/GameFx.h"
#include "services/External.h"
#include "services/LinksConfiguration.h"
#include "ui/AssetText.h"
#include "ui/CoinInventory.h"
#include "ui/Expenditure.h"
#include "ui/GameLevelButtonCustomizer.h"
#include "ui/GameMenu.h"
#include "ui/LanguageMenu.h"
#include "ui/LevelButtonInstantiator.h"
#include "ui/MainMenu.h"
#include "ui/MenuKeyboardFocus.h"
#include "ui/Menus.h"
#include "ui/PackCompletedMenu.h"
#include "ui/PackUnlockedMenu.h"
#include "ui/ProceedMenu.h"
#include "ui/RateMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/WelcomeMenu.h"

namespace App {

using Engine::GameObject;
using Tolvik::Assets::Texts::Core::LocalizedTextAsset;
using Tolvik::Assets::Texts::Core::TextAssets;

// Builds the menus around play and joins them to the rest of the game in stages. LoadScreensSetup
// fills the setup from the resource folder, and ScreenMenus lays the menus out from it on a canvas
// that already has its Menus. What is built is left in GameScene, through which the later stages
// find it. WireScreens must wait until the level starter exists, because it hands the menus
// callbacks that call the starter or start transitions. ShowScreen then moves to a screen by name
// with the same transitions.
void LoadScreensSetup(const Engine::ResourceFolder& resources, GameSceneSetup& setup) {
    setup.texts = std::make_shared<const TextAssets>(TextAssets::Load(resources));
    setup.economy = Game::Persistence::Economy::Load(resources);
    setup.screens =
        std::make_shared<const ScreensConfiguration>(ScreensConfiguration::Load(resources));
    auto links = std::make_shared<Tolvik::Externals::LinksConfiguration>(
        Tolvik::Externals::LinksConfiguration::Load(resources));
    // Shipped pages are opened from a path on disk, which only a directory folder can give through
    // Root(). With any other kind of resource folder the links stay as they were loaded.
    if (const auto* folder = dynamic_cast<const Engine::DirectoryResourceFolder*>(&resources)) {
        links->UseShippedPages(folder->Root());
    }
    setup.links = links;
}

std::shared_ptr<const LocalizedTextAsset> ScreenContext::Text(const std::string& key) const {
    if (texts.Has(key) || !texts.Keys().empty()) {
        return texts.Get(key);  // a key the records lack fails as the scene is built
    }
    auto standIn = std::make_shared<LocalizedTextAsset>();
    standIn->name = key;
    // Fields 0 to 12 all receive the key, so whichever of them is read gives the same text.
    for (std::size_t i = 0; i < 13; ++i) {
        standIn->Field(i) = key;
    }
    return standIn;
}

Engine::Text& ScreenContext::Say(Engine::Text& label, const std::string& key) const {
    return Say(label, Text(key));
}

Engine::Text& ScreenContext::Say(
    Engine::Text& label, std::shared_ptr<const Tolvik::Assets::Core::StringableAsset> asset) const {
    // The string itself is not written here. The AssetText goes on the label's own object and is
    // handed the asset, so layouts can create their labels empty and call this afterwards.
    label.gameObject()->AddComponent<Tolvik::Assets::Texts::Components::AssetText>()->asset =
        std::move(asset);
    return label;
}

// Each call adds another audio component and another listener, so call it once per button.
// BackButton has already done so for the button it returns.
void ScreenContext::Click(Engine::Button& button) const {
    auto* audio = button.gameObject()->AddComponent<Tolvik::Audio::ButtonAudio>();
    // A scene without effects still gets a clip, under the fixed name "button".
    audio->clip = parts.fx ? parts.fx->button : "button";
    button.onClick.Add(audio->ClickListener());
}

Engine::Text& ScreenContext::LabelOf(Engine::Button& button) {
    auto* label = button.GetComponentInChildren<Engine::Text>(true);
    // The result is a reference, so a missing label cannot be reported as null; it stops the
    // building of the scene with the button's name in the message.
    if (label == nullptr) {
        throw std::logic_error(button.gameObject()->Name() + ": a text button needs its label");
    }
    return *label;
}

Engine::Text& ScreenContext::Prominent(Engine::Button& button, const UiStyle& style) {
    Engine::Text& label = LabelOf(button);
    // The size and the upper limit of the fit are set together so that they agree; the lower limit
    // stays as the button was made.
    label.fontSize = style.headingSize;
    label.resizeTextMaxSize = style.headingSize;
    label.fontStyle = Engine::FontStyle::BOLD;
    return label;
}

GameObject& Header(const ScreenContext& context, GameObject& menu, const std::string& titleKey) {
    const UiStyle& style = context.style;
    GameObject& header = Ui::Region(menu, "Header", {0.0f, 1.0f}, {1.0f, 1.0f});
    // Both anchors lie on the top edge, from x 0 to x 1, so a width delta of 0 keeps the full
    // width and 190 is the whole height. The pivot at y 1 makes the band hang down from that edge.
    Ui::Rect(header).sizeDelta = {0.0f, 190.0f};
    Ui::Rect(header).pivot = {0.5f, 1.0f};
    // The 200 units kept free at each side leave room for BackButton, which is 130 wide and set 40
    // from the left: 40 + 130 = 170.
    GameObject& title = Ui::Stretched(header, "Title", {200.0f, 30.0f, 200.0f, 20.0f});
    Engine::Text& label = Ui::FittedLabel(title, style, "", style.titleSize, style.captionSize,
                                          style.Color("textOnDark"));
    label.fontStyle = Engine::FontStyle::BOLD;
    context.Say(label, titleKey);
    return header;
}

// Only the sound is attached here. Where the button leads is up to the caller, who adds it to the
// returned button.
Engine::Button& BackButton(const ScreenContext& context, GameObject& header) {
    Engine::Button& back = Ui::RoundButton(header, "Back", context.style, Sprites::ARROW,
                                           {0.0f, 0.5f}, {40.0f, -5.0f}, "panelDark", 130.0f);
    // The arrow points the way back.
    if (GameObject* icon = back.gameObject()->Find("Icon")) {
        icon->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
    context.Click(back);
    return back;
}

namespace {

// The outside links: the rating page, the social pages, the website and privacy policy.
void ExternalObject(Engine::Scene& scene, const GameSceneSetup& setup, GameScene& parts) {
    GameObject& object = *scene.CreateObject("External");
    auto* external = object.AddComponent<Tolvik::Externals::External>();
    // Without a links record a default one is applied, so the component exists and parts.external
    // is set either way.
    const Tolvik::Externals::LinksConfiguration links =
        setup.links ? *setup.links : Tolvik::Externals::LinksConfiguration{};
    links.ApplyTo(*external);
    parts.external = external;
}

// The coin counter over every menu, top right, and what coin actions spend through; the
// in-game menus bring the scene's own when they are laid out.
void CoinCounter(const ScreenContext& context) {
    GameScene& parts = context.parts;
    // Both must be present to skip this. If either is missing, a new pair is made and replaces
    // what parts held, since the spending component works through the counter it is given.
    if (parts.coinInventory && parts.expenditure) {
        return;
    }
    const UiStyle& style = context.style;
    GameObject& counter = Ui::Placed(context.canvas, "Coin Counter", {1.0f, 1.0f}, {270.0f, 110.0f},
                                     {-40.0f, -60.0f});
    Engine::Image& plate = Ui::Panel(counter, style.Color("panelDark"), 55.0f);
    plate.color.a = 0.85f;
    // The counter lies over the menus, so its plate must not catch presses meant for what is
    // below.
    plate.raycastTarget = false;
    Ui::Icon(Ui::Placed(counter, "Coin", {0.0f, 0.5f}, {84.0f, 84.0f}, {14.0f, 0.0f}),
             Sprites::COIN);
    Engine::Text& text = Ui::FittedLabel(
        Ui::Placed(counter, "Amount", {1.0f, 0.5f}, {160.0f, 90.0f}, {-22.0f, 0.0f}), style, "",
        style.headingSize, 28, style.Color("star"), Engine::TextAnchor::MIDDLE_RIGHT);
    text.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    auto* inventory = counter.AddComponent<Game::UI::Common::CoinInventory>();
    inventory->progress = parts.progress;
    inventory->fx = parts.fx;
    inventory->amountText = &text;
    const auto smooth = Tolvik::Data::Curves::Core::EditorCurve::EaseInOut(0, 0, 1, 1);
    inventory->inCurve = {smooth, 0.0f, 0.25f, 0.0f};
    inventory->countCurve = {Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1), 0.0f,
                             0.6f, 0.5f};
    inventory->outCurve = {smooth, 0.0f, 0.25f, 0.0f};
    // The resting height is read back from the placed counter, so moving the counter moves its
    // span too. With the offset of -60 the span runs from -90 to -60.
    const float rest = Ui::Rect(counter).anchoredPosition.y;
    inventory->ySpan = {rest - 30.0f, rest};
    parts.coinInventory = inventory;
    auto* spending = context.canvas.AddComponent<Game::Coins::Expenditure>();
    spending->progress = parts.progress;
    spending->coinInventory = inventory;
    spending->fx = parts.fx;
    parts.expenditure = spending;
}

// The keyboard's focus ring, over everything on the canvas; pale, unlike the gold edge of the
// current level, inside a dark edge that keeps it seen on the pale cards.
void MenuFocus(const ScreenContext& context) {
    GameObject& ringObject = Ui::Placed(context.canvas, "Focus Ring", {0.0f, 0.0f}, {10.0f, 10.0f});
    Engine::Image& ring = Ui::Frame(ringObject, context.style.Color("textOnDark"));
    ring.sprite = Sprites::OUTLINE;
    // The ring and its edge only show the focus; as pointer targets they would cover the very
    // button they surround.
    ring.raycastTarget = false;
    // Negative margins push the edge 6 units out on every side, so a 10 by 10 ring has a 22 by 22
    // edge.
    Engine::Image& edge =
        Ui::Frame(Ui::Stretched(ringObject, "Edge", glm::vec4(-6.0f)), context.style.Color("text"));
    edge.sprite = Sprites::OUTLINE;
    edge.raycastTarget = false;
    auto* focus = context.canvas.AddComponent<Tolvik::UI::Core::MenuKeyboardFocus>();
    // The menus and the game menu are read from parts once, here, so both have to be set before
    // this runs. A game menu stored later would not be ignored.
    focus->menus = context.parts.menus;
    focus->ring = &ring;
    // The board takes the keys while a level is played.
    focus->ignoredMenus.emplace_back(context.parts.gameMenu.Get());
    context.parts.menuFocus = focus;
}

}  // namespace

void ScreenMenus(Engine::Scene& scene, GameObject& canvas, const GameSceneSetup& setup,
                 GameScene& parts) {
    static const TextAssets NO_TEXTS;
    static const ScreensConfiguration DEFAULT_CONFIGURATION;
    // The context refers to this style and both end with the call. A layout's callback that runs
    // later must not keep a reference to either.
    const UiStyle defaultStyle;
    const ScreenContext context{scene,
                                canvas,
                                setup,
                                parts,
                                setup.uiStyle ? *setup.uiStyle : defaultStyle,
                                setup.texts ? *setup.texts : NO_TEXTS,
                                setup.screens ? *setup.screens : DEFAULT_CONFIGURATION};
    // These three come before the menus, so that the layouts can already find the links, the
    // counter and the focus in parts.
    ExternalObject(scene, setup, parts);
    CoinCounter(context);
    MenuFocus(context);
    WelcomeMenuObject(context);
    MainMenuObject(context);
    SettingsMenuObject(context);
    LanguageMenuObject(context);
    RateMenuObject(context);
    // The coin counter stays in view over the menus' backdrops.
    if (GameObject* counter = parts.coinInventory ? parts.coinInventory->gameObject() : nullptr) {
        // Later siblings are drawn over earlier ones, and the menus were added after the counter.
        // Moving it to the last index, 7 of eight children, has to follow the last menu's layout.
        counter->SetSiblingIndex(canvas.Children().size() - 1);
    }
    if (setup.startOnWelcome) {
        // The first menu is set directly, without a transition. When the setup does not ask for
        // the welcome menu, currentMenu is left as it was.
        parts.menus->currentMenu = parts.welcomeMenu.Get();
    }
}

// The main, rating and welcome menus are used without a check, so ScreenMenus must have run. The
// current level, theme selector and level starter are copied from parts now and must be filled in
// by then.
void WireScreens(GameScene& parts, const UiStyle& style) {
    parts.mainMenu->currentLevel = parts.currentLevel;
    parts.rateMenu->currentLevel = parts.currentLevel;
    // Only this kind of customizer takes a theme selector; with another kind, or none, the cast
    // gives null and the step is skipped.
    if (auto* customizer = dynamic_cast<Game::UI::Main::GameLevelButtonCustomizer*>(
            parts.mainMenu->levelButtonInstantiator->customizer.Get())) {
        customizer->themeSelector = parts.themeSelector;
    }
    // The callbacks capture this copy by value rather than parts, so they do not depend on the
    // parts reference after this function returns.
    const Engine::Ref<Game::Levels::LevelStarter> starter = parts.levelStarter;
    parts.welcomeMenu->activateTutorialPointer = [starter] { starter->ActivateTutorialPointer(); };
    parts.mainMenu->startOrResumeLevel = [starter](const Tolvik::Levels::Core::LevelId& id) {
        starter->StartOrResumeLevel(id);
    };
    parts.rateMenu->changeToNextLevel = [starter] { starter->ChangeToNextLevel(); };

    // The ways from play to the main menu: each refreshes it for the level then current.
    const auto toMainMenu = [main = parts.mainMenu, menus = parts.menus] {
        // The refresh comes before the transition, so the menu is already up to date when it
        // starts to appear.
        main->RefreshForCurrentLevel();
        menus->Transition(*main);
    };
    if (parts.gameMenu) {
        parts.gameMenu->mainMenuClicked = toMainMenu;
    }
    // These menus are found by searching the canvas instead of through parts, so a scene may hold
    // none or several of each, and every one found is wired.
    Engine::GameObject& canvas = *parts.menus->gameObject();
    for (auto* menu : canvas.GetComponentsInChildren<Game::UI::Proceed::PackUnlockedMenu>(true)) {
        menu->openMainMenu = toMainMenu;
    }
    for (auto* menu :
         canvas.GetComponentsInChildren<Game::UI::PackCompleted::PackCompletedMenu>(true)) {
        menu->openMainMenu = toMainMenu;
    }
    // The daily puzzle from the main menu; its Continue goes back to the packs' level in play,
    // its home button and the back key home to the main menu as in the packs.
    if (DailyGame* daily = parts.dailyGame.Get()) {
        daily->leftHome = toMainMenu;
        // The slot is looked up by its path under the main menu, "Round Buttons/Daily Slot". If a
        // layout has no such slot, the entry is left out, but the way home set above still works.
        if (GameObject* slot =
                parts.mainMenu->gameObject()->Find(std::string("Round Buttons/") + DAILY_SLOT)) {
            AddDailyEntry(*slot, style, *daily, {0.5f, 0.5f});
        }
    }
    // After a listed level the rating request comes in place of the next level.
    for (auto* menu : canvas.GetComponentsInChildren<Game::UI::Proceed::ProceedMenu>(true)) {
        menu->showRatingInstead = [rate = parts.rateMenu,
                                   menus = parts.menus](const Tolvik::Levels::Core::LevelId& l) {
            // The answer tells the proceed menu who goes on: false means nothing was started here,
            // true means the transition to the rating menu is already under way.
            if (!rate->ShouldBeDisplayed(l)) {
                return false;
            }
            menus->Transition(*rate);
            return true;
        };
    }
}

bool ShowScreen(const GameScene& parts, const std::string& name) {
    Tolvik::UI::Core::Menus& menus = *parts.menus;
    if (name == "welcome") {
        menus.Transition(*parts.welcomeMenu);
    } else if (name == "main-menu" || name == "settings" || name == "language") {
        parts.mainMenu->RefreshForCurrentLevel();
        menus.Transition(*parts.mainMenu);
        // The transitions build on each other: "settings" makes two, main menu then settings, and
        // "language" makes three, with the language menu last.
        if (name != "main-menu") {
            menus.Transition(*parts.settingsMenu);
        }
        if (name == "language") {
            menus.Transition(*parts.languageMenu);
        }
    } else if (name == "rate") {
        menus.Transition(*parts.rateMenu);
    } else {
        // An unknown name gets here before any refresh or transition, so the open menu is
        // unchanged.
        return false;
    }
    return true;
}

}  // namespace App
