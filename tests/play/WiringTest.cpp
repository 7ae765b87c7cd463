// A scene assembly that leaves out what a level controller needs fails when it is built, with
// one line naming the object and the component, instead of refusing swipes later.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "guidance/Pointers.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "play/LevelMovement.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"
#include "ui/MovesLeft.h"

namespace {

using Engine::GameObject;
using Engine::Scene;

// The message of what building the scene with `build` throws; empty when it builds.
std::string BuildFailure(const std::function<void(Scene&)>& build) {
    Scene scene;
    scene.RegisterScene("Wiring", build);
    try {
        scene.LoadScene("Wiring");
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

// A canvas whose menus hold only what `addMenus` puts under it.
Tolvik::UI::Core::Menus& Canvas(Scene& scene, const std::function<void(GameObject&)>& addMenus) {
    GameObject& canvas = *scene.CreateObject("Canvas");
    addMenus(canvas);
    return *canvas.AddComponent<Tolvik::UI::Core::Menus>();
}

TEST(Wiring, ADriverWithoutAGameMenuFailsWhenTheSceneIsBuilt) {
    EXPECT_EQ(BuildFailure([](Scene& scene) {
                  auto& menus = Canvas(scene, [](GameObject&) {});
                  auto* driver =
                      scene.CreateObject("Level")->AddComponent<Game::Levels::LevelMovement>();
                  driver->menus = &menus;
              }),
              "Level: LevelMovement needs a GameMenu among the Menus");
    EXPECT_EQ(BuildFailure([](Scene& scene) {
                  scene.CreateObject("Level")->AddComponent<Game::Levels::LevelMovement>();
              }),
              "Level: LevelMovement needs the Menus");
}

TEST(Wiring, AGameMenuWithoutItsListenersFailsWhenTheSceneIsBuilt) {
    const auto gameMenu = [](const std::function<void(Game::UI::Game::GameMenu&)>& wire) {
        return [wire](Scene& scene) {
            Canvas(scene, [&](GameObject& canvas) {
                GameObject& object = *canvas.CreateChild("Game Menu");
                auto* menu = object.AddComponent<Game::UI::Game::GameMenu>();
                menu->movesLeft =
                    object.CreateChild("Moves Left")->AddComponent<Game::UI::Game::MovesLeft>();
                wire(*menu);
            });
        };
    };
    const auto all = [](Game::UI::Game::GameMenu& menu) {
        menu.undoClicked = [] {};
        menu.restartClicked = [] {};
        menu.transitionInDone = [] {};
        menu.swipeInProgress = [] { return false; };
    };
    // With its listeners and counter, what it misses next is named: the level it shows.
    EXPECT_EQ(BuildFailure(gameMenu(all)), "Game Menu: GameMenu needs the CurrentLevel");
    EXPECT_EQ(BuildFailure(gameMenu([&](Game::UI::Game::GameMenu& menu) {
                  all(menu);
                  menu.restartClicked = nullptr;
              })),
              "Game Menu: GameMenu needs a restart listener");
    EXPECT_EQ(BuildFailure(gameMenu([&](Game::UI::Game::GameMenu& menu) {
                  all(menu);
                  menu.movesLeft.Reset();
              })),
              "Game Menu: GameMenu needs a MovesLeft");
}

TEST(Wiring, PointersWithoutTheHintPanelListenerFailWhenTheSceneIsBuilt) {
    EXPECT_EQ(BuildFailure([](Scene& scene) {
                  scene.CreateObject("Level")->AddComponent<Game::Guidance::Pointers>();
              }),
              "Level: Pointers needs a hint panel listener");
}

}  // namespace
