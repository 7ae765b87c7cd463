// What a menu's scene description works with: the canvas, the style, the texts, the parts of
// the game scene, the keys of the desktop, and wiring that waits for the level controllers.
// Each menu's description is a file of its own in this folder, called once from GameScene.cpp.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/GameScene.h"
#include "app/UiStyle.h"
#include "app/InGameLook.h"
#include "platform/Input.h"
#include "platform/Text.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tolvik::Assets::Core {
class StringableAsset;
}
namespace Tolvik::Assets::Texts::Core {
class LocalizedTextAsset;
}
namespace Tolvik::UI::Core {
class Menu;
}
namespace Tolvik::UI::State {
class TransitionButton;
}

namespace App {

struct KeyBinding;

namespace Layouts {

using TextAsset = std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset>;

class MenuContext {
  public:
    MenuContext(Engine::GameObject& canvas, const GameSceneSetup& setup, GameScene& parts);

    Engine::GameObject& canvas;
    const GameSceneSetup& setup;
    GameScene& parts;
    const UiStyle& style;
    const InGameLook& look;

    // A text of the records by key ("game.undo"). A scene built without the records (as the
    // tests build it) gets a stand-in that shows the key in every language.
    TextAsset Text(const std::string& key) const;
    // The texts whose key starts with the prefix, in record order: a series.
    std::vector<TextAsset> Texts(const std::string& prefix, int standInCount = 3) const;

    // Runs once the whole scene exists (the level controllers are made after the menus), before
    // anything wakes.
    void AfterAssembly(std::function<void(const GameScene& parts)> wire);
    void RunAfterAssembly();

    // The desktop keys that press a button while its menu is on screen.
    void Keys(Tolvik::UI::Core::Menu& menu, Engine::Button& button,
              std::initializer_list<Engine::KeyCode> keys);
    const std::vector<KeyBinding>& KeyBindings() const { return keys; }

  private:
    std::vector<std::function<void(const GameScene&)>> wiring;
    std::vector<KeyBinding> keys;
};

// A label showing a text of the records, shrinking from `size` down to `minSize` to fit.
Engine::Text& LocalizedLabel(Engine::GameObject& object, const MenuContext& context,
                             const std::string& key, int size, int minSize,
                             const Engine::Color& color,
                             Engine::TextAnchor alignment = Engine::TextAnchor::MIDDLE_CENTER);
// A label for a template of the records, filled later by its owner.
Engine::Text& TemplateLabel(Engine::GameObject& object, const MenuContext& context,
                            const std::string& key, int size, int minSize,
                            const Engine::Color& color,
                            Engine::TextAnchor alignment = Engine::TextAnchor::MIDDLE_CENTER);
// The button's click sound, through the effects channel.
Engine::Button& WithClickSound(Engine::Button& button, const MenuContext& context);
// A rounded button labelled with a text of the records, with its click sound.
Engine::Button& LabelButton(Engine::GameObject& parent, const std::string& name,
                            const MenuContext& context, const std::string& key,
                            const glm::vec2& anchor, const glm::vec2& size,
                            const glm::vec2& position = glm::vec2(0.0f),
                            const std::string& fill = "primary");
// A round button with an icon, with its click sound.
Engine::Button& IconButton(Engine::GameObject& parent, const std::string& name,
                           const MenuContext& context, const std::string& sprite,
                           const glm::vec2& anchor, const glm::vec2& position = glm::vec2(0.0f),
                           const std::string& fill = "primary", float diameter = 150.0f);
// A coin and an amount (a price or an earning) side by side, centred on the object.
void CoinAmount(Engine::GameObject& object, const MenuContext& context,
                std::shared_ptr<const Tolvik::Assets::Core::StringableAsset> amount, int size,
                const Engine::Color& color, const std::string& templateText = "{0}");
// A card for a menu over the veil: centred, sized to fit the canvas in both shapes.
Engine::GameObject& Card(Engine::GameObject& menu, const MenuContext& context,
                         const glm::vec2& size);
// On a wide canvas the object stands elsewhere: pinned at `anchor` (its pivot too) at
// `position`, its size kept; on a tall one where it was placed.
void InLandscape(Engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& position);
// The show and hide of a button that grows out of its place.
void GrowsInAndOut(Tolvik::UI::State::TransitionButton& button, float seconds);

}  // namespace Layouts
}  // namespace App
