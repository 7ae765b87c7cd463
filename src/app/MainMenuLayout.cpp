// The main menu's scene description: the title, the pack buttons, the level selector of the
// selected pack in pages, Continue, and the round buttons for settings, rating and the social
// pages. On a tall screen it is one column; on a wide one the packs stand left of the levels.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenLayouts.h"
#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "foundation/EditorCurve.h"
#include "foundation/ScaleAnimation.h"
#include "localization/TextAssets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "presentation/GameFx.h"
#include "progress/Progress.h"
#include "services/DestroyIfFlagSet.h"
#include "services/External.h"
#include "ui/AssetText.h"
#include "ui/CenterChildren.h"
#include "ui/CoinAction.h"
#include "ui/DynamicScroll.h"
#include "ui/Expenditure.h"
#include "ui/GameLevelButtonCustomizer.h"
#include "ui/ItemLayout.h"
#include "ui/LevelButton.h"
#include "ui/LevelButtonInstantiator.h"
#include "ui/LevelPackButton.h"
#include "ui/LevelPager.h"
#include "ui/MainMenu.h"
#include "ui/MenuKeyboardFocus.h"
#include "ui/PackTitle.h"
#include "ui/ProgressBar.h"
#include "ui/SocialMediaMenu.h"
#include "ui/StaticTemplateText.h"
#include "ui/TransitionButton.h"

namespace App {

namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Game::UI::Main::MainMenu;
using Tolvik::Levels::Core::LevelState;
using Tolvik::Levels::Selector::LevelButton;

// Calls a handler of the main menu while it exists.
template <class Handler>
void OnClick(Engine::Button& button, MainMenu& menu, Handler handler) {
    // Inside the handler `menu` is the Ref, not the reference passed in, so a click after the menu
    // is gone finds nothing and does nothing. The handler must be a member function of MainMenu
    // that takes no arguments.
    button.onClick.Add([menu = Engine::Ref<MainMenu>(&menu), handler] {
        if (MainMenu* live = menu.Get()) {
            (live->*handler)();
        }
    });
}

// A badge that goes, shrinking, once its flag is set; gone at once when it already is.
template <class Condition>
void Badge(GameObject& badge, const ScreenContext& context) {
    // The scale runs backwards, from 1 to 0 over 0.3 seconds, once; the end action then destroys
    // the whole badge object, not just this component.
    auto* exit = badge.AddComponent<Tolvik::Animation::ScaleAnimation>();
    exit->loops = 1;
    exit->duration = 0.3f;
    exit->zeroValue = 1.0f;
    exit->oneValue = 0.0f;
    // It has to wait: an animation active from the start would shrink and destroy the badge before
    // its flag was set.
    exit->initialState = Tolvik::Animation::LoopableAnimation::State::INACTIVE;
    exit->endAction = Tolvik::Animation::AnimationEndAction::DESTROY_GAME_OBJECT;
    // Condition can be any component type with a `progress` member; it has to sit on the same
    // object as the animation.
    badge.AddComponent<Condition>()->progress = context.parts.progress;
}

// One pack button: its disc with the number, the ring when selected, the lock and the stars
// still needed, the progress bar or the completed star, and the new banner.
void PackButton(const ScreenContext& context, GameObject& cell, MainMenu& menu,
                const Game::Assets::LevelPack& pack) {
    const UiStyle& style = context.style;
    constexpr float DISC = 150.0f;
    GameObject& object =
        Ui::Placed(cell, "Pack " + std::to_string(pack.number), {0.5f, 0.5f}, {200.0f, 240.0f});
    // The ring is 28 units wider than the disc, and the disc hangs 14 lower, half of that, so the
    // two share a centre and a rim of 14 units shows all round. A radius of half the width makes
    // both panels circles. Change the 28 and the 14 together.
    GameObject& ring =
        Ui::Placed(object, "Ring", {0.5f, 1.0f}, {DISC + 28.0f, DISC + 28.0f}, {0.0f, 0.0f});
    // Decoration must not catch the pointer; the disc's own image stays the target of the click.
    // The lock and the bar are switched off in the same way.
    Ui::Panel(ring, style.Color("textOnDark"), (DISC + 28.0f) * 0.5f).raycastTarget = false;
    GameObject& disc = Ui::Placed(object, "Circle", {0.5f, 1.0f}, {DISC, DISC}, {0.0f, -14.0f});
    Engine::Image& circle = Ui::Panel(disc, style.Color("locked"), DISC * 0.5f);
    Engine::Text& number = Ui::Label(Ui::Stretched(disc, "Number"), style, "", style.titleSize,
                                     style.Color("textOnDark"));
    number.fontStyle = Engine::FontStyle::BOLD;
    GameObject& lock = Ui::Placed(disc, "Lock", {1.0f, 0.0f}, {58.0f, 58.0f}, {8.0f, -4.0f});
    Ui::Panel(lock, style.Color("panelDark"), 29.0f).raycastTarget = false;
    Ui::Icon(Ui::Stretched(lock, "Icon", glm::vec4(12.0f)), Sprites::LOCK,
             style.Color("textOnDark"));

    // Below the disc: the stars still needed, the bar, or the completed star.
    GameObject& criteria =
        Ui::Placed(object, "Unlock Criteria", {0.5f, 0.0f}, {200.0f, 60.0f}, {0.0f, 6.0f});
    GameObject& starObject = Ui::Placed(criteria, "Star", {0.5f, 0.5f}, {44.0f, 44.0f});
    Engine::Image& star = Ui::Icon(starObject, Sprites::STAR);
    // Left-aligned from its pivot, as the centring of the pair measures it.
    Engine::Text& needed = Ui::Label(
        Ui::Placed(criteria, "Stars", {0.5f, 0.5f}, {150.0f, 56.0f}, {30.0f, 0.0f}, {0.0f, 0.5f}),
        style, "", style.captionSize, style.Color("textOnDark"), TextAnchor::MIDDLE_LEFT);
    needed.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;
    // The width of the count changes with its digits, so no fixed offset could keep star and
    // number centred as a pair. The component measures both and places them, star first.
    auto* centre = criteria.AddComponent<Tolvik::UI::Positioning::CenterChildren>();
    centre->children = {&star, &needed};

    GameObject& bar = Ui::Placed(object, "Progress", {0.5f, 0.0f}, {150.0f, 18.0f}, {0.0f, 26.0f});
    Ui::Panel(bar, style.Color("panelDark"), 9.0f).raycastTarget = false;
    GameObject& fill = Ui::Region(bar, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f});
    // With the pivot on the left edge, a fill that is scaled or resized about it keeps its left
    // end in place.
    Ui::Rect(fill).pivot = {0.0f, 0.5f};
    Ui::Panel(fill, style.Color("star"), 9.0f).raycastTarget = false;
    auto* progressBar = bar.AddComponent<Tolvik::UI::State::ProgressBar>();
    progressBar->fill = &fill;
    // Limits for a pack that is begun but not finished: on this bar of 150 units the fill shows at
    // least 12 units and at most 138, so it looks neither empty nor full.
    progressBar->minimumIfGtZero = 0.08f;
    progressBar->maximumIfLtOne = 0.92f;

