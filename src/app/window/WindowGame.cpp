#include "app/window/WindowGame.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/AppSettingsRecord.h"
#include "app/DailyGame.h"
#include "app/DebugTools.h"
#include "app/DesktopShortcuts.h"
#include "app/GalleryScene.h"
#include "app/GameScene.h"
#include "app/InGameScreens.h"
#include "app/LoaderScene.h"
#include "app/PlayerMoves.h"
#include "app/ScreenLayouts.h"
#include "app/SoundAssets.h"
#include "app/WindowGameOptions.h"
#include "localization/LanguageCache.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/FilePreferenceStore.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Scene.h"
#include "platform/SystemClock.h"
#include "platform/XdgLinkOpener.h"
#include "platform/audio/MidiRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHost.h"
#include "play/LevelMovement.h"
#include "presentation/LevelIntroAnimation.h"
#include "presentation/ThemeSelector.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/EventLog.h"
#include "ui/GameMenu.h"

namespace App {

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
// A move that has not settled after a minute of play is stuck.
constexpr int MAX_FRAMES_PER_MOVE = 3600;

Engine::Services WindowServices(const WindowGameOptions& options,
                                std::shared_ptr<Engine::ResourceFolder> resources) {
    const std::uint64_t seed =
        options.seed ? *options.seed
                     : static_cast<std::uint64_t>(Engine::SystemClock().UtcNowTicks());
    Engine::Services services = ToolServices(std::move(resources), seed);
    // Screenshots and counted runs are tools and keep to memory; the game saves to disk.
    if (!options.IsCounted()) {
        services.preferences = std::make_shared<Engine::FilePreferenceStore>(
            Engine::FilePreferenceStore::DefaultFile());
        services.dataFolder =
            std::make_shared<Engine::FileDataFolder>(Engine::FileDataFolder::DefaultDirectory());
        // Links open in the desktop's own programs; a counted run keeps them in memory.
        services.linkOpener = std::make_shared<Engine::XdgLinkOpener>();
    }
    services.systemLanguage = std::make_shared<Engine::EnvironmentSystemLanguage>();
    return services;
}

// The sun: from behind the player's right shoulder, so the creatures' faces are lit.
void Sun(Engine::Scene& scene) {
    Engine::GameObject& sun = *scene.CreateObject("Sun");
    sun.transform().SetLocalEulerAngles({55.0f, 20.0f, 0.0f});
    auto* light = sun.AddComponent<Engine::Light>();
    light->color = {1.0f, 0.97f, 0.9f, 1.0f};
    light->intensity = 0.85f;
    light->ambientColor = {0.42f, 0.44f, 0.5f, 1.0f};
}

// Plays the swipes as the mouse would, through the input plane, each but the last until it
// settles: the counted frames start with the last move under way, so a picture can catch it.
void PlaySwipes(Engine::Scene& scene, const GameScene& parts, const std::string& moves) {
    const std::vector<ReplaySwipe> swipes = ParseReplayMoves(moves);
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        const ReplaySwipe& swipe = swipes[i];
        if (swipe.undo || swipe.restart) {
            const std::string refusal =
                swipe.undo ? PressUndo(scene, parts) : PressRestart(scene, parts);
            if (!refusal.empty()) {
                throw UsageError("move " + std::to_string(i + 1) + " (" + swipe.Text() +
                                 ") is refused: " + refusal);
            }
            continue;
        }
        if (const std::string refusal = CheckSwipe(parts, swipe); !refusal.empty()) {
            throw UsageError("move " + std::to_string(i + 1) + " (" + swipe.Text() +
                             ") is refused: " + refusal);
        }
        QueueSwipe(scene, parts, swipe);
        if (i + 1 == swipes.size()) {
            return;  // the counted frames play it
        }
        scene.Frame(FRAME_SECONDS);
        for (int frames = 0; parts.levelMovement->GetCurrentMove() != nullptr; ++frames) {
            if (frames > MAX_FRAMES_PER_MOVE) {
                throw std::logic_error("the move " + swipe.Text() + " did not settle");
            }
            scene.Frame(FRAME_SECONDS);
        }
    }
}

