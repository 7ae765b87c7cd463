// Colours, number, star and edge of a new level button, by its state.
#include "ui/GameLevelButtonCustomizer.h"

#include <algorithm>
#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "presentation/ThemeSelector.h"
#include "ui/CoinAction.h"
#include "ui/Expenditure.h"

namespace Game::UI::Main {

using Tolvik::Levels::Core::LevelState;
using Tolvik::Levels::Selector::LevelButton;

namespace {

// Dresses a level button by its state: Customize sets the background colours, writes the number
// where the state shows one, and switches on the star or edge image, using the level's theme and
// the editor's colours. Decorations are found by index and a missing one is skipped, while a
// missing Button, or a missing CoinAction on an unlockable level, throws. Images are switched on
// here but not off, so the button should arrive with them disabled.
Engine::Image* Decoration(LevelButton& button, std::size_t index) {
    return index < button.orderedDecorations.size() ? button.orderedDecorations[index].Get()
                                                    : nullptr;
}

// Without a colour the image keeps the one it has.
void Enable(LevelButton& button, std::size_t index, const Engine::Color* color = nullptr) {
    if (Engine::Image* image = Decoration(button, index)) {
        image->enabled = true;
        if (color != nullptr) {
            image->color = *color;
        }
    }
}

void WriteNumber(LevelButton& button) {
    if (auto* text = button.GetComponentInChildren<Engine::Text>(true)) {
        text->text = std::to_string(button.GetLevelId().levelNo);
    }
}

}  // namespace

void GameLevelButtonCustomizer::Awake() {
    // Customize uses the selector without checking it, so it is required up front.
    RequireWired(themeSelector.IsAlive(), "GameLevelButtonCustomizer", "the ThemeSelector");
    RequireWired(expenditure.IsAlive(), "GameLevelButtonCustomizer", "the Expenditure");
}

Engine::Color GameLevelButtonCustomizer::Pressed(const Engine::Color& color) const {
    // The clamp keeps an editor value outside 0 to 1 from overshooting either colour. With the
    // default black at 0.25, a channel of 0.8 becomes 0.6.
    const float t = std::clamp(pressedBackgroundColorIntensity, 0.0f, 1.0f);
    return color + (pressedBackgroundColor - color) * t;
}

void GameLevelButtonCustomizer::SetBackgroundColors(Engine::Button& button,
                                                    const Engine::Color& normal,
                                                    const Engine::Color& pressed) {
    button.colors.normalColor = normal;
    button.colors.highlightedColor = normal;
    // A button that is not interactable looks the same as a normal one, so its state must show
    // through the colours chosen in Customize.
    button.colors.disabledColor = normal;
    button.colors.pressedColor = pressed;
    button.colors.colorMultiplier = 1.0f;
    button.colors.fadeDuration = 0.0f;
}

void GameLevelButtonCustomizer::Customize(LevelButton& button,
                                          const Tolvik::Levels::Core::LevelId& currentLevelId) {
    const Assets::Theme& theme = themeSelector->SelectTheme(button.GetLevelId());
    const bool current = button.GetLevelId() == currentLevelId;
    auto* widget = button.GetComponent<Engine::Button>();
    if (widget == nullptr) {
        throw std::logic_error(button.gameObject()->Name() + ": a level button needs a Button");
    }
    switch (button.GetState()) {
        case LevelState::COMPLETED: {
            const Engine::Color normal =
                theme.levelButtonColor * completedBackgroundColorMultiplier;
            SetBackgroundColors(*widget, normal, Pressed(normal));
            WriteNumber(button);
            Enable(button, STAR);
            // A completed level has an edge just while it is the current one; the star shows
            // either way.
            if (current) {
                Enable(button, EDGE, &currentEdgeColor);
            }
            break;
        }
        case LevelState::UNLOCKED: {
            SetBackgroundColors(*widget, unlockedBackgroundColor, Pressed(unlockedBackgroundColor));
            WriteNumber(button);
            // The edge is shown in both cases here, and its colour tells the current level from
            // the others.
            const Engine::Color edge =
                current ? currentEdgeColor : theme.levelButtonColor * unlockedEdgeColorMultiplier;
            Enable(button, EDGE, &edge);
            break;
        }
        case LevelState::UNLOCKABLE:
            SetBackgroundColors(*widget, unlockableBackgroundColor,
                                Pressed(unlockableBackgroundColor));
            // No number is written in this state. The coin action spends through the scene's
            // shared Expenditure, which the button can't know until it is handed over here.
            if (auto* coins = button.GetComponent<Coins::CoinAction>()) {
                coins->expenditure = expenditure;
            } else {
                throw std::logic_error(button.gameObject()->Name() +
                                       ": an unlockable level button needs a CoinAction");
            }
            break;
        case LevelState::LOCKED:
            SetBackgroundColors(*widget, lockedBackgroundColor, lockedBackgroundColor);
            WriteNumber(button);
            // The other states leave the text colour as it came with the button.
            if (auto* text = button.GetComponentInChildren<Engine::Text>(true)) {
                text->color = lockedTextColor;
            }
            break;
    }
}

}  // namespace Game::UI::Main
