// The in-game menu's scene description: what the player sees while a level is played.
#include "app/GameMenuLayout.h"

#include "app/MenuContext.h"
#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "foundation/DestroyConditionally.h"
#include "foundation/ScaleAnimation.h"
#include "foundation/TranslationAnimation.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "play/InputManager.h"
#include "play/LevelStarter.h"
#include "play/UndoManager.h"
#include "presentation/GameFx.h"
#include "progress/Progress.h"
#include "ui/CoinAction.h"
#include "ui/Counter.h"
#include "ui/DisableableButton.h"
#include "ui/GameMenu.h"
#include "ui/HintChoices.h"
#include "ui/HintPanel.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/MovesLeft.h"
#include "ui/RegenerationTimer.h"
#include "ui/TransitionButton.h"

namespace App::Layouts {

namespace {

using Engine::GameObject;
using Engine::KeyCode;
using Engine::Ref;
using Game::UI::Game::GameMenu;

// Also the gap between neighbouring buttons: restart is placed at 40 * 2 + 150 = 230 from the
// left, one margin past a 150-wide button that starts at 40.
constexpr float MARGIN = 40.0f;
constexpr float BUTTON = 150.0f;
// Size of one hint choice. Its height also gives the rounded ends of the pill and the step by
// which the free choice is stacked over the coin choice.
constexpr glm::vec2 CHOICE{500.0f, 150.0f};

// The arrow left of the hint button, pointing at it: it grows in, then bobs towards the button
// until it is removed, when it shrinks away.
Engine::Template AttentionArrowTemplate() {
    return Engine::Template("Attention Arrow", [](GameObject& root) {
        Engine::RectTransform& rect = Ui::Rect(root);
        // Pinned by its right middle to the left middle of its parent, 24 units clear of it, so
        // the arrow lies wholly outside the button and grows out of the end nearest to it.
        rect.Pin({0.0f, 0.5f}, {110.0f, 110.0f}, {-24.0f, 0.0f});
        rect.pivot = {1.0f, 0.5f};
        Ui::Icon(root, Sprites::ARROW, Engine::Color(1.0f, 0.86f, 0.3f, 1.0f));
        auto* grow = root.AddComponent<Tolvik::Animation::ScaleAnimation>();
        grow->loops = 1;
        grow->applyToZ = false;
        grow->zeroValue = 0.0f;
        grow->oneValue = 1.0f;
        grow->duration = 0.3f;
        // Each key is a time, a value and two tangents, with times as shares of the duration: at
        // 0.7 * 0.3 = 0.21 s the arrow overshoots to 1.1, then settles at full size.
        grow->curve = Tolvik::Data::Curves::Core::EditorCurve(
            {{0.0f, 0.0f, 0.0f, 2.4f}, {0.7f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        auto* bob = root.AddComponent<Tolvik::Animation::TranslationAnimation>();
        bob->applyToY = false;
        bob->applyToZ = false;
        // Relative, so the bob is an offset from the pinned place and not a position of its own.
        bob->relativeValues = true;
        bob->zeroValue = 0.0f;
        bob->oneValue = -28.0f;
        bob->duration = 0.9f;
        // The curve ends at the value it starts from, so the rounds join without a jump: the
        // offset runs from 0 to -28 at 0.45 s and is back at 0 at 0.9 s.
        bob->curve = Tolvik::Data::Curves::Core::EditorCurve(
            {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        auto* removal = root.AddComponent<Tolvik::Animation::RemoveAnimation>();
        removal->curve.curve = Tolvik::Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1);
        removal->curve.duration = 0.2f;
    });
}

// A choice of the hint panel: a pill that grows out above the hint button, hidden at first.
Tolvik::UI::State::TransitionButton& Choice(GameObject& parent, const std::string& name,
                                            const MenuContext& context, float y,
                                            const std::string& sprite) {
    // Anchor and pivot are both the bottom right corner, so the pill reaches up and to the left,
    // far past the 150-wide panel it hangs on; y is the height of its lower edge above the panel's
    // bottom.
    GameObject& object = Ui::Placed(parent, name, {1.0f, 0.0f}, CHOICE, {0.0f, y}, {1.0f, 0.0f});
    // A corner radius of half the height, 75, makes the ends full half circles.
    Engine::Image& face = Ui::Panel(object, context.style.Color("panel"), CHOICE.y * 0.5f);
    Ui::Icon(Ui::Placed(object, "Icon", {0.0f, 0.5f}, {96.0f, 96.0f}, {28.0f, 0.0f}), sprite,
             context.style.Color("secondary"));
    auto* button = object.AddComponent<Engine::Button>();
    button->targetGraphic = &face;
    Ui::Tint(*button, context.style);
    auto* showing = object.AddComponent<Tolvik::UI::State::TransitionButton>();
    // The pill starts switched off. The caller gets this switch back and hands it to HintChoices,
    // which is how the choice can be shown later.
    showing->isEnabled = false;
    GrowsInAndOut(*showing, context.look.hintButtonShowSeconds);
    return *showing;
}

// Besides filling in GameMenu, this publishes the moves counter in the shared parts, where the
// undo manager picks it up. The menus therefore have to be laid out before the level's controllers
// are made.
void TopBar(GameObject& menu, GameMenu& gameMenu, MenuContext& context) {
    const UiStyle& style = context.style;
    Engine::Button& home =
        IconButton(menu, "Main Menu", context, Sprites::HOME, {0.0f, 1.0f}, {MARGIN, -MARGIN});
    gameMenu.optionalBackButton = &home;
    // The listener holds a Ref and tests it at the moment of the click, so a click with no menu
    // behind it does nothing. The other button listeners in this menu follow the same pattern.
    home.onClick.Add([menuRef = Ref<GameMenu>(&gameMenu)] {
        if (menuRef) {
            menuRef->MainMenuClicked();
        }
    });

    // Tall enough for two short lines (the daily puzzle's name over its date), down to the moves.
    GameObject& title =
        Ui::Placed(menu, "Level Title", {0.5f, 1.0f}, {560.0f, 96.0f}, {0.0f, -MARGIN});
    TemplateLabel(title, context, "game.levelTitle", style.headingSize, 32,
                  style.Color("textOnDark"));
    // TemplateLabel has just put this component on the title, so the lookup has to stay after that
    // call.
    gameMenu.currentLevelText =
        title.GetComponent<Tolvik::Assets::Texts::Components::LocalizedTemplateText>();

    // The title spans 40 to 136 units below the top edge, so the plate, starting at 140, just
    // clears it. In landscape it goes to the left edge at 40 * 2 + 150 = 230 down, one margin
    // below the main-menu button.
    GameObject& moves =
        Ui::Placed(menu, "Moves", {0.5f, 1.0f}, {300.0f, 160.0f}, {0.0f, -MARGIN - 100.0f});
    // Beside a wide board there is room under the main-menu button; above it there may not be.
    InLandscape(moves, {0.0f, 1.0f}, {MARGIN, -MARGIN * 2 - BUTTON});
    Engine::Image& plate = Ui::Panel(moves, style.Color("panelDark"), style.panelRadius);
    plate.color.a = 0.85f;
    LocalizedLabel(Ui::Placed(moves, "Caption", {0.5f, 1.0f}, {270.0f, 50.0f}, {0.0f, -12.0f}),
                   context, "game.movesLeft", style.captionSize, 22, style.Color("textOnDark"));
    GameObject& number = Ui::Placed(moves, "Number", {0.5f, 0.0f}, {220.0f, 100.0f}, {0.0f, 6.0f});
    // The label starts empty, and the counter that goes with it is added to the same object below.
    Ui::Label(number, style, "", style.titleSize + 8, style.Color("star"));
    auto* counter = number.AddComponent<Game::UI::Game::MovesLeft>();
    counter->duration = context.look.movesLeftChangeSeconds;
    gameMenu.movesLeft = counter;
    context.parts.movesLeft = counter;
}

void BottomBar(GameObject& menu, GameMenu& gameMenu, MenuContext& context) {
    Engine::Button& undo =
        IconButton(menu, "Undo", context, Sprites::UNDO, {0.0f, 0.0f}, {MARGIN, MARGIN});
    auto* undoSwitch = undo.gameObject()->AddComponent<Tolvik::UI::State::DisableableButton>();
    // Undo and restart are both off at first, since there is no move to take back while the menu
    // is being built. GameMenu gets the switches, not the plain buttons, so that it can turn them
    // on.
    undoSwitch->isEnabled = false;
    gameMenu.undoButton = undoSwitch;
    Engine::Button& restart = IconButton(menu, "Restart", context, Sprites::RESTART, {0.0f, 0.0f},
                                         {MARGIN * 2 + BUTTON, MARGIN});
    auto* restartSwitch =
        restart.gameObject()->AddComponent<Tolvik::UI::State::DisableableButton>();
    restartSwitch->isEnabled = false;
    gameMenu.restartButton = restartSwitch;
    const Ref<GameMenu> menuRef(&gameMenu);
    undo.onClick.Add([menuRef] {
        if (menuRef) {
            menuRef->UndoClicked();
        }
    });
    restart.onClick.Add([menuRef] {
        if (menuRef) {
            menuRef->RestartClicked();
        }
    });
    // Keys are registered with the context together with the button they stand for. The context's
    // bindings are handed to the desktop shortcuts after the menus are laid out, so a binding has
    // to be made during the layout.
    context.Keys(gameMenu, undo, {KeyCode::Z, KeyCode::U, KeyCode::GAMEPAD_X});
    context.Keys(gameMenu, restart, {KeyCode::R, KeyCode::GAMEPAD_Y});
}

// Builds a small tree: the panel holds the hint button and the choices, and the choices hold a
// coin pill and a free pill. A click on the hint button or the free pill goes straight to
// GameMenu, while the coin pill goes through a CoinAction first. Links to parts that are made
// later are left to the callback at the end.
void Hints(GameObject& menu, GameMenu& gameMenu, MenuContext& context) {
    const UiStyle& style = context.style;
    const Ref<GameMenu> menuRef(&gameMenu);
    GameObject& panelObject =
        Ui::Placed(menu, "Hint Panel", {1.0f, 0.0f}, {BUTTON, BUTTON}, {-MARGIN, MARGIN});
    auto* panel = panelObject.AddComponent<Game::UI::Game::HintPanel>();
    panel->attentionArrowTemplate = AttentionArrowTemplate();
    panel->restartsBeforeFirstAttentionArrow = context.look.attentionArrowRestartsBeforeFirst;
    panel->attentionArrowFrequency = context.look.attentionArrowEveryRestarts;
    gameMenu.hintPanel = panel;

    Engine::Button& hint = IconButton(panelObject, "Hint", context, Sprites::HINT, {0.5f, 0.5f},
                                      {0.0f, 0.0f}, "secondary");
    auto* showing = hint.gameObject()->AddComponent<Tolvik::UI::State::TransitionButton>();
    showing->isEnabled = false;
    GrowsInAndOut(*showing, context.look.hintButtonShowSeconds);
    panel->hintButton = showing;
    hint.onClick.Add([menuRef] {
        if (menuRef) {
            menuRef->HintClicked();
        }
    });
    context.Keys(gameMenu, hint, {KeyCode::H});

    // Stretched over the whole panel, so the anchors of the pills inside it are the panel's own
    // corners.
    GameObject& choicesObject = Ui::Stretched(panelObject, "Hint Choices");
    auto* choices = choicesObject.AddComponent<Game::UI::Game::HintChoices>();
    choices->progress = context.parts.progress;
    panel->hintChoices = choices;

    // Bought with coins: the label over the price.
    auto& coinHint = Choice(choicesObject, "Coin Hint", context, BUTTON + 24.0f, Sprites::HINT);
    // The pill's lower edge is 150 + 24 = 174 above the panel's bottom, which leaves 24 units over
    // the hint button.
    GameObject& coinButton = *coinHint.gameObject();
    LocalizedLabel(Ui::Placed(coinButton, "Label", {0.0f, 1.0f}, {340.0f, 70.0f}, {140.0f, -12.0f}),
                   context, "hints.coinHint", style.bodySize, 28, style.Color("text"),
                   Engine::TextAnchor::MIDDLE_LEFT);
    // The price shown and the cost charged below are read from the same economy value; keep them
    // together, or the player pays something other than what the pill says.
    CoinAmount(Ui::Placed(coinButton, "Price", {0.0f, 0.0f}, {200.0f, 60.0f}, {150.0f, 12.0f}),
               context, context.setup.economy.coinHintPrice, style.captionSize,
               style.Color("text"));
    auto* coinAction = coinButton.AddComponent<Game::Coins::CoinAction>();
    coinAction->cost = context.setup.economy.coinHintPrice;
    coinAction->action = {[menuRef] {
        if (menuRef) {
            menuRef->CoinHintTriggered();
        }
    }};
    // The click runs the coin action and not the menu: the hint is the action's own callback, so
    // the payment stands between the two. Choice has already added the Button that is looked up
    // here.
    coinButton.GetComponent<Engine::Button>()->onClick.Add(coinAction->ClickListener());
    choices->coinButton = &coinHint;

    // Free: the label, the stock left as a badge, the countdown above while none is left.
    auto& freeHint = Choice(choicesObject, "Free Hint", context, BUTTON + 24.0f + CHOICE.y + 20.0f,
                            Sprites::FREE_HINT);
    // Stacked at 174 + 150 + 20 = 344, which is 20 units above the coin pill's upper edge at 324.
    GameObject& freeButton = *freeHint.gameObject();
    LocalizedLabel(Ui::Placed(freeButton, "Label", {0.0f, 0.5f}, {320.0f, 90.0f}, {140.0f, 0.0f}),
                   context, "hints.freeHint", style.bodySize, 28, style.Color("text"),
                   Engine::TextAnchor::MIDDLE_LEFT);
    // Sticks out 8 units past the pill's top right corner. The radius of 32 is half its size,
    // which makes it a circle.
    GameObject& badge = Ui::Placed(freeButton, "Left", {1.0f, 1.0f}, {64.0f, 64.0f}, {8.0f, 8.0f});
    Ui::Panel(badge, style.Color("secondary"), 32.0f);
    GameObject& badgeNumber = Ui::Stretched(badge, "Number");
    Ui::Label(badgeNumber, style, "", style.captionSize, style.Color("textOnDark"));
    // Without progress the counter is given no item.
    badgeNumber.AddComponent<Tolvik::UI::State::Counter>()->item =
        context.parts.progress ? context.parts.progress->VideoHints().get() : nullptr;
    // Of the two pills only this one gets the click sound, because the coin pill has success and
    // failure sounds of its own through its CoinAction.
    Engine::Button& freeClick = WithClickSound(*freeButton.GetComponent<Engine::Button>(), context);
    freeClick.onClick.Add([menuRef] {
        if (menuRef) {
            menuRef->VideoHintClicked();
        }
    });
    choices->videoButton = &freeHint;

    // The pivot is the bottom right corner while the anchor is the pill's top right, so the plate
    // stands on top of the pill, as wide as it and 16 units clear.
    GameObject& countdown = Ui::Placed(freeButton, "Countdown", {1.0f, 1.0f}, {CHOICE.x, 84.0f},
                                       {0.0f, 16.0f}, {1.0f, 0.0f});
    Engine::Image& back = Ui::Panel(countdown, style.Color("panelDark"), 24.0f);
    back.color.a = 0.9f;
    TemplateLabel(Ui::Stretched(countdown, "Text", {20.0f, 6.0f, 20.0f, 6.0f}), context,
                  "hints.freeHintCountdown", style.captionSize, 20, style.Color("textOnDark"));
    auto* timer = countdown.AddComponent<Tolvik::Items::RegenerationTimer>();
    timer->progress = context.parts.progress;
    if (context.parts.progress) {
        timer->item = context.parts.progress->VideoHints();
    }
    // The scale runs from 1.25 at curve value 0 to 1 at curve value 1. The dip to -0.2 therefore
    // goes beyond the start: 1.25 + 0.2 * 0.25 = 1.3 at 30% of the time, after which the plate
    // shrinks to its normal size.
    Tolvik::UI::Core::TransformationDefinition pulse;
    pulse.type = Tolvik::UI::Core::TransformationType::SCALE;
    pulse.applyToZ = false;
    pulse.zeroValue = 1.25f;
    pulse.oneValue = 1.0f;
    pulse.curve.curve = Tolvik::Data::Curves::Core::EditorCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, -0.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    pulse.curve.duration = context.look.countdownHighlightSeconds;
    timer->highlightTransformationsDefinition.transformations = {pulse};
    choices->videoHintTimer = timer;

    // Runs once the whole scene stands. The current level does not exist yet while the menus are
    // laid out, so reading it here directly would hand over an empty handle.
    context.AfterAssembly([coinAction, panel](const GameScene& parts) {
        coinAction->expenditure = parts.expenditure;
        coinAction->successSound = parts.fx->coinSpend;
        coinAction->failSound = parts.fx->refused;
        panel->currentLevel = parts.currentLevel;
    });
}

}  // namespace

// Progress, effects and analytics must already be in the context's parts, as they are read at
// once. The GameMenu component is made before the bars because their listeners and key bindings
// refer to it.
void GameMenuLayout(MenuContext& context) {
    GameObject& menu = Ui::MenuRoot(context.canvas, "Game Menu");
    auto* gameMenu = menu.AddComponent<GameMenu>();
    context.parts.gameMenu = gameMenu;
    gameMenu->fx = context.parts.fx;
    gameMenu->progress = context.parts.progress;
    gameMenu->analytics = context.parts.analytics;
    TopBar(menu, *gameMenu, context);
    BottomBar(menu, *gameMenu, context);
    Hints(menu, *gameMenu, context);

    // The level controllers sit above the menus; what the buttons ask of them goes through
    // listeners. The main menu comes with the main menu's screen.
    context.AfterAssembly([gameMenu](const GameScene& parts) {
        gameMenu->currentLevel = parts.currentLevel;
        gameMenu->pointers = parts.pointers;
        // The callbacks in this block call through the controllers without a test, so these parts
        // must be set when the block runs and must still exist when a button is pressed.
        gameMenu->undoClicked = [undo = parts.undoManager] { undo->Undo(); };
        gameMenu->restartClicked = [starter = parts.levelStarter] { starter->Restart(); };
        // Once the menu has finished coming in, the board's input is put in its idle state.
        gameMenu->transitionInDone = [input = parts.inputManager] { input->SetIdle(); };
        // Anything but idle counts as a swipe in progress, and so would a state added to the input
        // manager later.
        gameMenu->swipeInProgress = [input = parts.inputManager] {
            return input->GetState() != Game::Slots::InputManager::State::IDLE;
        };
    });
}

}  // namespace App::Layouts
