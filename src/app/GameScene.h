#pragma once

#include <memory>

#include "board/SharedAssets.h"
#include "board/Theme.h"
#include "platform/Ref.h"
#include "presentation/BoardFeedback.h"
#include "progress/Economy.h"
#include "progress/ProgressConfiguration.h"
#include "services/AnalyticsService.h"
#include "services/GameAnalytics.h"

namespace Engine {
class GameObject;
class ResourceFolder;
class Scene;
}  // namespace Engine
namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Levels {
class CurrentLevel;
class LevelIntroAnimation;
class LevelMovement;
class LevelPopulator;
class LevelSpecificBackground;
class LevelStarter;
class ThemeSelector;
}  // namespace Game::Levels
namespace Game::Persistence {
class Progress;
}
namespace Game::Slots {
class DirectionCues;
class InputManager;
class InputPlane;
class KeySwipeInput;
class RefusalFeedback;
}  // namespace Game::Slots
namespace Game::UI::Game {
class GameMenu;
class MovesLeft;
}  // namespace Game::UI::Game
namespace Game::UI::SkipLevel {
class SkipLevelMenu;
}
namespace Game::UI::Common {
class CoinInventory;
}
namespace Game::Coins {
class Expenditure;
}
namespace Tolvik::Assets::Texts::Core {
class TextAssets;
}
namespace Game::UI::Welcome {
class WelcomeMenu;
}
namespace Game::UI::Main {
class MainMenu;
}
namespace Game::UI::Settings {
class SettingsMenu;
}
namespace Game::UI::LanguageSelect {
class LanguageMenu;
}
namespace Game::UI::Rate {
class RateMenu;
}
namespace Tolvik::Externals {
class External;
struct LinksConfiguration;
}  // namespace Tolvik::Externals
namespace Tolvik::UI::Core {
class MenuKeyboardFocus;
}
namespace Game::Undos::Core {
class UndoManager;
}
namespace Tolvik::UI::Core {
class Menus;
}
namespace Tolvik::Audio {
class Music;
}