// The game scene as the window holds it: its parts and the desktop keys, once built (at
// once, or by the loader scene in a later frame).
struct WindowScene {
    GameScene parts;
};

// Keeps the window title on what the menus will show: the level, the moves left, the outcome.
class TitleHooks : public Engine::Sdl::FrameHooks {
  public:
    explicit TitleHooks(const WindowScene& window) : window(&window) {}

    // Called once, before the frame after the first picture has been shown.
    std::function<void()> afterFirstPicture;
    const Engine::Sdl::SdlHost* host = nullptr;

    void BeforeFrame(Engine::Scene& /*scene*/) override {
        if (afterFirstPicture && host != nullptr && host->FramesDrawn() > 0) {
            afterFirstPicture();
            afterFirstPicture = nullptr;
        }
    }

    std::string Title(Engine::Scene& /*scene*/) override {
        std::ostringstream title;
        title << "Burrow";
        const GameScene& parts = window->parts;
        if (!parts.currentLevel || !parts.gameMenu) {
            return title.str();
        }
        if (const DailyGame* daily = parts.dailyGame.Get(); daily != nullptr && daily->IsActive()) {
            title << "  -  daily puzzle " << daily->GetDate().Iso();
            if (daily->GetState() == DailyGame::State::GENERATING) {
                return title.str() + "  -  making it";
            }
        } else {
            title << "  -  level " << parts.currentLevel->id.DebugOutput();
        }
        switch (DesktopShortcuts::ScreenOf(parts.menus.Get())) {
            case DesktopShortcuts::Screen::PLAYING: {
                const int moves = parts.gameMenu->GetMovesLeft();
                title << "  -  " << moves << (moves == 1 ? " move" : " moves") << " left";
                break;
            }
            case DesktopShortcuts::Screen::FELL:
                title << "  -  fell off: Z undo, R restart";
                break;
            case DesktopShortcuts::Screen::OUT_OF_MOVES:
                title << "  -  out of moves: Z undo, R restart";
                break;
            case DesktopShortcuts::Screen::SKIP_OFFER:
                title << "  -  restarted often: R restart";
                break;
            case DesktopShortcuts::Screen::COMPLETED:
                title << "  -  completed!";
                break;
            case DesktopShortcuts::Screen::DAILY_COMPLETED:
                title << "  -  solved!";
                break;
            case DesktopShortcuts::Screen::PACK_COMPLETED:
                title << "  -  pack " << parts.currentLevel->id.packNo << " completed!";
                break;
            case DesktopShortcuts::Screen::OTHER:
                break;
        }
        return title.str();
    }

  private:
    const WindowScene* window;
};

// The level in view wears the theme that the same level number would wear in `pack`: the
// pack's ranges go first for the level's own pack.
void WearThemeOfPack(const GameScene& parts, int pack) {
    auto* selector = parts.themeSelector.Get();
    const auto& configurations = selector->packThemeConfigurations;
    const auto found = std::find_if(configurations.begin(), configurations.end(),
                                    [pack](const auto& c) { return c.packNo == pack; });
    if (found == configurations.end()) {
        throw UsageError("--theme-pack " + std::to_string(pack) +
                         ": the themes record gives that pack no theme");
    }
    Game::Levels::PackThemeConfiguration wearing = *found;
    wearing.packNo = parts.currentLevel->id.packNo;
    selector->packThemeConfigurations.insert(selector->packThemeConfigurations.begin(), wearing);
}