    GameObject& done = Ui::Placed(object, "Completed", {0.5f, 0.0f}, {56.0f, 56.0f}, {0.0f, 8.0f});
    Ui::Icon(done, Sprites::STAR);

    GameObject& banner = Ui::Placed(object, "New", {1.0f, 1.0f}, {96.0f, 96.0f}, {6.0f, 8.0f});
    Ui::Icon(banner, Sprites::NEW_BADGE);
    Engine::Text& word = Ui::FittedLabel(Ui::Stretched(banner, "Word", glm::vec4(14.0f)), style, "",
                                         style.smallSize, 12, style.Color("textOnDark"));
    word.fontStyle = Engine::FontStyle::BOLD;
    context.Say(word, "packs.newBadge");

    auto* button = object.AddComponent<Engine::Button>();
    button->targetGraphic = &circle;
    Ui::Tint(*button, style);
    // A locked pack keeps its own grey; the disabled tint would wash it out.
    button->colors.disabledColor = Engine::Color(1.0f);
    context.Click(*button);
    // The unlock criteria, the progress bar and the completed star were all built on the same spot
    // at the bottom centre. The pack button receives all three because their visibility depends on
    // the pack's state; shown together they would overlap.
    auto* packButton = object.AddComponent<Game::UI::Main::LevelPackButton>();
    packButton->levelPack = pack;
    packButton->mainMenu = &menu;
    packButton->circle = &circle;
    packButton->ring = &ring;
    packButton->numberText = &number;
    packButton->lockedIcon = &lock;
    packButton->unlockCriteria = &criteria;
    packButton->unlockCriteriaText = &needed;
    packButton->newBanner = &banner;
    packButton->progressBar = progressBar;
    packButton->completedStar = &done;
    // Multiplying by 0.6 darkens the three colour channels, while the factor of 1 leaves the
    // opacity as it is.
    packButton->lockedBackgroundColor =
        style.Color("locked") * Engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
    packButton->lockedTextColor = style.Color("textMuted");
    packButton->unlockedTextColor = style.Color("textOnDark");
    button->onClick.Add([pack = Engine::Ref<Game::UI::Main::LevelPackButton>(packButton)] {
        if (pack) {
            pack->Clicked();
        }
    });
}

