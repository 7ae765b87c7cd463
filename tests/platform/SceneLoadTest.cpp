/*
 * Loads registered scenes by name and checks what is destroyed, what survives, and when an
 * asynchronous load completes. The fixture registers two builder callbacks whose probes append
 * lifecycle events to one shared log. The tests clear that log just before the step they measure,
 * then compare the exact order of events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "platform/Scene.h"

namespace PlatformTests {
namespace {

using Engine::GameObject;
using Engine::Scene;
using Log = std::vector<std::string>;

struct Game {
    Log log;  // outlives the scene, whose end calls OnDestroy
    Scene scene;
    Game() {
        // The builders capture this, so a Game has to stay at the address where it was
        // constructed.
        scene.RegisterScene("Loader", [this](Scene& s) {
            s.CreateObject("Loader")->AddComponent<Probe>(log, "loader");
            GameObject* settings = s.CreateObject("Settings");
            settings->AddComponent<Probe>(log, "settings");
            s.DontDestroyOnLoad(settings);
        });
        scene.RegisterScene("Game", [this](Scene& s) {
            GameObject* level = s.CreateObject("Level");
            level->AddComponent<Probe>(log, "level");
            level->CreateChild("Board")->AddComponent<Probe>(log, "board");
        });
    }
};

TEST(SceneLoad, ReplacesTheSceneButKeepsMarkedObjects) {
    Game game;
    game.scene.LoadScene("Loader");
    EXPECT_EQ(game.scene.SceneName(), "Loader");
    EXPECT_EQ(game.log, (Log{"loader.Awake", "settings.Awake"}));
    game.scene.Frame(0.0f);

    game.log.clear();
    game.scene.LoadScene("Game");
    // The old objects end before the new builder runs. The settings probe logs nothing, as it is
    // neither destroyed nor awakened again.
    EXPECT_EQ(game.log, (Log{"loader.OnDestroy", "level.Awake", "board.Awake"}));
    EXPECT_NE(game.scene.Find("Settings"), nullptr);
    EXPECT_EQ(game.scene.Find("Loader"), nullptr);
    ASSERT_NE(game.scene.Find("Level/Board"), nullptr);
    EXPECT_THROW(game.scene.LoadScene("Missing"), std::invalid_argument);
}

TEST(SceneLoad, AsynchronousLoadsFinishOverTheNextFrame) {
    Game game;
    game.scene.LoadScene("Loader");
    std::shared_ptr<const Engine::SceneLoadOperation> load;
    game.scene.Find("Loader")->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
        if (!load) {
            load = self.GetScene().LoadSceneAsync("Game");
        }
    };
    game.scene.Frame(0.0f);
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(game.scene.Find("Loader"), nullptr);  // the old scene runs one more frame
    game.scene.Frame(0.0f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(game.scene.SceneName(), "Game");
    game.log.clear();
    game.scene.Frame(0.0f);  // the new scene's objects start in the frame after the load
    // The settings probe started in the first frame, so here it only updates, and as the survivor
    // it comes ahead of the new level.
    EXPECT_EQ(game.log, (Log{"level.Start", "board.Start", "settings.Update", "level.Update",
                             "board.Update"}));
}

}  // namespace
}  // namespace PlatformTests
