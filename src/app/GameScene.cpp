/*
 * Loads the setup of the playing scene from the resource folder, then creates its objects and
 * wires them together: progress, sound, camera, menus, looks, level controllers and input. The
 * builders run one after another over a shared GameScene, the list of parts made so far; they add
 * their own parts and read earlier ones, so their order carries the dependencies. Menus come
 * before the level controllers, which is why links from a menu to a controller are queued in the
 * MenuContext and run near the end. The assembly is registered with the engine under the scene's
 * name, so the scene can be loaded again.
 */
#include "app/GameScene.h"

#include "app/CoinCounterLayout.h"
#include "app/DailyGame.h"
#include "app/DeathMenuLayout.h"
#include "app/DebugTools.h"
#include "app/DesktopShortcuts.h"
#include "app/FlowTemplates.h"
#include "app/GameMenuLayout.h"
#include "app/InGameLook.h"
#include "app/LevelCompletedMenuLayout.h"
#include "app/MenuContext.h"
#include "app/NoticesLayout.h"
#include "app/OutOfMovesMenuLayout.h"
#include "app/PackCompletedMenuLayout.h"
#include "app/PackUnlockedMenuLayout.h"
#include "app/PlayTemplates.h"
#include "app/ScreenLayouts.h"
#include "app/SharedAssetsLoader.h"
#include "app/SkipLevelMenuLayout.h"
#include "app/Templates.h"
#include "app/ThemeTemplates.h"
#include "app/UiStyle.h"
#include "app/UiTemplates.h"
#include "board/LevelPopulator.h"
#include "foundation/Music.h"
#include "guidance/Pointers.h"
#include "localization/TextAssets.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "play/DirectionCues.h"
#include "play/InputManager.h"
#include "play/InputPlane.h"
#include "play/KeySwipeInput.h"
#include "play/LevelMovement.h"
#include "play/LevelStarter.h"
#include "play/RefusalFeedback.h"
#include "play/SlotSelector.h"
#include "play/UndoManager.h"
#include "presentation/BackgroundFit.h"
#include "presentation/CameraPositioner.h"
#include "presentation/GameFx.h"
#include "presentation/LevelIntroAnimation.h"
#include "presentation/LevelSpecificBackground.h"
#include "presentation/ThemeSelector.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/GameAnalytics.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace App {

using Engine::GameObject;
using Engine::Ref;

// Gives the setup for ordinary play, with an analytics service that records nothing; a caller who
// wants another service replaces it before loading the scene. Fields not assigned in this
// function, such as debugTools and startLevelOnFirstFrame, keep their defaults unless
// LoadScreensSetup changes them.
GameSceneSetup DefaultGameSceneSetup(const Engine::ResourceFolder& resources) {
    GameSceneSetup setup;
    setup.sharedAssets = LoadSharedAssets(resources);
    setup.progressConfiguration = Game::Persistence::ProgressConfiguration::Load(resources);
    setup.analytics = std::make_shared<Game::Tracking::NullAnalyticsService>();
    auto themes = std::make_shared<const Themes>(LoadThemes(resources));
    // Has to come before the move on the next line, which leaves the local pointer empty.
    setup.theme = themes->defaultTheme;
    setup.themes = std::move(themes);
    setup.playLevelIntro = true;
    setup.uiStyle = LoadUiStyle(resources);
    setup.daily = DailySetup::Load(resources);
    setup.texts = std::make_shared<const Tolvik::Assets::Texts::Core::TextAssets>(
        Tolvik::Assets::Texts::Core::TextAssets::Load(resources));
    setup.economy = Game::Persistence::Economy::Load(resources);
    setup.inGameLook = std::make_shared<const InGameLook>(LoadInGameLook(resources));
    setup.particleEffects =
        std::make_shared<const ParticleEffectsLook>(LoadParticleEffects(resources));
    // The record is optional: when it cannot be read, the board feedback keeps its default values.
    if (const auto text = resources.ReadText(Game::Assets::BoardFeedback::RECORD)) {
        setup.boardFeedback =
            Game::Assets::BoardFeedback::Parse(*text, Game::Assets::BoardFeedback::RECORD);
    }
    // Comes last, so it receives a setup in which everything above is already filled in.
    LoadScreensSetup(resources, setup);
    return setup;
}