// The packs in rows of four.
void Packs(const ScreenContext& context, GameObject& menu, MainMenu& mainMenu) {
    const UiStyle& style = context.style;
    GameObject& area =
        Ui::Responsive(menu, "Packs", {0.0f, 0.6f}, {1.0f, 0.915f}, {0.0f, 0.33f}, {0.5f, 0.86f});
    GameObject& heading = Ui::Region(area, "Heading", {0.0f, 1.0f}, {1.0f, 1.0f});
    // Both anchors lie on the top edge, so the width is the area's less 80, that is 40 free on
    // each side, and the height is 60. The grid below is inset by 70, which leaves a gap of 10
    // under the heading.
    Ui::Rect(heading).sizeDelta = {-80.0f, 60.0f};
    Ui::Rect(heading).pivot = {0.5f, 1.0f};
    context.Say(Ui::FittedLabel(heading, style, "", style.headingSize, style.captionSize,
                                style.Color("textMuted"), TextAnchor::MIDDLE_LEFT),
                "main.packs");
    GameObject& grid = Ui::Stretched(area, "Grid", {24.0f, 70.0f, 24.0f, 0.0f});
    mainMenu.levelPackButtonsParent = &grid;
    const auto& packs = context.setup.progressConfiguration.levelPacks;
    constexpr int COLS = 4;
    // Rounds up: eight packs give 11 / 4 = 2 rows, nine give 12 / 4 = 3. With no packs the
    // quotient 0 is raised to 1 and the loop makes no cells.
    const int rows = std::max(1, (static_cast<int>(packs.size()) + COLS - 1) / COLS);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const int col = static_cast<int>(i) % COLS;
        const int row = static_cast<int>(i) / COLS;
        const float w = 1.0f / COLS;
        const float h = 1.0f / static_cast<float>(rows);
        // Cells fill from left to right, starting with the top row. With eight packs the sixth,
        // index 5, is column 1 of row 1 and gets x from 0.25 to 0.5 and y from 0 to 0.5.
        GameObject& cell =
            Ui::Region(grid, "Cell " + std::to_string(i + 1),
                       {w * static_cast<float>(col), 1.0f - h * static_cast<float>(row + 1)},
                       {w * static_cast<float>(col + 1), 1.0f - h * static_cast<float>(row)});
        PackButton(context, cell, mainMenu, packs[i]);
    }
}

