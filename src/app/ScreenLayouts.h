// The scene descriptions of the screens around play: welcome, main menu with packs and level
// selection, settings, language, the rating request; the outside links and the keyboard's
// focus in menus. Each menu is laid out in a file of its own (WelcomeMenuLayout.cpp, ...).
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/GameScene.h"
#include "app/ScreensConfiguration.h"
#include "app/UiStyle.h"

namespace Engine {
class Button;
class ResourceFolder;
class GameObject;
class Scene;
class Text;
}  // namespace Engine
namespace Tolvik::Assets::Core {
class StringableAsset;
}
namespace Tolvik::Assets::Texts::Core {
class LocalizedTextAsset;
class TextAssets;
}  // namespace Tolvik::Assets::Texts::Core

namespace App {

// What a screen's description works with.
struct ScreenContext {
    Engine::Scene& scene;
    Engine::GameObject& canvas;
    const GameSceneSetup& setup;
    GameScene& parts;
    const UiStyle& style;
    const Tolvik::Assets::Texts::Core::TextAssets& texts;
    const ScreensConfiguration& config;

    // The text of a key; without any text records (tests) a text that reads as its key.
    std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset> Text(
        const std::string& key) const;
    // The label shows the asset in the current language and follows a change of language.
    Engine::Text& Say(Engine::Text& label, const std::string& key) const;
    Engine::Text& Say(Engine::Text& label,
                      std::shared_ptr<const Tolvik::Assets::Core::StringableAsset> asset) const;
    // The button plays the click sound.
    void Click(Engine::Button& button) const;
    // The label of a button made by Ui::TextButton.
    static Engine::Text& LabelOf(Engine::Button& button);
    // The same label at the heading's size: the screen's main button.
    static Engine::Text& Prominent(Engine::Button& button, const UiStyle& style);
};

// The texts, prices, screens' record and links of the shipped game, into the setup; the
// website and privacy policy open the pages shipped in the resource folder unless the links
// record gives addresses.
void LoadScreensSetup(const Engine::ResourceFolder& resources, GameSceneSetup& setup);

// The welcome, main, settings, language and rating menus under the canvas, with the outside
// links, the coin counter when the scene has none yet, and the keyboard's focus. Called once
// the canvas has its Menus; the welcome menu is the first one when the setup says so.
void ScreenMenus(Engine::Scene& scene, Engine::GameObject& canvas, const GameSceneSetup& setup,
                 GameScene& parts);
// What the screens' buttons ask of the level starter, which exists only after the canvas; and
// the daily puzzle's entry on the main menu, into the slot of its round buttons.
void WireScreens(GameScene& parts, const UiStyle& style);
inline constexpr const char* DAILY_SLOT = "Daily Slot";

// The screens a window can open on besides play, as the player reaches them: "welcome" is
// the first menu; "main-menu", "settings", "language" and "rate" follow a transition started here.
// False for another name.
bool ShowScreen(const GameScene& parts, const std::string& name);

// Each screen's description.
void WelcomeMenuObject(const ScreenContext& context);
void MainMenuObject(const ScreenContext& context);
void SettingsMenuObject(const ScreenContext& context);
void LanguageMenuObject(const ScreenContext& context);
void RateMenuObject(const ScreenContext& context);

// A round icon button of a menu's header that leads back, on the header's left.
Engine::Button& BackButton(const ScreenContext& context, Engine::GameObject& header);
// A menu's header: a band at the top of the screen with its title; returns the band.
Engine::GameObject& Header(const ScreenContext& context, Engine::GameObject& menu,
                           const std::string& titleKey);

}  // namespace App
