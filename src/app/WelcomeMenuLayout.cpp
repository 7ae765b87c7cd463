// The welcome screen's scene description: a greeting card at the top, Play and the way to all
// levels at the bottom, over the level that has started behind the veil.
#include "app/ScreenLayouts.h"
#include "app/UiTemplates.h"
#include "foundation/DeviceFitting.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/OrientationLayout.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/DependentPosition.h"
#include "ui/MenuKeyboardFocus.h"
#include "ui/WelcomeMenu.h"

namespace App {

using Engine::GameObject;

void WelcomeMenuObject(const ScreenContext& context) {
    const UiStyle& style = context.style;
    GameObject& menu = Ui::MenuRoot(context.canvas, "Welcome Menu");
    auto* welcome = menu.AddComponent<Game::UI::Welcome::WelcomeMenu>();
    welcome->veil = true;
    welcome->progress = context.parts.progress;

    // Over the top of the board on a tall screen; on a wide one in a column left of it.
    GameObject& card = *menu.CreateChild("Greeting");
    Ui::Rect(card);
    auto* cardShape = card.AddComponent<Engine::OrientationLayout>();
    cardShape->portrait = {
        {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -200.0f}, {920.0f, 330.0f}};
    cardShape->landscape = {
        {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {70.0f, -90.0f}, {720.0f, 380.0f}};
    Ui::Panel(card, style.Color("panel"), style.panelRadius).raycastTarget = false;
    Engine::Text& greeting = Ui::FittedLabel(
        Ui::Region(card, "Title", {0.0f, 0.5f}, {1.0f, 1.0f}, {40.0f, 30.0f, 40.0f, 0.0f}), style,
        "", style.titleSize, style.headingSize * 2 / 3, style.Color("text"));
    greeting.fontStyle = Engine::FontStyle::BOLD;
    greeting.horizontalOverflow = Engine::HorizontalWrapMode::OVERFLOW;  // one line, shrunk
    context.Say(greeting, "welcome.greeting");
    context.Say(Ui::FittedLabel(Ui::Region(card, "Tagline", {0.0f, 0.0f}, {1.0f, 0.5f},
                                           {50.0f, 10.0f, 50.0f, 30.0f}),
                                style, "", style.bodySize, style.smallSize, style.Color("text")),
                "welcome.tagline");

    GameObject& column = *menu.CreateChild("Buttons Column");
    Ui::Rect(column);
    auto* columnShape = column.AddComponent<Engine::OrientationLayout>();
    columnShape->portrait = {
        {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {920.0f, 520.0f}};
    columnShape->landscape = {
        {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {70.0f, 0.0f}, {720.0f, 520.0f}};
    // Within a thumb's reach: higher up on a very tall phone.
    GameObject& buttons = Ui::Placed(column, "Buttons", {0.5f, 0.0f}, {720.0f, 360.0f});
    auto* reach = buttons.AddComponent<Tolvik::Device::AspectDependentY>();
    reach->aspectThreshold = 0.5f;
    reach->tallerValue = 150.0f;
    reach->widerValue = 70.0f;
    Engine::Button& play =
        Ui::TextButton(buttons, "Play", style, "", {0.5f, 1.0f}, {540.0f, 150.0f}, {0.0f, -20.0f});
    context.Say(ScreenContext::Prominent(play, style), "common.play");
    context.Click(play);
    play.gameObject()->AddComponent<Tolvik::UI::Core::DefaultFocus>();
    Engine::Button& all = Ui::TextButton(buttons, "All Levels", style, "", {0.5f, 0.0f},
                                         {540.0f, 130.0f}, {0.0f, 20.0f}, "secondary");
    context.Say(ScreenContext::LabelOf(all), "welcome.mainMenu");
    context.Click(all);
    welcome->menuButton = all.gameObject();
    // Play moves to the middle when it is the only button.
    auto* place = play.gameObject()->AddComponent<Tolvik::UI::Positioning::DependentPosition>();
    place->conditions.push_back({all.gameObject(), {0.0f, 0.0f}, {0.0f, -95.0f}});
    welcome->dependents.emplace_back(place);

    play.onClick.Add([menu = Engine::Ref<Game::UI::Welcome::WelcomeMenu>(welcome)] {
        if (menu) {
            menu->PlayClicked();
        }
    });
    all.onClick.Add([menu = Engine::Ref<Game::UI::Welcome::WelcomeMenu>(welcome)] {
        if (menu) {
            menu->MenuClicked();
        }
    });
    context.parts.welcomeMenu = welcome;
}

}  // namespace App