// A level button of one state, made by the level selector as it scrolls into view.
Engine::Template LevelButtonTemplate(const ScreenContext& context, LevelState state) {
    // The template's function runs later, whenever a button is made, so it must not lean on the
    // context. What it needs is copied into locals first, the style into a shared object that all
    // buttons of this template use, and [=] captures those.
    const auto style = std::make_shared<const UiStyle>(context.style);
    const float size = context.config.levelButtonSize;
    // Taken at this moment, as are the price and the sounds: a part assigned to the scene's
    // handles after this call would not reach the buttons.
    const Engine::Ref<Game::Coins::Expenditure> expenditure = context.parts.expenditure;
    const auto cost = context.setup.economy.unlockLevelEarlyPrice;
    const auto sounds = context.parts.fx;
    // Indexed by the state's number, so the names must stand in the order of the LevelState
    // enumerators, and a new state needs a name here.
    const char* names[] = {"Completed Level", "Unlocked Level", "Unlockable Level", "Locked Level"};
    return Engine::Template(names[static_cast<int>(state)], [=](GameObject& root) {
        Engine::RectTransform& rect = Ui::Rect(root);
        // Anchored to the left middle of the parent, but with the pivot in its own centre, so the
        // button's position means its centre.
        rect.Pin({0.0f, 0.5f}, {size, size}, {0.0f, 0.0f});
        rect.pivot = {0.5f, 0.5f};
        Engine::Image& face = Ui::Panel(root, Engine::Color(1.0f), style->buttonRadius);
        // The negative inset makes the edge reach 9 units beyond the face on every side. It starts
        // disabled, as the star does below, so a fresh button shows neither.
        GameObject& edgeObject = Ui::Stretched(root, "Edge", glm::vec4(-9.0f));
        Engine::Image& edge = Ui::Frame(edgeObject, Engine::Color(1.0f));
        edge.sprite = Sprites::OUTLINE;
        edge.raycastTarget = false;
        edge.enabled = false;
        GameObject& starObject =
            Ui::Placed(root, "Star", {1.0f, 1.0f}, {58.0f, 58.0f}, {14.0f, 14.0f});
        Engine::Image& star = Ui::Icon(starObject, Sprites::STAR);
        star.enabled = false;

        auto* button = root.AddComponent<Engine::Button>();
        button->targetGraphic = &face;
        Ui::Tint(*button, *style);
        auto* level = root.AddComponent<LevelButton>();
        // The list is ordered: the edge is entry 0 and the star entry 1. Code that picks a
        // decoration by its index depends on this.
        level->orderedDecorations = {&edge, &star};

        if (state == LevelState::UNLOCKABLE) {
            // Open early for coins: a lock over the price, no number.
            Ui::Icon(Ui::Placed(root, "Lock", {0.5f, 1.0f}, {60.0f, 60.0f}, {0.0f, -22.0f}),
                     Sprites::LOCK, style->Color("textOnDark"));
            GameObject& price =
                Ui::Placed(root, "Price", {0.5f, 0.0f}, {size - 20.0f, 62.0f}, {0.0f, 18.0f});
            Engine::Image& coin =
                Ui::Icon(Ui::Placed(price, "Coin", {0.5f, 0.5f}, {44.0f, 44.0f}), Sprites::COIN);
            Engine::Text& amount = Ui::Label(
                Ui::Placed(price, "Amount", {0.5f, 0.5f}, {100.0f, 56.0f}, {28.0f, 0.0f},
                           {0.0f, 0.5f}),
                *style, "", style->captionSize, style->Color("star"), TextAnchor::MIDDLE_LEFT);
            amount.fontStyle = Engine::FontStyle::BOLD;
            // The label and the coin action below use the same cost, so the price shown cannot
            // drift from the price asked.
            amount.gameObject()
                ->AddComponent<Tolvik::Assets::Texts::Components::AssetText>()
                ->asset = cost;
            root.Find("Price")->AddComponent<Tolvik::UI::Positioning::CenterChildren>()->children =
                {&coin, &amount};
            auto* coins = root.AddComponent<Game::Coins::CoinAction>();
            coins->expenditure = expenditure;
            coins->cost = cost;
            // Without the sound component the sounds' plain names stand in, so the template also
            // works in a scene that has none.
            coins->successSound = sounds ? sounds->coinSpend : "coinSpend";
            coins->failSound = sounds ? sounds->refused : "refused";
            // Opening the level is the coin action's business here: LevelClicked is in its action
            // list rather than on the button.
            coins->action.push_back([level = Engine::Ref<LevelButton>(level)] {
                if (level) {
                    level->LevelClicked();
                }
            });
            button->onClick.Add(coins->ClickListener());
            // Leaving now keeps the ordinary click handler at the end off this button. With both
            // attached, a click would reach LevelClicked without going through the coin action.
            return;
        }
        // Only an unlocked level gets the dark number; completed and locked ones use the light
        // text colour. An unlockable one has already returned and has no Number child.
        const bool darkNumber = state == LevelState::UNLOCKED;
        Engine::Text& number =
            Ui::Label(Ui::Stretched(root, "Number"), *style, "", style->titleSize,
                      style->Color(darkNumber ? "text" : "textOnDark"));
        number.fontStyle = Engine::FontStyle::BOLD;
        if (state == LevelState::LOCKED) {
            Ui::Icon(Ui::Placed(root, "Lock", {1.0f, 0.0f}, {46.0f, 46.0f}, {-10.0f, 10.0f}),
                     Sprites::LOCK, style->Color("textMuted"));
        }
        button->onClick.Add([level = Engine::Ref<LevelButton>(level)] {
            if (level) {
                level->LevelClicked();
            }
        });
    });
}