// A development screen (the gallery, the loader) in the window, or a counted run of it.
int RunScreen(Engine::Sdl::SdlHost& host, Engine::Scene& scene, const WindowGameOptions& options,
              const Engine::ResourceFolder& resources) {
    if (options.screen == "loading") {
        // It stays: the game scene it would load is not there.
        LoaderSceneSetup loader;
        loader.sceneToLoad = "(none)";
        loader.delay = 1.0e9f;
        LoadLoaderScene(scene, resources, loader);
    } else {
        LoadGalleryScene(scene, resources);
    }
    struct ScreenTitle : Engine::Sdl::FrameHooks {
        std::string name;
        std::string Title(Engine::Scene&) override { return "Burrow  -  " + name; }
    } hooks;
    hooks.name = options.screen;
    Engine::Sdl::RunOptions run;
    run.frames = options.frames;
    run.screenshotPath = options.screenshotPath;
    run.fixedDeltaTime = FRAME_SECONDS;
    return host.Run(scene, run, hooks);
}

}  // namespace

int RunWindowGame(const std::vector<std::string>& args, const GlobalOptions& globalOptions) {
    const WindowGameOptions options = ParseWindowGameOptions(args);

    const std::filesystem::path resourceRoot = ResourceRoot(globalOptions);
    auto resources = std::make_shared<Engine::DirectoryResourceFolder>(resourceRoot);
    Engine::ScopedServices scoped(WindowServices(options, resources));
    // The language is read afresh from these services, with --lang over the stored choice.
    Tolvik::Assets::Texts::Core::LanguageCache::Reset();
    if (options.language != nullptr) {
        Tolvik::Assets::Texts::Core::LanguageCache::SelectForThisRun(*options.language);
    }

    Engine::Sdl::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    // The window first, so the scene is built for the real screen size.
    // The clips render and the mixer's libraries load while the window opens; a picture needs
    // no sound.
    std::future<Audio::SoundBank> sounds;
    if (options.screenshotPath.empty()) {
        sounds = std::async(std::launch::async, [resources] {
            Engine::Sdl::PreloadAudio();
            return LoadSoundBank(*resources);
        });
    }
    Engine::Sdl::SdlHost host(window, !options.screenshotPath.empty());
    // Sound before the scene, so the music starts with it.
    std::optional<Engine::Sdl::ScopedSdlAudio> audio;
    if (sounds.valid()) {
        audio.emplace(sounds.get(), Audio::FindSoundFont());
    }

    Engine::Scene scene;
    scene.MakeActive();
    // Frame rates, the frame-time limit, touch and screen sleep, once per run.
    CreateAppSettings(scene, *resources);
    if (options.screen == "gallery" || options.screen == "loading") {
        if (audio) {
            audio->Audio().LoadMusicSoon();
        }
        return RunScreen(host, scene, options, *resources);
    }
    GameSceneSetup setup = DefaultGameSceneSetup(*resources);
    // The player's own event log; counted runs are tools and keep none.
    if (!options.IsCounted()) {
        setup.analytics =
            Game::Tracking::EventLog::ForPlayer(Engine::Services::Current().dataFolder);
    }
    // A player's run starts on the welcome screen; a level named on the command line starts
    // straight in play.
    setup.startOnWelcome =
        options.screen == "welcome" ||
        (options.screen == "game" && !options.level && !options.moves && !options.daily);
    setup.debugTools = DebugToolsRequested();
    const auto game = std::make_shared<WindowScene>();
    const auto build = [setup, game](Engine::Scene& target) {
        AssembleGameScene(target, setup, &game->parts);
        // Decided once, at start, from this run's services.
        Tolvik::Assets::Texts::Core::LanguageCache::GetLanguage();
        Sun(target);
    };
    scene.RegisterScene(GAME_SCENE_NAME, build);
    const bool withLoader =
        !options.IsCounted() && options.screen == "game" && !options.level && !options.daily;
    if (withLoader) {
        // The loader shows while the game scene is built.
        LoaderSceneSetup loader;
        loader.sceneToLoad = GAME_SCENE_NAME;
        loader.delay = setup.screens ? setup.screens->loaderDelaySeconds : 0.0f;
        LoadLoaderScene(scene, *resources, loader);
    } else {
        scene.LoadScene(GAME_SCENE_NAME);
    }
    const GameScene& parts = game->parts;
    // The scene is awake now, its records read.
    if (options.level) {
        bool exists = false;
        try {
            exists = parts.progress->LevelExists(*options.level);
        } catch (const std::exception&) {
            exists = false;  // a pack the records do not know
        }
        if (!exists) {
            throw UsageError("no level " + options.level->DebugOutput() + " in " +
                             resources->Describe());
        }
        // Completing it would record the levels before it as completed too, and the next
        // one would not open; a counted run saves nothing, so it may show any level.
        if (!options.IsCounted() && !parts.progress->IsLevelUnlocked(*options.level)) {
            throw UsageError("level " + options.level->DebugOutput() +
                             " is not open yet; play on to it, or look at it without saving "
                             "with --frames N");
        }
        parts.currentLevel->ChangeTo(*options.level);
    }
    std::optional<std::string> moves = options.moves;
    if (IsInGameScreen(options.screen)) {
        const InGameStage stage = StageInGameScreen(parts, options.screen, options.level);
        parts.currentLevel->ChangeTo(stage.level);
        if (!moves) {
            moves = stage.moves;
        }
    } else if (!withLoader && !options.daily && options.screen != "game" &&
               options.screen != "welcome") {
        scene.Frame(FRAME_SECONDS);  // the level starts behind the menus
        ShowScreen(parts, options.screen);
    }
    if (options.themePack) {
        WearThemeOfPack(parts, *options.themePack);
    }
    if (options.daily) {
        // The packs' level starts at the first frame, and the daily takes its place.
        scene.Frame(FRAME_SECONDS);
        parts.dailyGame->Begin(options.dailyDate);
        // A counted run is a picture or a check: the board is there before the frames count.
        if (options.IsCounted()) {
            parts.dailyGame->WaitForPuzzle();
        }
        // Its outcome: the solution played, unless other moves were asked for.
        if (options.screen == "daily-completed" && !moves) {
            if (const auto* puzzle = parts.dailyGame->Puzzle()) {
                moves = puzzle->blueprint.metadata.solutionString;
            }
        }
    }
    if (moves || IsInGameScreen(options.screen)) {
        scene.Frame(FRAME_SECONDS);  // the level starts at the first frame
        // The board has grown in before the first swipe, as a player would wait for it.
        if (const auto* intro = parts.levelIntro.Get()) {
            const float seconds =
                intro->delayMax + intro->delayRandomness.Max() + intro->scaleDuration;
            for (float t = 0.0f; t < seconds; t += FRAME_SECONDS) {
                scene.Frame(FRAME_SECONDS);
            }
        }
        if (moves) {
            PlaySwipes(scene, parts, *moves);
        }
    }
    if (IsInGameScreen(options.screen)) {
        ShowInGameScreen(parts, options.screen, options.moves.has_value());
    }
    if (options.screen == "daily-completed" && !options.moves) {
        // The counted frames start with the outcome on its way in.
        for (int frame = 0;
             frame < MAX_FRAMES_PER_MOVE && DesktopShortcuts::ScreenOf(parts.menus.Get()) !=
                                                DesktopShortcuts::Screen::DAILY_COMPLETED;
             ++frame) {
            scene.Frame(FRAME_SECONDS);
        }
    }

    Engine::Sdl::RunOptions run;
    run.frames = options.frames;
    run.screenshotPath = options.screenshotPath;
    run.screenshotEvery = options.screenshotEvery;
    run.fixedDeltaTime = FRAME_SECONDS;
    TitleHooks hooks(*game);
    // The music's soundfont loads once the first picture is up: it is the largest thing a
    // start reads, and the music could not start before the first frame anyway.
    if (audio) {
        hooks.host = &host;
        hooks.afterFirstPicture = [&audio] { audio->Audio().LoadMusicSoon(); };
    }
    const int code = host.Run(scene, run, hooks);
    if (auto* progress = game->parts.progress.Get()) {
        progress->Quit();  // the last save is on disk before the window goes
        // The failure itself was reported when it happened.
        if (code == 0 && progress->LastSaveFailed()) {
            return 1;
        }
    }
    return code;
}

}  // namespace App
