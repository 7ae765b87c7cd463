// What the descriptions of the menus that end a level share: a card over the veil that grows in
// over the in-game menu, its title and message, and buttons labelled from the records.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Tolvik::Assets::Core {
class IntegerAsset;
}
namespace Tolvik::UI::Core {
class Menu;
}
namespace Game::UI::Common {
struct CoinFlowHooks;
}
namespace Game::UI::Proceed {
class ProceedMenu;
}

namespace App::Layouts {

class MenuContext;

// The menu over the veil: it grows in over the in-game menu and shrinks back.
void OverTheGameMenu(MenuContext& context, Tolvik::UI::Core::Menu& menu);
// The card in the middle of the menu, sized to fit both window shapes.
Engine::GameObject& OutcomeCard(Engine::GameObject& root, const MenuContext& context, float height);
void CardTitle(Engine::GameObject& card, const MenuContext& context, const std::string& key);
// A wrapped message `y` below the card's top.
Engine::GameObject& CardMessage(Engine::GameObject& card, const MenuContext& context,
                                const std::string& key, float y, float height = 150.0f);
// A card's button in a row at `y` above its bottom: the left or right of two, or a wide one.
enum class Slot { LEFT, RIGHT, WIDE };
Engine::Button& CardButton(Engine::GameObject& card, const std::string& name,
                           const MenuContext& context, const std::string& key, Slot slot, float y,
                           const std::string& fill = "primary");
// A wide button with its label on the left and its price in coins on the right.
Engine::Button& PricedButton(Engine::GameObject& card, const std::string& name,
                             const MenuContext& context, const std::string& key,
                             const std::shared_ptr<Tolvik::Assets::Core::IntegerAsset>& price,
                             float y);
// "+10 coins" with a coin, for an earning; hidden by its menu when nothing was earned.
Engine::GameObject& Earnings(Engine::GameObject& card, const MenuContext& context,
                             const std::shared_ptr<Tolvik::Assets::Core::IntegerAsset>& amount,
                             float y);

// `next` as the way on from a completion menu: it moves to the next level (N, Enter and the back
// key press it too), and the menu gets the current level, the coin counter and the level starter.
void ProceedThrough(MenuContext& context, Game::UI::Proceed::ProceedMenu& menu,
                    Engine::Button& next);
// Coins that fly from `origin` (the earnings) into the coin counter when the menu's hooks
// start them; nothing without the particle effects' look.
void CoinFlowIntoCounter(MenuContext& context, Engine::GameObject& root, Engine::GameObject& origin,
                         Game::UI::Common::CoinFlowHooks& hooks, int count);

inline constexpr float CARD_WIDTH = 920.0f;
inline constexpr float CARD_BUTTON_HEIGHT = 140.0f;

}  // namespace App::Layouts