// The level selector: the selected pack's name, its levels in pages, arrows and dots.
void Levels(const ScreenContext& context, GameObject& menu, MainMenu& mainMenu) {
    const UiStyle& style = context.style;
    const ScreensConfiguration& config = context.config;
    GameObject& area =
        Ui::Responsive(menu, "Levels", {0.0f, 0.2f}, {1.0f, 0.6f}, {0.5f, 0.06f}, {1.0f, 0.84f});

    GameObject& title = Ui::Region(area, "Pack Name", {0.0f, 1.0f}, {1.0f, 1.0f});
    Ui::Rect(title).sizeDelta = {-80.0f, 80.0f};
    Ui::Rect(title).pivot = {0.5f, 1.0f};
    Engine::Text& name = Ui::FittedLabel(title, style, "", style.headingSize, style.captionSize,
                                         style.Color("textOnDark"));
    name.fontStyle = Engine::FontStyle::BOLD;
    const Tolvik::Assets::Texts::Core::TextAssets& texts = context.texts;
    std::vector<std::shared_ptr<const Tolvik::Assets::Core::StringableAsset>> packNames;
    // Runs at least once even when no packs are configured, because packNames.front() below needs
    // an entry. Names are stored from index 0, so pack 1 is entry 0.
    for (std::size_t i = 1;
         i <= std::max<std::size_t>(1, context.setup.progressConfiguration.levelPacks.size());
         ++i) {
        const std::string key = "packs.pack" + std::to_string(i);
        // A pack without a text of its own falls back to the general title. When the texts hold no
        // keys at all, the pack's own key is still asked for, so the label can show which pack it
        // means.
        packNames.push_back(texts.Keys().empty() || texts.Has(key)
                                ? context.Text(key)
                                : context.Text("packs.packTitle"));
    }
    context.Say(name, packNames.front());
    auto* packTitle = title.AddComponent<Game::UI::Main::PackTitle>();
    packTitle->mainMenu = &mainMenu;
    packTitle->names = packNames;

    // The viewport is exactly as tall as the rows need plus 20 units, so a change to selectorRows
    // or levelSpacingY resizes it as well.
    const float gridHeight = config.levelSpacingY * static_cast<float>(config.selectorRows) + 20.0f;
    // One page wide whatever the window's shape, so that the neighbouring pages stay out of view
    // until the player turns to them.
    constexpr float PAGE_WIDTH = 1000.0f;
    GameObject& selector = Ui::Region(area, "Selector", {0.5f, 0.5f}, {0.5f, 0.5f});
    Ui::Rect(selector).sizeDelta = {PAGE_WIDTH, gridHeight};
    Ui::Rect(selector).anchoredPosition = {0.0f, 10.0f};
    Engine::ScrollView& view = Ui::ScrollArea(selector, false, 0.0f);
    view.movementType = Engine::ScrollView::MovementType::ELASTIC;
    view.inertia = true;
    GameObject& content = *view.content->gameObject();
    auto* layout = selector.AddComponent<Tolvik::UI::Scroll::HorizontalGroupItemLayout>();
    layout->groupRows = config.selectorRows;
    layout->groupCols = config.selectorColumns;
    layout->itemSpacingX = config.levelSpacingX;
    layout->itemSpacingY = config.levelSpacingY;
    // Has to equal the selector's width set above: a group then starts one full view after the one
    // before, the third at 2000 units. A smaller value would let the next page's first buttons
    // show at the side.
    layout->groupSpacingX = PAGE_WIDTH;

    // The templates build white faces and leave the edge disabled; the colours for the level
    // states come from the configuration through this component. It is made before the
    // instantiator, which needs the pointer.
    auto* customizer = selector.AddComponent<Game::UI::Main::GameLevelButtonCustomizer>();
    customizer->expenditure = context.parts.expenditure;
    customizer->completedBackgroundColorMultiplier = config.completedBackgroundMultiplier;
    customizer->unlockedBackgroundColor = config.unlockedBackground;
    customizer->unlockedEdgeColorMultiplier = config.unlockedEdgeMultiplier;
    customizer->lockedBackgroundColor = config.lockedBackground;
    customizer->lockedTextColor = config.lockedText;
    customizer->unlockableBackgroundColor = config.unlockableBackground;
    customizer->currentEdgeColor = config.currentEdge;
    customizer->pressedBackgroundColor = config.pressedBackground;
    customizer->pressedBackgroundColorIntensity = config.pressedBackgroundIntensity;

    auto* instantiator = selector.AddComponent<Tolvik::Levels::Selector::LevelButtonInstantiator>();
    instantiator->parent = &content;
    // Read once, as a plain pointer, so the progress must already be among the scene's handles
    // when the menu is built.
    instantiator->progress = context.parts.progress.Get();
    instantiator->callbackMenu = &mainMenu;
    instantiator->customizer = customizer;
    // One template for each of the four states; a state left out of this list would have no button
    // to be made from.
    for (const LevelState state : {LevelState::COMPLETED, LevelState::UNLOCKED,
                                   LevelState::UNLOCKABLE, LevelState::LOCKED}) {
        instantiator->levelStateTemplates.push_back({state, LevelButtonTemplate(context, state)});
    }

    // Comes last of the group because it ties the others together: the view it follows, the layout
    // that says where an item lies and the instantiator that makes the button for it.
    auto* scroll = selector.AddComponent<Tolvik::UI::Scroll::DynamicScroll>();
    scroll->scrollView = &view;
    scroll->content = view.content;
    scroll->itemLayout = layout;
    scroll->instantiator = instantiator;
    scroll->visibilityMargin = config.visibilityMargin;
    scroll->movementThreshold = config.movementThreshold;

    // Another pack's levels come in with a small bounce.
    auto* bounce = selector.AddComponent<Tolvik::Animation::ScaleAnimation>();
    bounce->loops = 1;
    bounce->duration = 0.3f;
    bounce->applyToZ = false;
    // As zeroValue is 0 and oneValue is 1, the curve's values are the scale itself: it starts at
    // 0.9, passes 1.03 at 60% of the time, which is 0.18 seconds, and settles at 1.
    bounce->curve = Tolvik::Data::Curves::Core::EditorCurve(
        {{0.0f, 0.9f, 0.0f, 1.2f}, {0.6f, 1.03f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    bounce->zeroValue = 0.0f;
    bounce->oneValue = 1.0f;
    // Off until wanted; the main menu gets the pointer below, so that it can play the bounce when
    // the levels change.
    bounce->enabled = false;

    // Under the pages: the arrows either side of the dots.
    GameObject& pagerRow = Ui::Region(area, "Pages", {0.0f, 0.0f}, {1.0f, 0.0f});
    Ui::Rect(pagerRow).sizeDelta = {-80.0f, 130.0f};
    Ui::Rect(pagerRow).pivot = {0.5f, 0.0f};
    Engine::Button& previous = Ui::RoundButton(pagerRow, "Previous Page", style, Sprites::ARROW,
                                               {0.5f, 0.5f}, {-260.0f, 0.0f}, "panelDark", 120.0f);
    // Both arrows use one sprite, turned half round for the previous page. Only the icon is
    // turned, and a button without a child of that name is left as it is.
    if (GameObject* icon = previous.gameObject()->Find("Icon")) {
        icon->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
    Engine::Button& next = Ui::RoundButton(pagerRow, "Next Page", style, Sprites::ARROW,
                                           {0.5f, 0.5f}, {260.0f, 0.0f}, "panelDark", 120.0f);
    context.Click(previous);
    context.Click(next);
    auto* pager = selector.AddComponent<Game::UI::Main::LevelPager>();
    pager->scroll = scroll;
    pager->layout = layout;
    pager->view = &view;
    pager->previousButton = &previous;
    pager->nextButton = &next;
    pager->slideSeconds = config.pageSlideSeconds;
    pager->currentDotColor = style.Color("star");
    pager->otherDotColor = style.Color("textOnDark") * Engine::Color(1.0f, 1.0f, 1.0f, 0.3f);
    constexpr int DOTS = 4;
    // The offsets are centred on the row: (i - 1.5) * 52 gives -78, -26, 26 and 78. The division
    // uses 2.0f because whole numbers would give 1 and push the dots to the right. The arrows at
    // -260 and 260 leave room for these four; more dots need that checked again.
    for (int i = 0; i < DOTS; ++i) {
        GameObject& dot =
            Ui::Placed(pagerRow, "Dot " + std::to_string(i + 1), {0.5f, 0.5f}, {26.0f, 26.0f},
                       {(static_cast<float>(i) - (DOTS - 1) / 2.0f) * 52.0f, 0.0f});
        Engine::Image& image = Ui::Panel(dot, style.Color("textOnDark"), 13.0f);
        image.raycastTarget = false;
        pager->dots.emplace_back(&image);
    }
    // The keyboard focus is optional. When the scene has one, it must be among the handles before
    // this menu is built, or the pager is not added to its list.
    if (context.parts.menuFocus) {
        context.parts.menuFocus->pagers.emplace_back(pager);
    }

    mainMenu.levelButtonInstantiator = instantiator;
    mainMenu.levelSelector = scroll;
    mainMenu.levelSelectorAnimation = bounce;
}

// Continue, and the round buttons: settings, rating, the social pages (when the game has any),
// and room for one more.
void Buttons(const ScreenContext& context, GameObject& menu, MainMenu& mainMenu) {
    const UiStyle& style = context.style;
    GameObject& resumeArea =
        Ui::Responsive(menu, "Continue", {0.0f, 0.115f}, {1.0f, 0.2f}, {0.0f, 0.2f}, {0.5f, 0.33f});
    Engine::Button& resume =
        Ui::TextButton(resumeArea, "Continue", style, "", {0.5f, 0.5f}, {560.0f, 140.0f});
    context.Say(ScreenContext::Prominent(resume, style), "main.resume");
    context.Click(resume);
    resume.gameObject()->AddComponent<Tolvik::UI::Core::DefaultFocus>();
    OnClick(resume, mainMenu, &MainMenu::ResumeClicked);
    // Continue doubles as the menu's back button, so going back from here resumes play.
    mainMenu.optionalBackButton = &resume;

    // In a wide window the row is as tall as the daily's entry with its streak line.
    GameObject& row = Ui::Responsive(menu, "Round Buttons", {0.0f, 0.0f}, {1.0f, 0.115f},
                                     {0.0f, 0.0f}, {0.5f, 0.2f});
    // Used without a check, so the scene's External must exist before the main menu is built.
    // Which pages are available is decided here once, and the row's layout follows from it.
    const Tolvik::Externals::External& external = *context.parts.external;
    const bool social = external.AnySocialMediaAvailable();
    // The round buttons on the left; the daily puzzle's wide entry on the right, into its slot
    // once the daily game exists.
    constexpr float SPACING = 180.0f;
    // With social pages the round buttons stand at -390, -210 and -30 and the daily slot at 270;
    // without them at -330 and -150, with the slot at 250. The row is shifted to make room for the
    // third button.
    const float first = social ? -390.0f : -330.0f;
    const auto x = [&](int i) { return first + static_cast<float>(i) * SPACING; };

    Engine::Button& settings = Ui::RoundButton(row, "Settings", style, Sprites::SETTINGS,
                                               {0.5f, 0.5f}, {x(0), 0.0f}, "panelDark", 130.0f);
    context.Click(settings);
    OnClick(settings, mainMenu, &MainMenu::SettingsClicked);

    Engine::Button& rate = Ui::RoundButton(row, "Rate", style, Sprites::RATE, {0.5f, 0.5f},
                                           {x(1), 0.0f}, "panelDark", 130.0f);
    context.Click(rate);
    OnClick(rate, mainMenu, &MainMenu::RateClicked);
    GameObject& rateBadge =
        Ui::Placed(*rate.gameObject(), "Not Rated", {1.0f, 1.0f}, {46.0f, 46.0f}, {4.0f, 4.0f});
    Ui::Icon(rateBadge, Sprites::STAR);
    Badge<Tolvik::Externals::DestroyIfGameRated>(rateBadge, context);

    // A little smaller than its full size, so that in a wide window it clears Continue above.
    Ui::Placed(row, DAILY_SLOT, {0.5f, 0.5f}, {200.0f, 130.0f}, {social ? 270.0f : 250.0f, 0.0f})
        .transform()
        .SetLocalScale(glm::vec3(0.88f));

    auto* panel = row.AddComponent<Game::UI::Main::SocialMediaMenu>();
    // Handed over before the early return below, so the main menu has the panel even without
    // social pages; its list of buttons is then empty.
    mainMenu.socialMediaMenu = panel;
    if (!social) {
        return;
    }
    Engine::Button& toggle = Ui::RoundButton(row, "Social", style, Sprites::SOCIAL_CHAT,
                                             {0.5f, 0.5f}, {x(2), 0.0f}, "panelDark", 130.0f);
    context.Click(toggle);
    OnClick(toggle, mainMenu, &MainMenu::SocialMediaClicked);
    // The first visit's reward, until a page has been visited.
    GameObject& reward =
        Ui::Placed(*toggle.gameObject(), "Reward", {1.0f, 1.0f}, {110.0f, 50.0f}, {30.0f, 14.0f});
    Ui::Panel(reward, style.Color("danger"), 25.0f).raycastTarget = false;
    Engine::Text& amount = Ui::Label(Ui::Stretched(reward, "Amount"), style, "", style.captionSize,
                                     style.Color("textOnDark"));
    amount.fontStyle = Engine::FontStyle::BOLD;
    auto* rewardText =
        amount.gameObject()->AddComponent<Tolvik::Assets::Texts::Components::StaticTemplateText>();
    rewardText->templateText = "+{0}";
    // The same figure as the main menu's rewardAmount, so the badge promises what the menu is
    // given to pay.
    rewardText->values = {context.setup.economy.socialPageReward};
    Badge<Tolvik::Externals::DestroyIfSocialMediaPageVisited>(reward, context);

    // The networks' buttons rise out of the social button, one above the other.
    struct Network {
        std::size_t index;
        const char* name;
        const char* sprite;
        void (MainMenu::*handler)();
    };
    const Network networks[] = {
        {Tolvik::Externals::External::FACEBOOK, "Social Page 1", Sprites::SOCIAL_CHAT,
         &MainMenu::FacebookClicked},
        {Tolvik::Externals::External::INSTAGRAM, "Social Page 2", Sprites::SOCIAL_CAMERA,
         &MainMenu::InstagramClicked},
        {Tolvik::Externals::External::TWITTER, "Social Page 3", Sprites::SOCIAL_VIDEO,
         &MainMenu::TwitterClicked},
    };
    int shown = 0;
    for (const Network& network : networks) {
        if (!external.IsSocialMediaAvailable(network.index)) {
            continue;
        }
        // Counts only the pages that are available, so no gap is left: with the first and the
        // third available, they rise to 150 and 300.
        ++shown;
        const float rise = 150.0f * static_cast<float>(shown);
        Engine::Button& page = Ui::RoundButton(row, network.name, style, network.sprite,
                                               {0.5f, 0.5f}, {x(2), rise}, "secondary", 120.0f);
        context.Click(page);
        OnClick(page, mainMenu, network.handler);
        auto* fold = page.gameObject()->AddComponent<Tolvik::UI::State::TransitionButton>();
        // Begins folded away; the page buttons appear when the panel opens them.
        fold->isEnabled = false;
        Tolvik::UI::Core::TransformationDefinition grow;
        grow.type = Tolvik::UI::Core::TransformationType::SCALE;
        grow.applyToZ = false;
        grow.zeroValue = 0.0f;
        grow.oneValue = 1.0f;
        grow.curve = {Tolvik::Data::Curves::Core::EditorCurve::EaseInOut(0, 0, 1, 1), 0.0f, 0.2f,
                      0.0f};
        Tolvik::UI::Core::TransformationDefinition slide;
        slide.type = Tolvik::UI::Core::TransformationType::POSITION;
        slide.applyToX = false;
        // The button rests at its full rise, so an offset of -rise puts it back on the social
        // button: for the second page -300 against a resting height of 300. It grows from nothing
        // while it travels to offset 0.
        slide.zeroValue = -rise;
        slide.oneValue = 0.0f;
        // Sharing the curve keeps growing and rising in step.
        slide.curve = grow.curve;
        fold->transformationsDefinition.transformations = {grow, slide};
        panel->buttons.emplace_back(fold);
    }
}

}  // namespace

// Fills in the menu's collaborators first, then builds the sections, which set further fields of
// the same MainMenu. Progress, sounds, External, the expenditure and the coin counter are read
// from the scene's handles during this call, so they have to be assigned beforehand.
void MainMenuObject(const ScreenContext& context) {
    GameObject& menu = Ui::MenuRoot(context.canvas, "Main Menu");
    auto* mainMenu = menu.AddComponent<MainMenu>();
    Ui::Panel(menu, context.style.Color("backdrop"), 0.0f);
    GameScene& parts = context.parts;
    mainMenu->progress = parts.progress;
    mainMenu->fx = parts.fx;
    mainMenu->external = parts.external;
    mainMenu->analytics = parts.analytics;
    mainMenu->coinInventory = parts.coinInventory;
    mainMenu->rewardAmount = context.setup.economy.socialPageReward;

    // The areas meet edge to edge. Tall, from the bottom: round buttons to 0.115, Continue to 0.2,
    // levels to 0.6, packs to 0.915, then this header. Wide, in the left half: round buttons to
    // 0.2, Continue to 0.33, packs to 0.86, then the header. Moving one border means moving its
    // neighbour's too.
    GameObject& header =
        Ui::Responsive(menu, "Header", {0.0f, 0.915f}, {1.0f, 1.0f}, {0.0f, 0.86f}, {0.5f, 1.0f});
    Engine::Text& title =
        Ui::FittedLabel(Ui::Stretched(header, "Title", {50.0f, 20.0f, 340.0f, 10.0f}),
                        context.style, "", context.style.titleSize + 16, context.style.headingSize,
                        context.style.Color("textOnDark"), TextAnchor::MIDDLE_LEFT);
    title.fontStyle = Engine::FontStyle::BOLD;
    context.Say(title, "main.title");

    Packs(context, menu, *mainMenu);
    Levels(context, menu, *mainMenu);
    Buttons(context, menu, *mainMenu);
    // Published only now, so the section builders cannot find the menu through the handles and
    // receive it as an argument instead.
    parts.mainMenu = mainMenu;
}

}  // namespace App