namespace App {

struct ScreensConfiguration;
class DailyGame;
struct DailySetup;
class DesktopShortcuts;
struct InGameLook;
struct ParticleEffectsLook;
struct UiStyle;
struct Themes;

// What differs between the window, the tools and the tests that build the game scene. The
// process services (data folder, random source, resources) come from Engine::Services.
struct GameSceneSetup {
    std::shared_ptr<const Game::Assets::SharedAssets> sharedAssets;
    Game::Persistence::ProgressConfiguration progressConfiguration;
    std::shared_ptr<Game::Tracking::AnalyticsService> analytics;
    // What the analytics keep between events; one for the run, shared by every build.
    std::shared_ptr<Game::Tracking::AnalyticsRun> analyticsRun =
        std::make_shared<Game::Tracking::AnalyticsRun>();
    Game::Assets::Theme theme;
    // The themes of the packs and the background's picture grid; none: every level wears
    // `theme` and there is no background picture.
    std::shared_ptr<const Themes> themes;
    // Start the current level at the first frame, as the game does.
    bool startLevelOnFirstFrame = true;
    // Boards grow into view at each level start, as in the game; off, they stand at once.
    bool playLevelIntro = false;
    // The answers of the board: a refused swipe's shake and pulse, the direction cues.
    Game::Assets::BoardFeedback boardFeedback;
    // The look of the menus and their transitions; none: the style's defaults, instant.
    std::shared_ptr<const UiStyle> uiStyle;
    // The daily puzzle's texts and prices; none: its labels stay empty.
    std::shared_ptr<const DailySetup> daily;
    // Every text of the menus; none: each text shows its key (tests).
    std::shared_ptr<const Tolvik::Assets::Texts::Core::TextAssets> texts;
    // The prices; and the menus' times and distances (none: their defaults).
    Game::Persistence::Economy economy;
    // The screens around play and the outside links; none: their defaults, no pages.
    std::shared_ptr<const ScreensConfiguration> screens;
    std::shared_ptr<const Tolvik::Externals::LinksConfiguration> links;
    // The game starts on the welcome screen, as a player's run does; otherwise in play.
    bool startOnWelcome = false;
    // The developer's debug menu and Edit object (BURROW_DEBUG=1).
    bool debugTools = false;
    std::shared_ptr<const InGameLook> inGameLook;
    // The coins that fly into the counter; none: earnings are counted without them.
    std::shared_ptr<const ParticleEffectsLook> particleEffects;
};

// The templates and records of the shipped game, read through the resource folder.
GameSceneSetup DefaultGameSceneSetup(const Engine::ResourceFolder& resources);

// The parts of the game scene that tools and tests reach.
struct GameScene {
    Engine::Ref<Engine::GameObject> levelObject;
    Engine::Ref<Engine::GameObject> slotsParent;
    Engine::Ref<Engine::GameObject> inputPlaneObject;
    Engine::Ref<Game::Persistence::Progress> progress;
    Engine::Ref<Game::Tracking::GameAnalytics> analytics;
    Engine::Ref<Game::Audio::GameFx> fx;
    Engine::Ref<Tolvik::Audio::Music> music;
    Engine::Ref<Tolvik::UI::Core::Menus> menus;
    Engine::Ref<Game::UI::Game::GameMenu> gameMenu;
    Engine::Ref<Game::UI::Game::MovesLeft> movesLeft;
    Engine::Ref<Game::Levels::CurrentLevel> currentLevel;
    Engine::Ref<Game::Levels::LevelStarter> levelStarter;
    Engine::Ref<Game::Levels::LevelMovement> levelMovement;
    Engine::Ref<Game::Levels::LevelPopulator> populator;
    Engine::Ref<Game::Slots::InputManager> inputManager;
    Engine::Ref<Game::Slots::InputPlane> inputPlane;
    Engine::Ref<Game::Slots::KeySwipeInput> keySwipeInput;
    Engine::Ref<Game::Undos::Core::UndoManager> undoManager;
    Engine::Ref<Game::Guidance::Pointers> pointers;
    Engine::Ref<Game::Levels::LevelIntroAnimation> levelIntro;
    Engine::Ref<Game::Levels::ThemeSelector> themeSelector;
    Engine::Ref<Game::Levels::LevelSpecificBackground> background;
    Engine::Ref<Engine::GameObject> environmentParticlesParent;
    Engine::Ref<Game::UI::SkipLevel::SkipLevelMenu> skipLevelMenu;
    Engine::Ref<Game::Slots::RefusalFeedback> refusalFeedback;
    Engine::Ref<Game::Slots::DirectionCues> directionCues;
    Engine::Ref<DailyGame> dailyGame;
    // The coin counter over every menu, and what coin actions spend through.
    Engine::Ref<Game::UI::Common::CoinInventory> coinInventory;
    Engine::Ref<Game::Coins::Expenditure> expenditure;
    // The screens around play, the outside links and the keyboard's focus in menus.
    Engine::Ref<Game::UI::Welcome::WelcomeMenu> welcomeMenu;
    Engine::Ref<Game::UI::Main::MainMenu> mainMenu;
    Engine::Ref<Game::UI::Settings::SettingsMenu> settingsMenu;
    Engine::Ref<Game::UI::LanguageSelect::LanguageMenu> languageMenu;
    Engine::Ref<Game::UI::Rate::RateMenu> rateMenu;
    Engine::Ref<Tolvik::Externals::External> external;
    Engine::Ref<Tolvik::UI::Core::MenuKeyboardFocus> menuFocus;
    // The desktop keys, which press the buttons of the menu on screen.
    Engine::Ref<DesktopShortcuts> shortcuts;
};

inline constexpr const char* GAME_SCENE_NAME = "Game";

// Builds the game scene into `scene`: the one assembly the window, the tools and the scene
// tests share. Awake runs once everything exists, as for a scene load. `parts`, when given,
// receives the handles.
void AssembleGameScene(Engine::Scene& scene, const GameSceneSetup& setup,
                       GameScene* parts = nullptr);
// Registers the assembly under GAME_SCENE_NAME and loads it at once; answers the handles.
GameScene LoadGameScene(Engine::Scene& scene, const GameSceneSetup& setup);

}  // namespace App
