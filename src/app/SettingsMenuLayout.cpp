// The settings' scene description: a back button and the title, then rows for sound, music,
// the language, the website and the privacy policy.
#include <string>

#include "app/ScreenLayouts.h"
#include "app/Sprites.h"
#include "app/UiTemplates.h"
#include "foundation/Fx.h"
#include "foundation/Music.h"
#include "localization/Language.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "presentation/GameFx.h"
#include "ui/AssetText.h"
#include "ui/ColorEnabledIndicator.h"
#include "ui/MenuKeyboardFocus.h"
#include "ui/SettingsMenu.h"
#include "ui/SpriteEnabledIndicator.h"

namespace App {

namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Game::UI::Settings::SettingsMenu;

// What SettingsRow hands back so that its caller can bind the click, attach indicators or adjust
// the label. The pointers refer to components on the row's game objects and own nothing.
struct Row {
    Engine::Button* button = nullptr;
    Engine::Image* disc = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* label = nullptr;
};

// A wide button: an icon on a disc at the left, then its label.
Row SettingsRow(const ScreenContext& context, GameObject& list, const std::string& name,
                const char* sprite, const std::string& labelKey, int index) {
    const UiStyle& style = context.style;
    // Rows are 140 high and step down by 165, which leaves a gap of 25: index 2 sits at -330. Five
    // rows take 4 * 165 + 140 = 800, exactly the height of the list made in SettingsMenuObject, so
    // a sixth row or a larger step needs a taller list.
    GameObject& object = Ui::Placed(list, name, {0.5f, 1.0f}, {880.0f, 140.0f},
                                    {0.0f, -static_cast<float>(index) * 165.0f});
    Engine::Image& face = Ui::Panel(object, style.Color("panel"), style.buttonRadius);
    GameObject& discObject =
        Ui::Placed(object, "Disc", {0.0f, 0.5f}, {104.0f, 104.0f}, {18.0f, 0.0f});
    // A radius of 52 is half the side of 104, which rounds the square panel into a circle.
    Engine::Image& disc = Ui::Panel(discObject, style.Color("secondary"), 52.0f);
    disc.raycastTarget = false;
    // An inset of 22 on each side of the 104 disc leaves 60 by 60 for the icon.
    Engine::Image& icon = Ui::Icon(Ui::Stretched(discObject, "Icon", glm::vec4(22.0f)), sprite,
                                   style.Color("textOnDark"));
    // The inset of 150 clears the disc, which ends at 18 + 104 = 122.
    Engine::Text& label = Ui::FittedLabel(
        Ui::Stretched(object, "Label", {150.0f, 10.0f, 30.0f, 10.0f}), style, "", style.headingSize,
        style.captionSize, style.Color("text"), TextAnchor::MIDDLE_LEFT);
    context.Say(label, labelKey);
    auto* button = object.AddComponent<Engine::Button>();
    button->targetGraphic = &face;
    Ui::Tint(*button, style);
    context.Click(*button);
    return {button, &disc, &icon, &label};
}

// Binds a member function of the menu to a button. The listener keeps a Ref and resolves it at
// each click, so a click after the menu is gone does nothing.
template <class Handler>
void OnClick(Engine::Button& button, SettingsMenu& menu, Handler handler) {
    button.onClick.Add([menu = Engine::Ref<SettingsMenu>(&menu), handler] {
        if (SettingsMenu* live = menu.Get()) {
            (live->*handler)();
        }
    });
}

// A switch's row shows it on and off by its disc's colour and its picture.
void Indicate(const ScreenContext& context, SettingsMenu& menu, const Row& row,
              Tolvik::UI::State::Enableable& source, const char* on, const char* off) {
    // Both indicators are bound to the same source, so the disc's colour and the picture follow
    // one state. They are also entered in the menu's two lists, one for each indicator type.
    auto* colour = row.disc->gameObject()->AddComponent<Tolvik::UI::State::ColorEnabledIndicator>();
    colour->enableable = &source;
    colour->enabledColor = context.style.Color("secondary");
    colour->disabledColor = context.style.Color("locked");
    menu.enabledIndicators.emplace_back(colour);
    auto* picture =
        row.icon->gameObject()->AddComponent<Tolvik::UI::State::SpriteEnabledIndicator>();
    picture->enableable = &source;
    picture->enabledSprite = on;
    picture->disabledSprite = off;
    menu.spriteIndicators.emplace_back(picture);
}

}  // namespace