namespace {

// Read first by everything that asks about progress, so it comes first in the scene.
void ProgressObject(Engine::Scene& scene, const GameSceneSetup& setup, GameScene& parts) {
    GameObject& root = *scene.CreateObject("Progress");
    // The configuration goes in through the constructor, so the component has it from its first
    // moment and not only after a later assignment.
    parts.progress = root.AddComponent<Game::Persistence::Progress>(setup.progressConfiguration);
    auto* analytics = root.AddComponent<Game::Tracking::GameAnalytics>();
    // Analytics reads the same progress as the rest of the scene, so it is added after it, on the
    // same object.
    analytics->progress = parts.progress;
    analytics->service = setup.analytics;
    analytics->run = setup.analyticsRun;
    parts.analytics = analytics;
}

// Has to run before the menus and the level are built, since both take the effects from the parts
// while they are being made.
void FxObject(Engine::Scene& scene, GameScene& parts) {
    GameObject& root = *scene.CreateObject("Fx");
    root.SetTag("Fx");
    root.AddComponent<Engine::AudioSource>();
    parts.fx = root.AddComponent<Game::Audio::GameFx>();
}

// The music loop; the backend knows the clip by its name.
void MusicObject(Engine::Scene& scene, GameScene& parts) {
    GameObject& root = *scene.CreateObject("Music");
    auto* source = root.AddComponent<Engine::AudioSource>();
    source->clip = "music";
    source->loop = true;
    source->playOnStart = true;
    parts.music = root.AddComponent<Tolvik::Audio::Music>();
}

// The camera hangs under a pivot that carries the viewing angle, and the positioner sits on the
// pivot. The returned handle lets the background attach itself to the camera and lets the level
// starter reach the positioner.
Ref<Game::Cameras::CameraPositioner> CameraRig(Engine::Scene& scene) {
    GameObject& pivot = *scene.CreateObject("Camera Pivot");
    // Looks 60 degrees down and is turned by 45, so a board laid out along the axes is seen corner
    // first.
    pivot.transform().SetLocalEulerAngles(glm::vec3(60.0f, 45.0f, 0.0f));
    GameObject& cameraObject = *pivot.CreateChild("Main Camera");
    cameraObject.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject.AddComponent<Engine::Camera>();
    // A narrow lens: the board looks like a diorama, not a fish-eye view. The framing's
    // distances in CameraPositioner go with this angle.
    camera->fieldOfView = 30.0f;
    // Fills whatever the scene leaves uncovered, such as the whole backdrop when there are no
    // themes and so no background picture.
    camera->backgroundColor = {0.28f, 0.45f, 0.36f, 1.0f};
    auto* positioner = pivot.AddComponent<Game::Cameras::CameraPositioner>();
    positioner->theCamera = camera;
    // Beyond the tall extreme the framing distance stops growing; a desktop window can be
    // narrower still, so the lens widens there to keep the board's width in view.
    camera->narrowestAspect = positioner->tallExtremeAspect;
    return positioner;
}

// The menus, each from its own scene description in app/; then the coin counter and the
// notices, drawn over every menu.
void Canvas(Engine::Scene& scene, Layouts::MenuContext& context, GameScene& parts) {
    // The context and the parts argument refer to the same GameScene. That is why parts.gameMenu
    // can be read further down although only the game menu's layout has set it, through the
    // context.
    GameObject& canvas = context.canvas;
    Layouts::GameMenuLayout(context);
    Layouts::DeathMenuLayout(context);
    Layouts::OutOfMovesMenuLayout(context);
    Layouts::LevelCompletedMenuLayout(context);
    Layouts::PackUnlockedMenuLayout(context);
    Layouts::PackCompletedMenuLayout(context);
    Layouts::SkipLevelMenuLayout(context);
    auto* menus = canvas.AddComponent<Tolvik::UI::Core::Menus>();
    // The in-game menu is the current one from the start, so its layout has to run before this
    // line.
    menus->currentMenu = parts.gameMenu.Get();
    Ui::MenuCanvas(canvas, *menus, context.style);
    // Published before the remaining layouts run, and needed later by the level movement, the
    // level starter and the shortcuts.
    parts.menus = menus;
    Layouts::CoinCounterLayout(context);
    ScreenMenus(scene, canvas, context.setup, parts);
    Layouts::NoticesLayout(context);
}

// The desktop keys, once every menu has bound its own.
void Shortcuts(Engine::Scene& scene, const Layouts::MenuContext& context, GameScene& parts) {
    auto* keys = scene.CreateObject("Desktop Shortcuts")->AddComponent<DesktopShortcuts>();
    keys->menus = parts.menus;
    // Comes from the same context that the layouts registered their keys with, so anything that
    // binds keys has to run before this function.
    keys->bindings = context.KeyBindings();
    parts.shortcuts = keys;
}

// The level's controlling object. It is also the root of the level: the board's four
// containers are its children, and everything else under it goes at each level start.
void LevelObject(Engine::Scene& scene, const GameSceneSetup& setup,
                 const Ref<Game::Cameras::CameraPositioner>& cameraPositioner, GameScene& parts) {
    // Creates the controllers in the order in which they need each other and publishes each in the
    // parts for later builders. It reads the menus, the moves counter, the background and the
    // theme selector, so the canvas and the look objects must have been built before it.
    GameObject& level = *scene.CreateObject("Level");
    parts.levelObject = &level;
    GameObject& slots = *level.CreateChild("Slots");
    GameObject& walls = *level.CreateChild("Walls");
    GameObject& characters = *level.CreateChild("Characters");
    GameObject& eggs = *level.CreateChild("Eggs");
    parts.slotsParent = &slots;

    // First of the controllers, because the level movement and the level starter are both given it
    // directly.
    auto* currentLevel = level.AddComponent<Game::Levels::CurrentLevel>();
    currentLevel->progress = parts.progress;
    parts.currentLevel = currentLevel;

    auto* pointers = level.AddComponent<Game::Guidance::Pointers>();
    // Pointers asks for a refresh of the hint panel through this callback and needs to know
    // nothing of the menu itself. The menu handle is taken now and called without a test, so the
    // canvas must already exist.
    pointers->hintPanelRefresh = [menu = parts.gameMenu](bool offer, int movesPerformed) {
        menu->RefreshHintPanel(offer, movesPerformed);
    };
    pointers->a = setup.sharedAssets;
    parts.pointers = pointers;

    auto* populator = level.AddComponent<Game::Levels::LevelPopulator>();
    populator->theme = setup.theme;
    // The populator gets the root and the four containers separately, so it can sort what it
    // creates by kind.
    populator->level = &level;
    populator->slotsParent = &slots;
    populator->wallsParent = &walls;
    populator->charactersParent = &characters;
    populator->eggsParent = &eggs;
    populator->a = setup.sharedAssets;
    parts.populator = populator;

    auto* driver = level.AddComponent<Game::Levels::LevelMovement>();
    driver->currentLevel = currentLevel;
    // The level movement takes the camera's object and not the positioner; without a rig or a
    // camera it gets null.
    driver->theCamera = cameraPositioner && cameraPositioner->theCamera
                            ? cameraPositioner->theCamera->gameObject()
                            : nullptr;
    driver->slotsParent = &slots;
    driver->menus = parts.menus;
    driver->progress = parts.progress;
    driver->analytics = parts.analytics;
    driver->fx = parts.fx;
    driver->a = setup.sharedAssets;
    parts.levelMovement = driver;

    auto* input = level.AddComponent<Game::Slots::InputManager>();
    input->gameMenu = parts.gameMenu.Get();
    input->fx = parts.fx;
    input->a = setup.sharedAssets;
    parts.inputManager = input;
    // Links the populator to the input without either knowing the other: the populator passes on a
    // grid, and this wraps it in a new selector that the input manager then owns. With no input
    // manager the grid is ignored.
    populator->slotSelectorHandOver =
        [input = Ref<Game::Slots::InputManager>(input)](const Game::Slots::SlotGrid& grid) {
            if (input) {
                input->SetSlotSelector(std::make_unique<Game::Slots::SlotSelector>(grid));
            }
        };

    // The board answers a refused swipe, and shows the ways a pressed creature can go.
    auto* refusals = level.AddComponent<Game::Slots::RefusalFeedback>();
    refusals->fx = parts.fx;
    refusals->pointers = pointers;
    refusals->feedback = setup.boardFeedback;
    parts.refusalFeedback = refusals;
    // The feedback concerns only the creature that was swiped, so the target slot is dropped here.
    input->swipeRefused = [refusals = Ref<Game::Slots::RefusalFeedback>(refusals)](
                              Game::Slots::Slot& from, Game::Slots::Slot* /*to*/) {
        if (refusals) {
            refusals->SwipeRefused(from);
        }
    };
    auto* cues = level.AddComponent<Game::Slots::DirectionCues>();
    cues->inputManager = input;
    cues->arrowTemplate = Templates::DirectionCueTemplate();
    cues->feedback = setup.boardFeedback;
    // The arrows ask the same check that judges swipes, so a direction is offered only when
    // CheckSwipe finds no reason to refuse it. Without a level movement no direction is accepted.
    cues->acceptsSwipe = [driver = Ref<Game::Levels::LevelMovement>(driver)](
                             const Game::Slots::Slot& from, const Game::Slots::Slot* to) {
        return driver && driver->CheckSwipe(&from, to) == Game::Levels::SwipeRefusal::NONE;
    };
    parts.directionCues = cues;

    auto* undo = level.AddComponent<Game::Undos::Core::UndoManager>();
    // Made by the top bar of the in-game menu, which is one more reason why the canvas comes
    // first.
    undo->movesLeft = parts.movesLeft;
    undo->pointers = pointers;
    undo->gameMenu = parts.gameMenu;
    undo->fx = parts.fx;
    undo->a = setup.sharedAssets;
    parts.undoManager = undo;

    // Without the intro the component is not added and parts.levelIntro stays unset, so whoever
    // reads that part has to allow for its absence.
    if (setup.playLevelIntro) {
        auto* intro = level.AddComponent<Game::Levels::LevelIntroAnimation>();
        intro->delayMax = 0.45f;
        intro->delayRandomness = Tolvik::Data::Core::Span(0.0f, 0.08f);
        // A little past full size before settling, so the tiles pop into place.
        intro->scaleCurve = Tolvik::Data::Curves::Core::EditorCurve(
            {{0.0f, 0.0f, 0.0f, 2.6f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        // The curve's times are shares of this duration: the peak of 1.08 at 0.7 falls 0.21 s into
        // the growth, and the final size is reached at 0.3 s.
        intro->scaleDuration = 0.3f;
        parts.levelIntro = intro;
    }

    auto* starter = level.AddComponent<Game::Levels::LevelStarter>();
    starter->currentLevel = currentLevel;
    // The background, the theme selector and the particle holder come from LookObjects; if that
    // ran after this function, the starter would keep empty handles.
    starter->levelSpecificBackground = parts.background;
    starter->cameraPositioner = cameraPositioner;
    starter->themeSelector = parts.themeSelector;
    starter->environmentParticlesParent = parts.environmentParticlesParent;
    starter->menus = parts.menus;
    starter->gameMenu = parts.gameMenu;
    starter->progress = parts.progress;
    starter->analytics = parts.analytics;
    // A component that is not enabled gets no first-frame call, so with this off the level waits
    // until something else starts it.
    starter->enabled = setup.startLevelOnFirstFrame;
    parts.levelStarter = starter;
}

// The looks of the levels, the background behind the board and the holder of the theme's
// ambient effect. The background is a picture far in front of the camera that fills its view;
// without themes it has no renderer and shows nothing.
void LookObjects(Engine::Scene& scene, const GameSceneSetup& setup,
                 const Ref<Game::Cameras::CameraPositioner>& cameraPositioner, GameScene& parts) {
    GameObject& themes = *scene.CreateObject("Themes");
    auto* selector = themes.AddComponent<Game::Levels::ThemeSelector>();
    // Set even when there are no themes, so the selector has a look to fall back on for packs
    // without one of their own.
    selector->defaultTheme = setup.theme;
    parts.themeSelector = selector;
    GameObject* camera = cameraPositioner && cameraPositioner->theCamera
                             ? cameraPositioner->theCamera->gameObject()
                             : nullptr;
    // As a child of the camera the picture moves and turns with the view. With no camera it
    // becomes an object of its own, so the code below has something to work on either way.
    GameObject& background =
        camera != nullptr ? *camera->CreateChild("Background") : *scene.CreateObject("Background");
    if (setup.themes) {
        selector->packThemeConfigurations = setup.themes->packThemeConfigurations;
        // The renderer first: the background copies its framing of the first picture on waking.
        background.AddComponent<Engine::MeshRenderer>(Engine::MeshKind::QUAD,
                                                      setup.theme.backgroundMaterial);
        background.AddComponent<Game::Levels::BackgroundFit>()->distanceUnits =
            setup.themes->background.distanceUnits;
    }
    // Added with or without themes, because the level starter is handed this component in both
    // cases; only the picture counts depend on the themes.
    auto* picture = background.AddComponent<Game::Levels::LevelSpecificBackground>();
    if (setup.themes) {
        picture->uCount = setup.themes->background.uCount;
        picture->vCount = setup.themes->background.vCount;
    }
    parts.background = picture;
    // Starts as an empty holder, which the level starter receives through the parts.
    parts.environmentParticlesParent = scene.CreateObject("Environment Particles");
}

// The invisible surface over the board that takes the pointer.
void InputPlaneObject(Engine::Scene& scene, GameScene& parts) {
    GameObject& plane = *scene.CreateObject("Input Plane");
    // The collider has to be on the same object as the InputPlane: it is what a pointer ray hits,
    // and the hit is reported to the components beside it.
    plane.AddComponent<Engine::PlaneCollider>();
    auto* surface = plane.AddComponent<Game::Slots::InputPlane>();
    // Made by LevelObject, so the plane can only be built after the level.
    surface->inputManager = parts.inputManager;
    // Both the object and its component are published, as the key input is given the object.
    parts.inputPlaneObject = &plane;
    parts.inputPlane = surface;
}

// Keys and a game controller on the board, beside the swipe input they press for.
void KeySwipes(const GameSceneSetup& setup, GameScene& parts) {
    // Sits on the level object but is added separately: it needs the input plane, which in turn
    // needs the input manager that LevelObject makes.
    auto* keys = parts.levelObject->AddComponent<Game::Slots::KeySwipeInput>();
    keys->inputPlane = parts.inputPlaneObject;
    keys->gameMenu = parts.gameMenu.Get();
    keys->fx = parts.fx;
    keys->a = setup.sharedAssets;
    parts.keySwipeInput = keys;
}

}  // namespace

// The order of the calls is the contract here. Progress and effects come first because the menus
// read them, the menus and looks precede the level because its controllers hold them, and the
// input follows the level. When a part is added, place its builder after everything it reads from
// the parts.
void AssembleGameScene(Engine::Scene& scene, const GameSceneSetup& setup, GameScene* partsOut) {
    GameScene parts;
    ProgressObject(scene, setup, parts);
    FxObject(scene, parts);
    MusicObject(scene, parts);
    const auto cameraPositioner = CameraRig(scene);
    // Lives until the end of the assembly, holding the style, the key bindings and the queued
    // callbacks that the layouts leave in it.
    Layouts::MenuContext menus(*scene.CreateObject("Canvas"), setup, parts);
    Canvas(scene, menus, parts);
    LookObjects(scene, setup, cameraPositioner, parts);
    LevelObject(scene, setup, cameraPositioner, parts);
    InputPlaneObject(scene, parts);
    KeySwipes(setup, parts);
    // Gets the menu context as well, so it has to run before the shortcuts collect the bindings
    // and before the queued wiring is run.
    AddDailyGame(scene, setup.daily, menus);
    Shortcuts(scene, menus, parts);
    // The menus' wiring that waits for the level controllers.
    menus.RunAfterAssembly();
    // Follows the queued wiring, so the screens are connected to menus that already have their
    // controllers.
    WireScreens(parts, menus.style);
    if (setup.debugTools) {
        // The object that carries the Menus component is the canvas, so the debug tools are given
        // the same canvas as the menus.
        DebugTools(scene, *parts.menus->gameObject(), setup, menus.style, parts);
    }
    // Copied at the very end, so the caller gets the finished list. A caller that has no use for
    // the parts passes null.
    if (partsOut != nullptr) {
        *partsOut = parts;
    }
}

// Registers the scene's builder, loads the scene at once and returns the handles to what was
// built. The setup is captured by value in both builders, so the scene can be loaded again after
// the caller's setup is gone.
GameScene LoadGameScene(Engine::Scene& scene, const GameSceneSetup& setup) {
    GameScene parts;
    scene.RegisterScene(GAME_SCENE_NAME, [setup, &parts](Engine::Scene& target) {
        AssembleGameScene(target, setup, &parts);
    });
    // The builder has to run before this call returns: it writes into the local parts, which are
    // returned below and replaced as a target right after.
    scene.LoadScene(GAME_SCENE_NAME);
    // The registered builder must not keep pointing at this frame's handles.
    scene.RegisterScene(GAME_SCENE_NAME,
                        [setup](Engine::Scene& target) { AssembleGameScene(target, setup); });
    // These handles belong to this load. Loading the scene again by its name builds new objects
    // and does not update them.
    return parts;
}

}  // namespace App