// Builds the menu under the canvas, binds each row to a SettingsMenu handler and finally publishes
// the component in parts.settingsMenu. The fx, music and external parts are read once, here, so
// they have to be in place before this call.
void SettingsMenuObject(const ScreenContext& context) {
    GameScene& parts = context.parts;
    GameObject& menu = Ui::MenuRoot(context.canvas, "Settings Menu");
    auto* settings = menu.AddComponent<SettingsMenu>();
    Ui::Panel(menu, context.style.Color("backdrop"), 0.0f);
    settings->fx = parts.fx.Get();
    settings->music = parts.music;
    settings->external = parts.external;

    GameObject& header = Header(context, menu, "settings.title");
    Engine::Button& back = BackButton(context, header);
    OnClick(back, *settings, &SettingsMenu::ReturnClicked);
    settings->optionalBackButton = &back;

    // The rows stand in the middle of the space under the header.
    GameObject& list = Ui::Placed(menu, "Rows", {0.5f, 0.5f}, {880.0f, 800.0f}, {0.0f, -70.0f});
    const Row sound = SettingsRow(context, list, "Sound", Sprites::SOUND_ON, "settings.sound", 0);
    OnClick(*sound.button, *settings, &SettingsMenu::ToggleFxClicked);
    // Without an fx part the row is still shown and clickable, but it gets no indicator and keeps
    // the picture it was built with. The same holds for music below.
    if (parts.fx) {
        Indicate(context, *settings, sound, *parts.fx, Sprites::SOUND_ON, Sprites::SOUND_OFF);
    }
    sound.button->gameObject()->AddComponent<Tolvik::UI::Core::DefaultFocus>();
    const Row music = SettingsRow(context, list, "Music", Sprites::MUSIC_ON, "settings.music", 1);
    OnClick(*music.button, *settings, &SettingsMenu::ToggleMusicClicked);
    if (parts.music) {
        Indicate(context, *settings, music, *parts.music, Sprites::MUSIC_ON, Sprites::MUSIC_OFF);
    }
    const Row language =
        SettingsRow(context, list, "Language", Sprites::LANGUAGE, "settings.language", 2);
    OnClick(*language.button, *settings, &SettingsMenu::LanguageClicked);
    // The language in use, in its own words, at the row's right end.
    language.label->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta.x -= 300.0f;
    // The shift is half of the 300 taken off the width, which keeps the left edge in place for a
    // rectangle that resizes about its centre. The label goes from 880 - 150 - 30 = 700 wide to
    // 400.
    language.label->gameObject()->GetComponent<Engine::RectTransform>()->anchoredPosition.x -=
        150.0f;
    Engine::Text& current =
        Ui::FittedLabel(Ui::Placed(*language.button->gameObject(), "Current", {1.0f, 0.5f},
                                   {320.0f, 100.0f}, {-30.0f, 0.0f}),
                        context.style, "", context.style.bodySize, context.style.smallSize,
                        context.style.Color("textMuted"), TextAnchor::MIDDLE_RIGHT);
    context.Say(current, "settings.languageName");
    const Row website = SettingsRow(context, list, "Website", Sprites::WEB, "settings.website", 3);
    OnClick(*website.button, *settings, &SettingsMenu::WebsiteClicked);
    const Row privacy =
        SettingsRow(context, list, "Privacy", Sprites::PRIVACY, "settings.privacyPolicy", 4);
    OnClick(*privacy.button, *settings, &SettingsMenu::PrivacyPolicyClicked);
    parts.settingsMenu = settings;
}

}  // namespace App
